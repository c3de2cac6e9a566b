/*
 * Builds shader programs from asset files, sets uniforms, makes textures, and uploads and draws
 * vertices. Program caches what Link makes; Link has Attach compile each stage from a preamble and
 * the file with its includes, and a failure to compile or link ends in a LoadError. The draw
 * functions use the vertex array that is bound at the time, so a Buffers must be bound first, and
 * they add to one shared Statistics.
 */
#include "engine/render/gl.h"

#include <GLES2/gl2ext.h>
#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/storage/assets.h"

namespace engine::gl {
namespace {

// Needs a current context: without one glGetString returns null, from which no string_view can be
// made.
std::string_view Describe(GLenum what) { return reinterpret_cast<const char*>(glGetString(what)); }

// Each word becomes a #define, so "A B" gives two lines; a doubled space makes an empty word,
// which is skipped. The version has to stay the very first line, as GLSL demands.
std::string Preamble(std::string_view macros) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    while (!macros.empty()) {
        const std::size_t end = std::min(macros.find(' '), macros.size());
        if (end > 0) text += fmt::format("#define {}\n", macros.substr(0, end));
        macros.remove_prefix(std::min(end + 1, macros.size()));
    }
    // Restarts the line count, so that compile errors are not numbered from the preamble.
    return text + "#line 1\n";
}

std::string ReadSource(const std::string& file) {
    constexpr std::string_view Include = "#include \"";
    std::string source = ReadAsset(file);
    // The search starts over after each replacement, so includes within included files are
    // expanded too. Files must not include one another in a circle, or this would not end.
    for (std::size_t at; (at = source.find(Include)) != std::string::npos;) {
        const std::size_t name = at + Include.size(), end = source.find('"', name);
        source.replace(at, end + 1 - at, ReadAsset("shaders/" + source.substr(name, end - name)));
    }
    return source;
}

[[noreturn]] void Fail(std::string_view file, std::string problem) {
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    throw LoadError(fmt::format("{}: {}", file, problem));
}

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view macros) {
    const std::string source = Preamble(macros) + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char problem[512] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) Fail(file, problem);
}

GLuint Link(std::string_view name, std::string_view macros) {
    const std::string path = fmt::format("shaders/{}", name);
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, path + ".vert", macros);
    Attach(program, GL_FRAGMENT_SHADER, path + ".frag", macros);
    glLinkProgram(program);
    GLint linked = 0;
    char problem[512] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
    if (!linked) Fail(path, problem);
    return program;
}

}  // namespace

// One cache sits inside another, the outer by name and the inner by macros. The macros are the key
// just as written, so "A B" and "B A" count as different variants.
GLuint Program(std::string_view name, std::string_view macros) {
    static AssetCache<AssetCache<GLuint>> programs;
    auto& variants = programs.Get(name, [] { return std::make_unique<AssetCache<GLuint>>(); });
    return variants.Get(macros, [&] { return std::make_unique<GLuint>(Link(name, macros)); });
}

bool IsSoftware() {
    const std::string_view name = Describe(GL_RENDERER);
    // Mesa's software rasterisers. Further details can follow the name, hence the look at its
    // start only.
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void StartRasterising() {
    // Hands over the queued commands without waiting for them to finish.
    if (IsSoftware()) glFlush();
}

// A name that the program lacks gives location -1, which glUniform calls ignore. The value goes to
// the program in use, so `program` must be that one.
void Set(GLuint program, const char* name, int value) { glUniform1i(glGetUniformLocation(program, name), value); }

void Set(GLuint program, const char* name, float value) { glUniform1f(glGetUniformLocation(program, name), value); }

void Set(GLuint program, const char* name, Vec2 value) {
    glUniform2fv(glGetUniformLocation(program, name), 1, &value.x);
}

void Set(GLuint program, const char* name, Vec3 value) {
    glUniform3fv(glGetUniformLocation(program, name), 1, &value.x);
}

void Set(GLuint program, const char* name, Vec4 value) {
    glUniform4fv(glGetUniformLocation(program, name), 1, &value.x);
}

void Set(GLuint program, const char* name, const Mat4& value) {
    // Needs no transposing, as the matrix already lies in memory column by column.
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, &value[0].x);
}

GLuint MakeTexture(int width, int height, GLenum format, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows come without padding: a GL_R8 row of 5 pixels takes 5 bytes, where the default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum channels = format == GL_R8 ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, channels, GL_UNSIGNED_BYTE, pixels);
    // GL's default filter expects mipmaps; with level 0 alone the texture would be incomplete and
    // could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void AddMipmaps() {
    glGenerateMipmap(GL_TEXTURE_2D);
    // In software each sample blends 4 texels of the nearest level, rather than 8 from two levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (!IsSoftware() && Describe(GL_EXTENSIONS).find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    }
}

Buffers::Buffers(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    Bind();
    // The vertex array remembers this binding, so Bind need not repeat it. It does not remember
    // GL_ARRAY_BUFFER, which is why Bind sets that one.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalised: an unsigned byte of 255 arrives as 1.0. The call
        // also ties the attribute to the vertex buffer bound at this moment.
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, GLsizei(stride),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

Buffers::~Buffers() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void Buffers::Bind() const {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

void Buffers::SetVertices(const void* vertices, std::size_t bytes, GLenum usage) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices, usage);
}

void Buffers::SetIndices(const std::uint32_t* indices, std::size_t count) {
    // The index binding belongs to the current vertex array, so without this the indices of
    // another Buffers could be overwritten.
    Bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * sizeof *indices), indices, GL_STREAM_DRAW);
}

void DrawIndexed(std::size_t firstIndex, std::size_t count) {
    if (count == 0) return;
    // GL wants the offset in bytes: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++Statistics().DrawCalls;
    Statistics().Triangles += int(count / 3);
}

void DrawArrays(GLenum mode, std::size_t first, std::size_t count) {
    if (count == 0) return;
    glDrawArrays(mode, GLint(first), GLsizei(count));
    ++Statistics().DrawCalls;
    // Other modes, such as lines, count as draw calls only.
    if (mode == GL_TRIANGLES) Statistics().Triangles += int(count / 3);
}

// The draw functions only add to this, so it grows until someone resets it through the reference.
graphics::Statistics& Statistics() {
    static graphics::Statistics statistics;
    return statistics;
}

}  // namespace engine::gl
