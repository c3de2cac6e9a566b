#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A wish for a view. The main camera blends to the running one of highest priority; of equals, the first enabled.
class VirtualCamera final : public Component {
public:
    int Priority = 0;
    /// Vertical, in degrees.
    float FieldOfView = 65;
    /// On a screen narrower than this, the view widens so that all of a picture of this shape stays in it.
    float FramedAspect = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Looks along its object's +Z. Screen points are pixels from the bottom left corner.
class Camera final : public Component {
public:
    float FieldOfView = 65;
    float Near = 0.05f;
    float Far = 200;
    Color Background = Rgb(0x9ED8F0);
    /// The stretch of the screen it draws to, in fractions.
    Rect Viewport{{0, 0}, {1, 1}};
    /// Whether virtual cameras move it, and how long a change of view takes.
    bool FollowsVirtualCameras = true;
    float BlendSeconds = 0.3f;

    /// The camera enabled last, or null.
    static Camera* Main();

    /// z is the distance in front of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    Mat4 ViewProjection() const;
    /// The viewport, in pixels.
    Rect PixelRect() const;
    bool IsBlending() const { return blendLeft_ > 0; }

    void OnEnable() override;
    void OnDisable() override;

    /// The engine calls this after the late hooks, when everything has moved.
    void Follow();

private:
    float Aspect() const;

    Ref<VirtualCamera> followed_;
    Vec3 fromPosition_{};
    Quat fromRotation_ = NoRotation;
    float fromFieldOfView_ = 0;
    float blendLeft_ = 0;
};

/// On a camera's object: draws the outlines of Outlinable things.
class Outliner final : public Component {
public:
    engine::Color Color = color::White;
    /// In pixels of a screen 720 high.
    float Width = 4;
};

}  // namespace engine
