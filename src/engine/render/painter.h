#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"

namespace engine {

class Outliner;
class StillStore;

/// Turns a draw list into GL calls.
class Painter {
public:
    Painter();

    void ClearScreen();
    void Upload(const DrawList& list, StillStore& still);
    /// Leaves the world bound at the screen's resolution, for world canvases to be drawn into. After a reduced picture
    /// its depth is not bound but returned as a texture; otherwise this returns 0.
    GLuint DrawWorld(const DrawList& list, const Camera& camera, const Quality& quality);
    /// Leaves the picture on the screen.
    void FinishWorld(const Camera& camera);

private:
    void BindTarget(const Rect& view, const Quality& quality);
    void UseSurface(const DrawList& list, const Shading& shade, Quality::Highlights gloss);
    void DrawBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches, const Quality& quality);
    void DrawOverlays(const DrawList& list, const Camera& camera);
    void DrawOutlines(const DrawList& list, const Outliner& outliner, Vec2 viewSize);

    gl::Buffers still_;
    gl::Buffers moving_;
    std::size_t stillCapacity_ = 0;
    /// Absent while the world is drawn straight to the screen.
    std::optional<RenderTarget> target_;
};

}  // namespace engine
