#pragma once

#include "engine/platform/host.h"

namespace engine {

/// A host with no window, whose clock steps evenly and whose input is whatever its driver sends: for tests and tools.
class ScriptedHost final : public Host {
public:
    DeviceFacts Device;
    Vec2 Size{1280, 720};
    float FrameSeconds = 1.0f / 60;
    SoundOutput Output = SoundOutput::None;
    /// Draws every frame, off screen. Engine::Screenshot works without it.
    bool DrawsFrames = false;

    /// Queues an event for the next frame.
    void Send(const HostEvent& event) { queue_.push_back(event); }
    void Press(Key key) { Send({.Type = HostEvent::Kind::KeyDown, .Key = key}); }
    void Release(Key key) { Send({.Type = HostEvent::Kind::KeyUp, .Key = key}); }
    void MoveMouseTo(Vec2 position);
    /// As with a real mouse, a locked cursor stays where it is.
    void MoveMouseBy(Vec2 delta);
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);

    const DeviceFacts& Facts() const override { return Device; }
    SoundOutput Sound() const override { return Output; }
    float WaitForFrame(int) override { return FrameSeconds; }
    void Poll(std::vector<HostEvent>& events) override;
    Vec2 ScreenSize() const override { return Size; }
    void SetCursor(CursorMode mode) override { cursor_ = mode; }
    bool WantsPicture() const override { return DrawsFrames; }
    void BeginPicture() override;
    void Present() override {}

private:
    std::vector<HostEvent> queue_;
    Vec2 mouse_{};
    CursorMode cursor_ = CursorMode::Free;
};

}  // namespace engine
