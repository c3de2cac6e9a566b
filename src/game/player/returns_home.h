#pragma once

#include "game/core/prelude.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class Base_Grab;
class Slot_DropOff;

/// On a tool that the kitchen cannot do without. Thrown where nothing can be put down, such as on top of a hood or into
/// a can, it is back in its place a moment after it has come to rest. Thrown anywhere else it may still lie out
/// of sight, so it comes back if nobody fetches it.
class ReturnsHome final : public Component {
public:
    /// Its place, if that is a slot; else it is where the tool starts.
    Ref<Slot_DropOff> Slot;

    void OnStart() override;
    void OnFrame() override;

private:
    bool IsAstray() const;
    void GoHome();

    Ref<Base_Grab> tool;
    Ref<ParticleEffect> puff;
    Vec3 homePosition{};
    Quat homeRotation = NoRotation;
    float secondsAstray = 0;
    /// Since it was last in flight; nothing for a tool that was put where it is.
    std::optional<float> secondsSinceThrow;
};

}  // namespace game
