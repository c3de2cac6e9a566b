/*
 * Joins the engine to SDL: it opens the window, gathers the device's facts once, paces the frames
 * and turns SDL's events into the engine's own. Poll drains SDL's queue through Convert, which
 * sends mouse events on to ConvertMouse and drops what has no counterpart. Convert also keeps
 * isInBackground_, which WantsPicture reads and WaitForFrame obeys by slowing down. Points leave
 * here in drawable pixels with y growing upwards, though SDL counts y from the top.
 */
#include "engine/platform/window_host.h"

#include <SDL.h>
#include <stb/stb_image.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <utility>

#include "engine/platform/gl_window.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

using Kind = HostEvent::Kind;

constexpr int HiddenFramesPerSecond = 10;

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Scancodes name places on the keyboard, not letters, so on a French keyboard the key marked A
// gives Key::Q. Letters are mapped by their distance from A, so Key must hold A to Z in a row and
// in order.
Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + code - SDL_SCANCODE_A);
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

Key MouseKey(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return Key::MouseLeft;
    if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
    return button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::None;
}

std::string UserLanguage() {
    constexpr std::pair<std::string_view, const char*> Names[] = {
        {"de", "German"}, {"en", "English"},    {"fr", "French"},
        {"hi", "Hindi"},  {"id", "Indonesian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"pt", "Portuguese"}, {"zh", "ChineseSimplified"}};

    // SDL lists the languages by preference in a single block, freed as a whole. Only the first is
    // looked at.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return {};
    const std::string_view country = locale->country ? locale->country : "";
    for (const auto& [code, name] : Names) {
        if (code != locale->language) continue;
        // Chinese is told apart by country: zh with TW or HK is traditional, zh with another
        // country or none is simplified.
        return code == "zh" && (country == "TW" || country == "HK") ? "ChineseTraditional" : name;
    }
    return {};
}

std::string DataFolder(const WindowOptions& options) {
    if (!options.DataFolder.empty()) return options.DataFolder;
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", options.ProgramName.c_str()), SDL_free);
    // The working directory serves when SDL can neither find nor make a folder.
    return folder ? folder.get() : ".";
}

DeviceFacts ReadFacts(const WindowOptions& options) {
    const std::string_view system = SDL_GetPlatform();
    return {
        .IsMobile = options.ActsAsPhone || system == "Android" || system == "iOS",
#ifndef NDEBUG
        .IsDebugBuild = true,
#endif
        .Language = UserLanguage(),
        .MemoryMegabytes = SDL_GetSystemRAM(),
        .DataFolder = DataFolder(options),
        .Seed = options.Seed ? *options.Seed : std::random_device()(),
    };
}

/// SDL turns SIGTERM and SIGINT into a request to quit; closing the terminal deserves the same orderly end.
void QuitOnHangUp() {
    // A program started under nohup ignores SIGHUP and must go on doing so. signal() reveals the
    // former handler only by replacing it, so an ignored signal is set back.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

void SetIcon(SDL_Window* window, const std::string& file) {
    int width = 0, height = 0;
    // The 4 asks for four channels whatever the file holds, which the row length of width * 4 and
    // the RGBA format below rely on.
    stbi_uc* pixels = stbi_load(AssetPath(file).c_str(), &width, &height, nullptr, 4);
    if (!pixels) throw LoadError("assets/" + file + ": cannot be read");
    // The surface borrows the pixels, so they are freed after it. The window keeps a copy of its
    // own.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

}  // namespace

// Members are set in the order of their declaration: the window opens before the facts are read,
// and nextFrameAt_ copies a lastFrameAt_ that is already set.
WindowHost::WindowHost(const WindowOptions& options)
    : window_(&gl_window::Open(options.Title, options.Size, options.IsFullscreen)),
      facts_(ReadFacts(options)),
      lastFrameAt_(SecondsNow()),
      nextFrameAt_(lastFrameAt_) {
    // SDL could otherwise add a mouse event to a touch, or the reverse, and one finger would be
    // heard twice. ConvertMouse makes the one such translation that is wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetWindowMinimumSize(window_, 480, 270);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    QuitOnHangUp();
    SetIcon(window_, options.Icon);
}

float WindowHost::WaitForFrame(int framesPerSecondCap) {
    const int cap = WantsPicture() ? framesPerSecondCap : HiddenFramesPerSecond;
    if (cap > 0) {
        // Counting from when the frame was due keeps oversleeping from adding up.
        nextFrameAt_ = std::max(nextFrameAt_ + 1.0 / cap, SecondsNow());
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - SecondsNow()));
    }
    const double now = SecondsNow();
    return float(now - std::exchange(lastFrameAt_, now));
}

void WindowHost::Poll(std::vector<HostEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<HostEvent> converted = Convert(event)) events.push_back(*converted);
    }
}

