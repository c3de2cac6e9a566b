#pragma once

#include "engine/render/gl.h"

namespace engine {

/// Directs drawing and clearing to these pixels of the screen.
void BindScreen(const Rect& view);

/// Somewhere to draw the world other than the screen: smaller, or with several samples to a pixel.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, bool smoothsEdges);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    bool Is(glm::ivec2 size, bool smoothsEdges) const { return size == size_ && smoothsEdges == SmoothsEdges(); }
    bool SmoothsEdges() const { return sampled_ != 0; }

    void Bind() const;
    /// These put the picture on the screen and leave that bound. Enlarge brings the depth along.
    void Enlarge(const Rect& view) const;
    void Resolve(const Rect& view) const;

private:
    void Copy(const Rect& view, std::string_view macros) const;

    glm::ivec2 size_;
    GLuint plain_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint sampled_ = 0;
    GLuint samples_[2]{};
};

}  // namespace engine
