#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Takes the pointers that land on a raycast target on or below its object, one at a time and each until it lifts.
class Control : public Component {
public:
    /// Whether a pointer put down on its centre now would reach it.
    bool IsReachable() const;

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    /// Also sent, as not inside, when the control is hidden under the pointer or a scroll view takes the pointer over.
    virtual void OnPointerUp(const Pointer&, bool /*isInside*/) {}
};

class Button : public Control {
public:
    /// A pointer went down on it and lifted on it.
    Event<> OnClick;
    Event<> OnPress, OnRelease;
    /// A key that works the button while it is reachable; with a locked cursor, the only way to.
    /// It clicks as the key goes down, and is held until the key comes up.
    Key Shortcut = Key::None;

    bool IsHeld() const { return holders_ > 0; }
    /// In this frame.
    bool WasPressed() const;
    bool WasReleased() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer, bool isInside) override;

private:
    int holders_ = 0;
    long pressedFrame_ = -1;
    long releasedFrame_ = -1;
};

class Slider final : public Control {
public:
    float Min = 0;
    float Max = 1;
    /// The slider moves their anchors.
    Ref<RectTransform> Fill, Handle;
    Event<float> OnValueChanged;

    float Value() const { return value_; }
    /// Clamps it, and reports it if that is a change.
    void SetValue(float value);

    void OnStart() override { ShowValue(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;

private:
    void ShowValue();

    float value_ = 0;
};

/// Clips Content to its own rectangle and scrolls it up and down by dragging or by the wheel.
class ScrollView final : public Control {
public:
    Ref<RectTransform> Content;
    /// 1 shows the top, 0 the bottom.
    float VerticalPosition = 1;
    /// Of the thin bar just outside the right edge, which shows while there is more than fits.
    engine::Color BarColor = color::Clear;

    /// By how many units the content is higher than the view; 0 when it fits.
    float Overflow() const;
    /// Moves the content up by that many units, as far as it goes.
    void ScrollBy(float units);

    void OnPointerMove(const Pointer& pointer) override;
};

/// A thumb stick.
class Joystick final : public Control {
public:
    Ref<RectTransform> Knob;
    /// How far the knob travels, in canvas units.
    float Radius = 70;

    /// Of length 1 at most.
    Vec2 Value() const { return value_; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer, bool isInside) override;

private:
    Vec2 value_{};
};

/// An area to drag a finger over.
class Touchpad final : public Control {
public:
    /// What Value reads for a drag of one screen height per second.
    float Gain = 24;

    /// The finger's speed in this frame.
    Vec2 Value() const;

    void OnPointerMove(const Pointer& pointer) override;

private:
    Vec2 value_{};
    long movedFrame_ = -1;
};

}  // namespace engine