std::optional<HostEvent> WindowHost::Convert(const SDL_Event& event) {
    const auto touch = [&](Kind kind) {
        // SDL gives fingers as fractions of the window from the top left: on a screen of 1280 by
        // 720, (0.5, 0.25) becomes (640, 540).
        const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * ScreenSize();
        // The mask makes a 64-bit id fit an int, and the 1 added keeps a finger's number above 0.
        return HostEvent{.Type = kind, .Finger = int(event.tfinger.fingerId & 0xFFFFFF) + 1, .Position = position};
    };
    const auto background = [&](bool isAway) -> std::optional<HostEvent> {
        // Only a change is passed on, as several SDL events may tell of the same one.
        if (std::exchange(isInBackground_, isAway) == isAway) return {};
        return HostEvent{isAway ? Kind::Background : Kind::Foreground};
    };
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return HostEvent{Kind::Quit};
        case SDL_APP_WILLENTERBACKGROUND: return background(true);
        case SDL_APP_DIDENTERFOREGROUND: return background(false);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return background(true);
            // Once the window is no longer minimised, whichever window event comes first brings
            // the engine back, and later ones change nothing.
            if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) return background(false);
            return {};
        case SDL_KEYDOWN: return HostEvent{Kind::KeyDown, KeyAt(event.key.keysym.scancode)};
        case SDL_KEYUP: return HostEvent{Kind::KeyUp, KeyAt(event.key.keysym.scancode)};
        case SDL_FINGERDOWN: return touch(Kind::TouchDown);
        case SDL_FINGERMOTION: return touch(Kind::TouchMove);
        case SDL_FINGERUP: return touch(Kind::TouchUp);
        case SDL_MOUSEWHEEL: return HostEvent{.Type = Kind::Wheel, .Delta = {0, event.wheel.preciseY}};
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ConvertMouse(event);
        default: return {};
    }
}

// Where the device counts as mobile, the mouse plays a finger: its left button touches and lifts,
// other buttons are dropped, and motion is a TouchMove even with no button held. Elsewhere buttons
// are keys.
std::optional<HostEvent> WindowHost::ConvertMouse(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEMOTION) {
        return HostEvent{.Type = facts_.IsMobile ? Kind::TouchMove : Kind::MouseMove,
                         .Position = ToPixels(event.motion.x, event.motion.y),
                         .Delta = {event.motion.xrel, -event.motion.yrel}};
    }
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (!facts_.IsMobile) return HostEvent{isDown ? Kind::KeyDown : Kind::KeyUp, MouseKey(event.button.button)};
    if (event.button.button != SDL_BUTTON_LEFT) return {};
    return HostEvent{.Type = isDown ? Kind::TouchDown : Kind::TouchUp,
                     .Position = ToPixels(event.button.x, event.button.y)};
}

Vec2 WindowHost::ToPixels(int x, int y) const {
    glm::ivec2 window{};
    SDL_GetWindowSize(window_, &window.x, &window.y);
    // The mouse comes in window units, which a dense screen makes larger than pixels: in a window
    // of 640 by 360 drawn at 1280 by 720, (100, 60) becomes (200, 600).
    return Vec2(x, window.y - y) * ScreenSize() / Vec2(window);
}

Vec2 WindowHost::ScreenSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least one pixel each way, so that a caller may divide by it.
    return glm::max(size, 1);
}

void WindowHost::SetCursor(CursorMode mode) {
    if (facts_.IsMobile) return;
    SDL_SetRelativeMouseMode(SDL_bool(mode == CursorMode::Locked));
    SDL_SetWindowMouseGrab(window_, SDL_bool(mode != CursorMode::Free));
}

bool WindowHost::WantsPicture() const { return !isInBackground_; }

void WindowHost::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
