#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/math.h"

struct SDL_Window;

namespace engine {

/// No display, or no GL ES 3.0. Its text is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's one window. Its GL ES 3.0 context lasts until the program ends, and with it what was uploaded.
namespace gl_window {

/// Throws DisplayError.
SDL_Window& Open(const std::string& title, Vec2 size, bool fullscreen);

/// Makes the context current on a surface of that size that no one sees. Throws DisplayError.
void UseOffscreen(Vec2 size);

}  // namespace gl_window
}  // namespace engine
