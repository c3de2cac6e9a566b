/*
 * Turns wishes such as pressing a button, turning or steering into key, mouse and touch events for
 * the scripted host. The records of held keys and fingers decide which event is sent, so a
 * repeated wish sends no second press. Turn, Steer and HoldUse only leave input behind for the
 * next frame, while taps, waits and named presses run frames themselves. What is held stays held
 * until it is changed or LetGo is called.
 */
#include "autoplay/hands.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data.h"
#include "engine/ui/controls.h"
#include "game/player/mouse_look.h"
#include "scenes/controls.h"

namespace autoplay {
namespace {

/// Where the right thumb drags, in fractions of the screen: clear of every button.
constexpr Rect LookArea{{0.3f, 0.2f}, {0.62f, 0.8f}};

Vec2 CenterOf(const Component& control) { return control.Owner().Require<RectTransform>().ScreenRect().Center(); }

const scenes::Controls& OnScreen() {
    // The reference empties when its scene goes, and the controls are then looked up again.
    static Ref<scenes::Controls> controls;
    if (!controls) controls = scene::FindAll<scenes::Controls>().at(0);
    return *controls;
}

float DegreesPerMousePixel() {
    // The axis setting is read once, but the sensitivity is read at each call because it can
    // change during play.
    static const float axis = Data::Load("input")["axes"]["Mouse X"]["perMousePixel"].AsVec2().x;
    return axis * MouseLook::instance->Sensitivity;
}

float DegreesPerScreenHeight() {
    const MouseLook& look = *MouseLook::instance;
    return look.Touchpad->Gain * look.Sensitivity * look.SensitivityZoomMultiplier * look.OptionsSensitivity_Multiplier;
}

}  // namespace

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons = scene::FindAll<Button>(Inactive::Skip);
    std::erase_if(buttons, [](const Button* button) { return !button->IsReachable(); });
    return buttons;
}

Button* Reachable(std::string_view name) {
    for (Button* button : scene::FindAll<Button>(Inactive::Skip)) {
        if (button->Owner().Name == name && button->IsReachable()) return button;
    }
    return nullptr;
}

void Hands::Wait(float seconds) {
    WaitAtMost(seconds, [] { return false; });
}

bool Hands::WaitAtMost(float seconds, const std::function<bool()>& condition) {
    // The condition is tested before the time, so it can succeed with zero seconds left and
    // without running a frame.
    for (; !condition(); seconds -= host.FrameSeconds) {
        if (seconds <= 0) return false;
        Frame();
    }
    return true;
}

