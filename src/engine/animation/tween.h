#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutSine, InOutSine, OutBack };

class TweenState;

/// A handle to a value on its way to another. A tween eases out on game time unless told otherwise, reads its start
/// value when it begins, and ends silently with its owner or its target. Beginning ends, as silently, any other tween
/// that is moving the same property.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    Tween OnRealTime() const;
    /// Runs `legs` times, every second one backwards.
    Tween Yoyo(int legs) const;
    Tween Then(std::function<void()> onComplete) const;
    /// Waits for Restart and stays after completing, with the start value of its first run.
    Tween Reusable() const;

    void Restart() const;
    /// Ends it where it is, without its completion call.
    void Stop() const;
    /// True until it has ended for good.
    explicit operator bool() const;

private:
    Ref<TweenState> state_;
};

namespace tween {

/// Moves `count` consecutive floats that lie inside `target`.
Tween Floats(Component& owner, Tracked& target, float* first, int count, Vec4 to, float seconds);

/// Moves a float, vector or colour field: To(*this, group, &CanvasGroup::Alpha, 1, 0.5f).
template <class T, class Holder, class Value>
Tween To(Component& owner, T& target, Value Holder::*field, std::type_identity_t<Value> to, float seconds) {
    if constexpr (std::is_same_v<Value, float>) {
        return Floats(owner, target, &(target.*field), 1, Vec4(to), seconds);
    } else {
        Vec4 padded{};
        for (int i = 0; i < Value::length(); ++i) padded[i] = to[i];
        return Floats(owner, target, &(target.*field)[0], Value::length(), padded, seconds);
    }
}

/// Moves only the alpha of the target's `Color`.
template <class T>
Tween Fade(Component& owner, T& target, float alpha, float seconds) {
    return Floats(owner, target, &target.Color.a, 1, Vec4(alpha), seconds);
}

Tween Move(Component& owner, Object& target, Vec3 worldPosition, float seconds);
Tween LocalMove(Component& owner, Object& target, Vec3 localPosition, float seconds);
Tween LocalRotate(Component& owner, Object& target, const Quat& localRotation, float seconds);
Tween Scale(Component& owner, Object& target, Vec3 scale, float seconds);
inline Tween Scale(Component& owner, Object& target, float scale, float seconds) {
    return Scale(owner, target, Vec3(scale), seconds);
}

/// Knocks the scale by `strength` and lets it swing back. `vibrato` is swings per second (two at least);
/// `elasticity` is how far it swings past the start.
Tween PunchScale(Component& owner, Object& target, float strength, float seconds, int vibrato, float elasticity);

/// Stops every tween of that target.
void StopAll(const Tracked& target);

}  // namespace tween
}  // namespace engine
