#pragma once

#include <optional>

#include "engine/platform/host.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string Title;
    /// Names the user's data folder.
    std::string ProgramName;
    /// Where the program keeps its data instead. When empty, the user's data folder is found, and made if missing.
    std::string DataFolder;
    /// A PNG file below the assets folder.
    std::string Icon;
    Vec2 Size{1280, 720};
    bool IsFullscreen = false;
    /// Makes a desktop pass for a phone, its mouse for a finger.
    bool ActsAsPhone = false;
    std::optional<std::uint64_t> Seed;
};

/// The real thing: a window, the player's hands, the wall clock and the sound device.
class WindowHost final : public Host {
public:
    /// Throws DisplayError.
    explicit WindowHost(const WindowOptions& options);

    const DeviceFacts& Facts() const override { return facts_; }
    SoundOutput Sound() const override { return SoundOutput::Device; }
    float WaitForFrame(int framesPerSecondCap) override;
    void Poll(std::vector<HostEvent>& events) override;
    Vec2 ScreenSize() const override;
    void SetCursor(CursorMode mode) override;
    bool WantsPicture() const override;
    void BeginPicture() override {}
    void Present() override;

private:
    std::optional<HostEvent> Convert(const SDL_Event& event);
    std::optional<HostEvent> ConvertMouse(const SDL_Event& event) const;
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_;
    DeviceFacts facts_;
    double lastFrameAt_;
    double nextFrameAt_;
    bool isInBackground_ = false;
};

}  // namespace engine
