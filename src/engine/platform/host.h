#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/math.h"

namespace engine {

struct DeviceFacts {
    bool IsMobile = false;
    bool IsDebugBuild = false;
    bool HasNetwork = true;
    /// The user's language by its English name ("German", "ChineseSimplified"), or empty.
    std::string Language = "English";
    int MemoryMegabytes = 8192;
    /// Where the user's files go.
    std::string DataFolder;
    std::uint64_t Seed = 1;
};

enum class CursorMode { Free, Confined, Locked };

/// Positions are pixels from the screen's bottom left corner.
struct HostEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, Wheel, TouchDown, TouchMove, TouchUp, Background, Foreground, Quit };

    Kind Type{};
    engine::Key Key{};
    int Finger = 0;
    Vec2 Position{};
    Vec2 Delta{};
};

/// Where the mix of all sounds goes.
enum class SoundOutput { None, Device, Memory };

/// Everything the engine knows of the world outside: clock, input, screen and device.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual SoundOutput Sound() const = 0;

    /// Waits until the next frame is due and returns the real seconds since the last. A cap of 0 is no cap.
    virtual float WaitForFrame(int framesPerSecondCap) = 0;
    /// Appends what happened since the last call.
    virtual void Poll(std::vector<HostEvent>& events) = 0;

    virtual Vec2 ScreenSize() const = 0;
    virtual void SetCursor(CursorMode mode) = 0;

    /// Whether this frame is to be drawn.
    virtual bool WantsPicture() const = 0;
    /// Makes a GL ES 3.0 context current, whose default framebuffer is the screen.
    virtual void BeginPicture() = 0;
    virtual void Present() = 0;
};

}  // namespace engine
