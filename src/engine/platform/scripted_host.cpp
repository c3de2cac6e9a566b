/*
 * Turns a script's calls into queued events, which Poll hands over in the order sent and then
 * forgets.
 */
#include "engine/platform/scripted_host.h"

#include "engine/platform/gl_window.h"

namespace engine {

using Kind = HostEvent::Kind;

void ScriptedHost::MoveMouseTo(Vec2 position) { MoveMouseBy(position - mouse_); }

void ScriptedHost::MoveMouseBy(Vec2 delta) {
    // The position stops at the screen's edges while the event keeps the whole delta: on a screen
    // 1280 wide, from x 1270, a move by 30 gives 1280 and 30.
    if (cursor_ != CursorMode::Locked) mouse_ = glm::clamp(mouse_ + delta, Vec2(), Size);
    Send({.Type = Kind::MouseMove, .Position = mouse_, .Delta = delta});
}

void ScriptedHost::TouchDown(int finger, Vec2 position) {
    Send({.Type = Kind::TouchDown, .Finger = finger, .Position = position});
}

void ScriptedHost::TouchMove(int finger, Vec2 position) {
    Send({.Type = Kind::TouchMove, .Finger = finger, .Position = position});
}

void ScriptedHost::TouchUp(int finger, Vec2 position) {
    Send({.Type = Kind::TouchUp, .Finger = finger, .Position = position});
}

void ScriptedHost::Poll(std::vector<HostEvent>& events) {
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

void ScriptedHost::BeginPicture() { gl_window::UseOffscreen(Size); }

}  // namespace engine
