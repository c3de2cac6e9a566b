#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/controls.h"

namespace engine {

class Camera;
class CanvasPainter;

/// Knows the running canvases, hands pointers and keys to their controls, and has them drawn.
class UiSystem : public System<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);

    /// The frame's interface events.
    void Update();
    bool Reaches(const Control& control) const;

    /// Into the camera's viewport, tested against the depth of the world: that texture, or for 0 the bound one.
    void DrawWorldCanvases(const Camera& camera, unsigned depthTexture);
    void DrawScreenCanvases();

private:
    /// What a pointer lands on. Either may be null: it is stopped all the same.
    struct Hit {
        engine::Control* Control = nullptr;
        ScrollView* Scroll = nullptr;
    };

    /// A pointer that came down on the interface and has not lifted.
    struct PointerHold {
        Pointer Last;
        Vec2 Start;
        Ref<engine::Control> Control;
        Ref<ScrollView> Scroll;
    };

    struct KeyHold {
        engine::Key Key;
        Ref<engine::Button> Button;
    };

    /// The root canvases of that space; screen canvases from back to front. Good until the next call.
    const std::vector<const Canvas*>& Roots(Canvas::Space space) const;
    std::optional<Hit> HitTest(Vec2 pixel) const;
    bool IsHeld(const Control& control) const;

    void Begin(const Pointer& pointer);
    /// False once the hold is over.
    bool Continue(PointerHold& hold);
    void PressShortcut(Key key);
    void ReleaseShortcuts();
    CanvasPainter& ReadyPainter();

    std::vector<Canvas*> canvases_;
    mutable std::vector<const Canvas*> roots_;
    std::vector<PointerHold> pointerHolds_;
    std::vector<KeyHold> keyHolds_;
    std::unique_ptr<CanvasPainter> painter_;
};

}  // namespace engine
