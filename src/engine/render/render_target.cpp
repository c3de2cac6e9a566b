/*
 * Gives the world a place to be drawn off the screen and then brings the picture to it. Every
 * target has a plain framebuffer with a colour texture; the kind decides whether samples, a depth
 * texture or a second depth for shaders are added. Drawing goes between Bind and Show, and Show
 * reads from the framebuffer that Bind left bound. Screen drawing is confined to a view by both
 * viewport and scissor.
 */
#include "engine/render/render_target.h"

namespace engine {
namespace {

constexpr int SamplesPerPixel = 4;

// Leaves the new framebuffer bound, which the attaching functions below rely on.
GLuint MakeFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

GLuint AttachSamples(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesPerPixel, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint AttachDepthTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Both depth textures share this format because GL copies depth only between matching formats.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

void BindScreen(const Rect& view) {
    const glm::ivec2 corner(view.Min), size(view.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // Clearing ignores the viewport, so only the scissor keeps it inside the view.
    glEnable(GL_SCISSOR_TEST);
}

RenderTarget::RenderTarget(Kind kind, glm::ivec2 size) : kind_(kind), size_(size), plain_(MakeFramebuffer()) {
    color_ = gl::MakeTexture(size.x, size.y, GL_RGBA8, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (Is(Kind::Multisampled)) {
        // This changes what is bound, so the colour texture must already be attached to the plain
        // framebuffer.
        sampled_ = MakeFramebuffer();
        samples_[0] = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        samples_[1] = AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    } else {
        depth_ = AttachDepthTexture(size);
    }
    if (Is(Kind::Reduced)) {
        shown_ = MakeFramebuffer();
        shownDepth_ = AttachDepthTexture(size);
    }
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so whatever this kind did not make needs no test.
    glDeleteFramebuffers(1, &plain_);
    glDeleteFramebuffers(1, &sampled_);
    glDeleteFramebuffers(1, &shown_);
    glDeleteTextures(1, &shownDepth_);
    glDeleteTextures(1, &color_);
    glDeleteTextures(1, &depth_);
    glDeleteRenderbuffers(2, samples_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Is(Kind::Multisampled) ? sampled_ : plain_);
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::CopyTo(GLuint framebuffer, GLbitfield planes) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Reads from the framebuffer bound for reading. Source and destination are the same size, as
    // resolving samples requires, and depth may only be copied with GL_NEAREST.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, planes, GL_NEAREST);
}

void RenderTarget::Show(const Rect& view) const {
    if (Is(Kind::Multisampled)) CopyTo(plain_, GL_COLOR_BUFFER_BIT);
    // With the stencil that shares its bytes, the depth is copied as plain memory.
    if (Is(Kind::Reduced)) CopyTo(shown_, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    BindScreen(view);
    if (!Is(Kind::Filtered)) {
        const glm::ivec2 low(view.Min), high(view.Max);
        // BindScreen has bound the screen for reading as well, so the source must be bound again.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_);
        // Stretches the whole target over the view: 960 by 540 pixels may fill 1920 by 1080.
        glBlitFramebuffer(0, 0, size_.x, size_.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                          gl::IsSoftware() ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        gl::StartRasterising();
        return;
    }
    const GLuint program = gl::Program("smooth");
    glUseProgram(program);
    gl::Set(program, "texelSize", 1.0f / Vec2(size_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    // The three corners come from no vertex array, so the program has to place them by their
    // number.
    glBindVertexArray(0);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::StartRasterising();
}

}  // namespace engine
