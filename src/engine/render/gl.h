#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/render/graphics.h"

/// The engine's small kit over GL ES 3.0. Use it only while a picture is being drawn: before that there is no context.
namespace engine::gl {

/// assets/shaders/<name>.vert and .frag, built once for each set of macros, which are separated by spaces.
/// The files have no version line, may #include their neighbours, and default to high precision. Throws LoadError.
GLuint Program(std::string_view name, std::string_view macros = "");

/// Whether pictures are made by the processor, for want of a graphics chip.
bool IsSoftware();

/// Has a software rasteriser's threads begin on what has been drawn so far, while this one prepares more.
void StartRasterising();

/// These set a uniform of the program in use, which need not have it.
void Set(GLuint program, const char* name, int value);
void Set(GLuint program, const char* name, float value);
void Set(GLuint program, const char* name, Vec2 value);
void Set(GLuint program, const char* name, Vec3 value);
void Set(GLuint program, const char* name, Vec4 value);
void Set(GLuint program, const char* name, const Mat4& value);

/// A new texture, left bound, smooth and clamped. `format` is GL_RGBA8 or GL_R8; `pixels` may be null.
GLuint MakeTexture(int width, int height, GLenum format, const void* pixels);

/// Gives the bound texture smaller copies, sharp at a slant where a graphics chip makes that cheap.
void AddMipmaps();

/// One input of a vertex shader; its location is its place in the list. Bytes arrive as fractions.
struct Attribute {
    int Count;
    GLenum Type;
    std::size_t Offset;
};

/// A vertex buffer and an index buffer with their layout.
class Buffers {
public:
    Buffers(std::size_t stride, std::initializer_list<Attribute> attributes);
    Buffers(const Buffers&) = delete;
    ~Buffers();

    void Bind() const;
    /// These replace the contents and leave the buffers bound. Null vertices only make room.
    void SetVertices(const void* vertices, std::size_t bytes, GLenum usage = GL_STREAM_DRAW);
    void SetIndices(const std::uint32_t* indices, std::size_t count);

private:
    GLuint array_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

/// Draw calls that count towards graphics::LastPicture.
void DrawIndexed(std::size_t firstIndex, std::size_t count);
void DrawArrays(GLenum mode, std::size_t first, std::size_t count);

graphics::Statistics& Statistics();

}  // namespace engine::gl
