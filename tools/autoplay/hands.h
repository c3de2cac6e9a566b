#pragma once

#include <optional>
#include <stdexcept>

#include "engine/platform/scripted_host.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
}

/// A player made of code. It reads the world freely, but acts only by key, mouse and touch events.
namespace autoplay {

using namespace game;

/// Something could not be done; the text says what.
struct Fumble : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Fingers on keys and mouse or, on a phone, on the screen. Whatever takes time runs the frames itself, and throws
/// Fumble when it does not work out.
class Hands {
public:
    /// `frame` runs one frame of the engine that listens to `host`.
    Hands(ScriptedHost& host, std::function<void()> frame) : host(host), frame(std::move(frame)) {}

    void Frame() { frame(); }
    void Wait(float seconds);
    /// Says whether the condition came true within that many seconds.
    bool WaitAtMost(float seconds, const std::function<bool()>& condition);
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float seconds = 10);

    /// Down for a frame, then up for a frame.
    void Tap(Key key);
    void TapAt(Vec2 pixel);
    /// Waits until a button of that name can be reached and has come to rest, and presses it.
    void Press(std::string_view name);
    void Press(Button& button);

    /// The two buttons that work on whatever is under the crosshair.
    void Use();
    void UseAlternative();
    /// Keeps the first down until LetGo.
    void HoldUse();
    void ToggleCrouch();

    /// These two last for the next frame, and do not run it. Degrees right and down; the stick's +Y is forward.
    void Turn(Vec2 degrees);
    void Steer(Vec2 stick);
    /// Lifts every finger, and comes back to a program left in the background.
    void LetGo();

    /// Sends the program to the background for that long.
    void LookAway(float seconds);

    bool IsOnPhone() const { return host.Device.IsMobile; }
    float FrameSeconds() const { return host.FrameSeconds; }

private:
    enum Finger { Index, LeftThumb, RightThumb, FingerCount };

    void Touch(Finger finger, Vec2 pixel);
    void Lift(Finger finger);
    void SetKey(Key key, bool isDown);
    void PressControl(Button& button, Key key);

    ScriptedHost& host;
    std::function<void()> frame;
    std::optional<Vec2> fingers[FingerCount];
    std::bitset<std::size_t(Key::Count)> keys;
    bool isAway = false;
};

/// The buttons that a press would reach now.
std::vector<Button*> ReachableButtons();
/// The one of that name, or null.
Button* Reachable(std::string_view name);

}  // namespace autoplay
