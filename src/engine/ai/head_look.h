#pragma once

#include "engine/scene/object.h"

namespace engine {

class MeshRenderer;

/// Turns a head towards a target that is near and in front of its object, on top of what the animator did this frame.
class HeadLook final : public Component {
public:
    Ref<Object> Head;
    Ref<Object> Target;
    /// Nothing is done while this is switched off.
    Ref<MeshRenderer> Renderer;
    /// When switched off the head eases back.
    bool IsLooking = false;
    float Range = 5;
    /// From the head's pivot up to the eyes.
    float EyeHeight = 0.18f;
    /// Degrees up or down, and to either side.
    Vec2 Limits{22, 55};

    void ResetLook() { angles_ = {}; }

    void OnLateFrame() override;

private:
    Vec2 WantedAngles() const;

    Vec2 angles_{};
    Quat animated_ = NoRotation;
    Quat turned_ = NoRotation;
};

}  // namespace engine
