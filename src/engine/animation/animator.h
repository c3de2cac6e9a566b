#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

/// The name of an animator parameter, hashed when the program is compiled.
class AnimatorParameter {
public:
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    constexpr AnimatorParameter(std::string_view name) {
        for (const char letter : name) hash_ = (hash_ ^ std::uint8_t(letter)) * 16777619u;
    }
    constexpr bool operator==(const AnimatorParameter&) const = default;

private:
    std::uint32_t hash_ = 2166136261u;
};

/// Plays a model's clips on the nodes below its object, as a state machine in assets/data/animators/ directs.
/// Deactivating the object returns it to its first state and clears its parameters.
class Animator final : public Component {
public:
    /// `machine` names assets/data/animators/<machine>.json.
    explicit Animator(std::string_view machine);
    ~Animator() override;

    /// Raised with the name of a clip event as playback passes it.
    Event<std::string_view> OnClipEvent;

    bool HasParameter(AnimatorParameter parameter) const;
    void SetBool(AnimatorParameter parameter, bool value);
    void SetInteger(AnimatorParameter parameter, int value);
    void SetFloat(AnimatorParameter parameter, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorParameter parameter);
    bool GetBool(AnimatorParameter parameter) const;

    /// Back to the first state and its pose at once, with every parameter at its default.
    void Reset();
    std::string_view CurrentState(int layer = 0) const;

    void OnCreate() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Playback;
    std::unique_ptr<Playback> playback_;
};

}  // namespace engine
