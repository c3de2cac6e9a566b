/*
 * Owns the one SDL window and its OpenGL ES context. Both entry points initialise SDL's video and
 * then go through ReplaceWindow, which can swap the window but keeps the first context, so that
 * uploaded resources survive. Failures are thrown as DisplayError.
 */
#include "engine/platform/gl_window.h"

#include <SDL.h>

#include "engine/platform/quietly.h"

namespace engine {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void Fail(const std::string& problem) { throw DisplayError(problem + " (" + SDL_GetError() + ")"); }

void ReplaceWindow(const std::string& title, Vec2 size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    SDL_Window* made = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                        int(size.y), flags | SDL_WINDOW_OPENGL);
    if (made && !context) context = SDL_GL_CreateContext(made);
    if (!made || !context || SDL_GL_MakeCurrent(made, context) != 0) Fail("OpenGL ES 3.0 is not available");
    // The old window goes only after the context is current on the new one, so the context is
    // never left without a surface.
    if (window) SDL_DestroyWindow(window);
    window = made;
}

}  // namespace

SDL_Window& gl_window::Open(const std::string& title, Vec2 size, bool fullscreen) {
    if (Quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) Fail("There is no display to open a window on");
    // Without a display SDL falls back, unasked, to a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for and is accepted, even one that shows
    // nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        throw DisplayError("There is no display to open a window on");
    }
    ReplaceWindow(title, size,
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    return *window;
}

void gl_window::UseOffscreen(Vec2 size) {
    static Vec2 currentSize{};
    if (size == currentSize) return;
    // Keeps SDL from catching interrupt and terminate signals and turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Has to be set before video is initialised, which is when SDL picks its driver. The override
    // priority beats the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!window && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off screen");
    // A surface off screen keeps its first size, so a new size takes a new one.
    ReplaceWindow("", size, 0);
    // Noted only after success, so that a failed attempt is tried again at the next call.
    currentSize = size;
}

}  // namespace engine
