#pragma once

#include "engine/render/gl.h"

namespace engine {

/// Directs drawing and clearing to these pixels of the screen.
void BindScreen(const Rect& view);

/// Somewhere to draw the world other than the screen.
class RenderTarget {
public:
    enum class Kind {
        Reduced,       ///< smaller than the screen
        Multisampled,  ///< several samples to a pixel
        Filtered,      ///< edges are smoothed afterwards, except where alpha was written, as canvases do
    };

    RenderTarget(Kind kind, glm::ivec2 size);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    bool Is(Kind kind) const { return kind == kind_; }
    /// The depth of a reduced one as it was last shown; 0 for the others. It is a copy, because before it lets a
    /// shader read what it has lately drawn into, a software rasteriser finishes all that it has been given.
    GLuint DepthTexture() const { return shownDepth_; }
    glm::ivec2 Size() const { return size_; }

    void Bind() const;
    /// Puts the picture, without its depth, on the screen and leaves that bound.
    void Show(const Rect& view) const;

private:
    void CopyTo(GLuint framebuffer, GLbitfield planes) const;

    Kind kind_;
    glm::ivec2 size_;
    GLuint plain_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint shown_ = 0;
    GLuint shownDepth_ = 0;
    GLuint sampled_ = 0;
    GLuint samples_[2]{};
};

}  // namespace engine
