/*
 * Draws one triangle over the whole screen, multiplying two textures, as a fixed amount of work to
 * time. The constructor builds the program and both textures, and Draw sets the GL state it
 * depends on, since other drawing may come between two calls.
 */
#include "bench/floor_pass.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr int TextureSize = 512;

// Vertices 0, 1 and 2 get the positions (-1,-1), (3,-1) and (-1,3), so one triangle covers the
// screen without any vertex buffer.
constexpr const char* VertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D first, second;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(first, uv) * texture(second, uv); })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    // A failed compilation is not reported here; it shows up as a failed link in the constructor.
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

FloorPass::FloorPass() : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("The floor's shader cannot be built");

    std::vector<std::uint32_t> pixels(TextureSize * TextureSize);
    std::iota(pixels.begin(), pixels.end(), 0);
    for (GLuint& texture : textures)
        texture = engine::gl::MakeTexture(TextureSize, TextureSize, GL_RGBA8, pixels.data());
}

void FloorPass::Draw(engine::Vec2 screen) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, int(screen.x), int(screen.y));
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(feature);
    glUseProgram(program);
    engine::gl::Set(program, "second", 1);
    // Unit 0 comes last and so stays the active one. The sampler "first" needs no setting, as
    // uniforms start at 0.
    for (const int unit : {1, 0}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
    }
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace bench