void Hands::WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!WaitAtMost(seconds, condition)) throw Fumble(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Hands::Tap(Key key) {
    // Each state gets its own frame, or the engine would see the press and the release together.
    for (const bool isDown : {true, false}) {
        SetKey(key, isDown);
        Frame();
    }
}

void Hands::TapAt(Vec2 pixel) {
    if (!IsOnPhone()) {
        host.MoveMouseTo(pixel);
        return Tap(Key::MouseLeft);
    }
    Touch(Index, pixel);
    Frame();
    Lift(Index);
    Frame();
}

void Hands::Press(std::string_view name) {
    // Waiting runs frames in which buttons may be destroyed, so references that can turn null are
    // kept instead of plain pointers.
    std::vector<Ref<Button>> named;
    for (Button* button : scene::FindAll<Button>()) {
        if (button->Owner().Name == name) named.push_back(button);
    }
    auto found = named.end();
    WaitFor(fmt::format("a button named {}", name), [&] {
        found = std::ranges::find_if(named, [](const Button* button) { return button && button->IsReachable(); });
        return found != named.end();
    });
    Press(**found);
}

void Hands::Press(Button& button) {
    Vec2 pixel = CenterOf(button);
    // One frame passes first, so that the first comparison is between positions of two different
    // frames.
    Frame();
    WaitFor(fmt::format("the button {} to come within reach", button.Owner().Name), [&] {
        const Vec2 before = std::exchange(pixel, CenterOf(button));
        // A camera blend counts only while time runs. In a pause it would stand still and hold up
        // the press until the wait failed.
        const bool isViewMoving = Camera::Main() && Camera::Main()->IsBlending() && time::Scale() > 0;
        return !isViewMoving && glm::distance(before, pixel) < 2 && button.IsReachable();
    });
    // A locked cursor cannot point at a button, which leaves the button's shortcut key as the way
    // to press it.
    if (IsOnPhone() || input::Cursor() != CursorMode::Locked) return TapAt(pixel);
    if (button.Shortcut == Key::None) throw Fumble(button.Owner().Name + " has no key, and the cursor is locked");
    Tap(button.Shortcut);
}

void Hands::PressControl(Button& button, Key key) {
    if (!IsOnPhone()) return Tap(key);
    if (!button.IsReachable()) throw Fumble("the control " + button.Owner().Name + " is not on the screen");
    TapAt(CenterOf(button));
}

void Hands::Use() { PressControl(*OnScreen().Interact, Key::MouseLeft); }

void Hands::UseAlternative() { PressControl(*OnScreen().InteractAlt, Key::MouseRight); }

void Hands::ToggleCrouch() { PressControl(*OnScreen().Crouch, Key::C); }

void Hands::HoldUse() { IsOnPhone() ? Touch(Index, CenterOf(*OnScreen().Interact)) : SetKey(Key::MouseLeft, true); }

void Hands::Turn(Vec2 degrees) {
    // Degrees count downwards and the drag counts upwards, so the vertical part changes sign.
    const Vec2 drag = degrees * Vec2(1, -1);
    if (!IsOnPhone()) return host.MoveMouseBy(drag / DegreesPerMousePixel());

    const Rect area{LookArea.Min * host.Size, LookArea.Max * host.Size};
    // The first call only puts the thumb down and turns nothing. Once the thumb has left the area
    // it is lifted, and the next call starts again from the centre. A long turn therefore needs
    // repeated calls with frames between them.
    if (!fingers[RightThumb]) return Touch(RightThumb, area.Center());
    const Vec2 from = *fingers[RightThumb];
    if (area.Contains(from)) return Touch(RightThumb, from + drag * host.Size.y / DegreesPerScreenHeight());
    Lift(RightThumb);
}

void Hands::Steer(Vec2 stick) {
    if (!IsOnPhone()) {
        // Halfway between two of the eight directions that four keys can give.
        const float threshold = 0.38f * glm::length(stick);
        // A stick at (0.3, 0.95) has a length of about 1, so only W goes down. At (0.7, 0.7) both
        // W and D do. A zero stick passes no threshold and releases all four.
        SetKey(Key::W, stick.y > threshold);
        SetKey(Key::S, stick.y < -threshold);
        SetKey(Key::D, stick.x > threshold);
        SetKey(Key::A, stick.x < -threshold);
    } else if (stick == Vec2()) {
        Lift(LeftThumb);
    } else {
        const Joystick& joystick = *OnScreen().Joystick;
        const auto& rect = joystick.Owner().Require<RectTransform>();
        const Rect pixels = rect.ScreenRect();
        // The joystick's radius is in layout units, and the ratio of the two sizes turns it into
        // pixels.
        Touch(LeftThumb, pixels.Center() + stick * joystick.Radius * pixels.Size() / rect.Size());
    }
}

void Hands::LetGo() {
    // The program must be back in the foreground before it is sent anything else.
    if (std::exchange(isAway, false)) host.Send({.Type = HostEvent::Kind::Foreground});
    for (const Finger finger : {Index, LeftThumb, RightThumb}) Lift(finger);
    for (std::size_t key = 0; key < keys.size(); ++key) SetKey(Key(key), false);
}

void Hands::LookAway(float seconds) {
    host.Send({.Type = HostEvent::Kind::Background});
    isAway = true;
    // The records are cleared without sending releases, so LetGo afterwards finds nothing held and
    // sends only the return to the foreground.
    keys.reset();
    std::ranges::fill(fingers, std::nullopt);
    Wait(seconds);
    LetGo();
    Frame();
}

void Hands::Touch(Finger finger, Vec2 pixel) {
    // The previous position decides the event: a finger already down moves, any other is put down.
    std::exchange(fingers[finger], pixel) ? host.TouchMove(finger, pixel) : host.TouchDown(finger, pixel);
}

void Hands::Lift(Finger finger) {
    if (const auto pixel = std::exchange(fingers[finger], std::nullopt)) host.TouchUp(finger, *pixel);
}

void Hands::SetKey(Key key, bool isDown) {
    if (keys[std::size_t(key)] == isDown) return;
    keys[std::size_t(key)] = isDown;
    isDown ? host.Press(key) : host.Release(key);
}

}  // namespace autoplay
