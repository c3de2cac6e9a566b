/*
 * Turns pointer events into the state and events of each control. Positions go through
 * ScreenToLocal, so controls work in canvas units whatever the screen's scale, while the Touchpad
 * reads raw pixels. Presses and touchpad moves are stamped with the frame number, so they lapse by
 * themselves when the next frame begins.
 */
#include "engine/ui/controls.h"

#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Control::IsReachable() const { return UiSystem::Get().Reaches(*this); }

bool Button::WasPressed() const { return pressedFrame_ == time::Frame(); }

bool Button::WasReleased() const { return releasedFrame_ == time::Frame(); }

void Button::OnPointerDown(const Pointer&) {
    // Several pointers may hold one button; only the first press and the last release are
    // reported.
    if (holders_++ > 0) return;
    pressedFrame_ = time::Frame();
    OnPress();
}

void Button::OnPointerUp(const Pointer&, bool isInside) {
    if (holders_ > 0 && --holders_ == 0) {
        releasedFrame_ = time::Frame();
        OnRelease();
    }
    // Each pointer that lifts inside clicks, even while another still holds, and OnRelease comes
    // before OnClick.
    if (isInside) OnClick();
}

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, std::max(Min, std::min(value, Max)));
    // The anchors move before the event, so listeners find the slider already up to date.
    ShowValue();
    if (value_ != before) OnValueChanged(value_);
}

void Slider::ShowValue() {
    const float share = Max > Min ? Clamp01((value_ - Min) / (Max - Min)) : 0;
    if (Fill) Fill->AnchorMax.x = share;
    if (Handle) Handle->AnchorMin.x = Handle->AnchorMax.x = share;
}

void Slider::OnPointerDown(const Pointer& pointer) { OnPointerMove(pointer); }

void Slider::OnPointerMove(const Pointer& pointer) {
    const RectTransform* moved = Handle ? Handle : Fill;
    // Anchors are fractions of the parent, so the parent of the moving part is the track.
    const auto& track = (moved ? *moved->Owner().Parent() : Owner()).Require<RectTransform>();
    const float width = track.Size().x;
    // On a track 200 wide, 50 right of the centre gives 0.25 + 0.5 = 0.75 of the range. SetValue
    // clamps what lies beyond.
    if (width > 0) SetValue(Lerp(Min, Max, track.ScreenToLocal(pointer.Position).x / width + 0.5f));
}

float ScrollView::Overflow() const {
    return Content ? std::max(Content->Size().y - Owner().Require<RectTransform>().Size().y, 0.0f) : 0;
}

void ScrollView::ScrollBy(float units) {
    // Position 1 is the top, so moving the content up lowers it: 50 units of an overflow of 200
    // take 1 to 0.75.
    if (const float overflow = Overflow(); overflow > 0)
        VerticalPosition = Clamp01(VerticalPosition - units / overflow);
}

void ScrollView::OnPointerMove(const Pointer& pointer) {
    const auto& view = Owner().Require<RectTransform>();
    ScrollBy(view.ScreenToLocal(pointer.Position).y - view.ScreenToLocal(pointer.Position - pointer.Delta).y);
}

void Joystick::OnPointerDown(const Pointer& pointer) { OnPointerMove(pointer); }

void Joystick::OnPointerMove(const Pointer& pointer) {
    const Vec2 offset = Owner().Require<RectTransform>().ScreenToLocal(pointer.Position);
    // With Radius 70, an offset of 35 gives 0.5, and one of 140 gives length 1.
    value_ = offset / std::max(glm::length(offset), Radius);
    if (Knob) Knob->AnchoredPosition = value_ * Radius;
}

void Joystick::OnPointerUp(const Pointer&, bool) {
    value_ = {};
    if (Knob) Knob->AnchoredPosition = {};
}

Vec2 Touchpad::Value() const { return movedFrame_ == time::Frame() ? value_ : Vec2(); }

void Touchpad::OnPointerMove(const Pointer& pointer) {
    if (time::RealDelta() <= 0) return;
    // On a screen 720 high, 12 pixels in 1/60 s are one height per second, which gives Gain.
    value_ = pointer.Delta * Gain / (application::ScreenSize().y * time::RealDelta());
    movedFrame_ = time::Frame();
}

}  // namespace engine
