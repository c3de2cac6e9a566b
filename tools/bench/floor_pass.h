#pragma once

#include "engine/render/gl.h"

namespace bench {

/// The yardstick for drawing: every pixel of the screen once, with two smooth texture look-ups and nothing else.
/// It needs a GL context from its birth on.
class FloorPass {
public:
    FloorPass();
    void Draw(engine::Vec2 screen) const;

private:
    GLuint program = 0;
    GLuint textures[2]{};
};

}  // namespace bench
