/*
 * Draws a frame's DrawList with OpenGL: Upload sends the vertices and indices, DrawWorld draws
 * opaque batches, transparent ones and overlays, and FinishWorld brings the picture to the screen
 * where DrawWorld has not. The still buffer keeps its vertices between uploads and receives just
 * the changed ranges, while the moving one is filled anew each time. target_ is null when drawing
 * goes straight to the screen; otherwise its kind decides when it is shown. GL state is shared
 * with other code, so ClearScreen, DrawWorld and FinishWorld begin by resetting it.
 */
#include "engine/render/painter.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/still_store.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float OutlineReferenceHeight = 720;

gl::Buffers MakeWorldBuffers() {
    return {sizeof(WorldVertex),
            {{3, GL_FLOAT, offsetof(WorldVertex, Position)},
             {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, Tint)},
             {4, GL_BYTE, offsetof(WorldVertex, Normal)},
             {2, GL_FLOAT, offsetof(WorldVertex, Uv)},
             {2, GL_FLOAT, offsetof(WorldVertex, LightmapUv)}}};
}

std::string_view SurfaceMacros(const Shading& shade, Quality::Highlights gloss) {
    const bool hasTexture = shade.BaseTexture != nullptr;
    // A lightmap decides before gloss does, so lightmapped surfaces get no gloss macro at any
    // quality.
    if (shade.Lighting == Shading::Lit::ByLightmap) return hasTexture ? "LIGHTMAP TEXTURE" : "LIGHTMAP";
    if (shade.Lighting == Shading::Lit::Not || gloss == Quality::Highlights::None) return hasTexture ? "TEXTURE" : "";
    if (gloss == Quality::Highlights::PerVertex) return hasTexture ? "VERTEX_GLOSS TEXTURE" : "VERTEX_GLOSS";
    return hasTexture ? "PIXEL_GLOSS TEXTURE" : "PIXEL_GLOSS";
}

/// The interface draws between and after our passes, and may leave any state behind.
void ResetState() {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER}) {
        glDisable(feature);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The factors for alpha keep what the target holds, so blending changes colours alone.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Painter::Painter() : still_(MakeWorldBuffers()), moving_(MakeWorldBuffers()) {}

void Painter::ClearScreen() {
    ResetState();
    Clear(color::Black);
}

void Painter::Upload(const DrawList& list, StillStore& still) {
    moving_.SetVertices(list.Moving.Vertices.data(), list.Moving.Vertices.size() * sizeof(WorldVertex));
    moving_.SetIndices(list.Moving.Indices.data(), list.Moving.Indices.size());
    still_.SetIndices(list.StillIndices.data(), list.StillIndices.size());
    const std::vector<WorldVertex>& vertices = still.Vertices();
    // Grows with half as much again to spare: 1000 vertices make room for 1500. The new buffer
    // starts without contents, so the whole range replaces the list of changes.
    if (vertices.size() > stillCapacity_) {
        stillCapacity_ = vertices.size() + vertices.size() / 2;
        still_.SetVertices(nullptr, stillCapacity_ * sizeof(WorldVertex), GL_DYNAMIC_DRAW);
        still.Changes = {{0, std::uint32_t(vertices.size())}};
    }
    // glBufferSubData writes to the array buffer bound at the time, which is why the calls on
    // still_ come after those on moving_.
    for (const auto [first, count] : still.Changes) {
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * sizeof(WorldVertex)), GLsizeiptr(count * sizeof(WorldVertex)),
                        vertices.data() + first);
    }
    still.Changes.clear();
}

void Painter::BindTarget(const Rect& view, const Quality& quality) {
    using enum RenderTarget::Kind;
    if (quality.Resolution == 1 && !quality.SmoothsEdges) {
        target_.reset();
        BindScreen(view);
        return;
    }
    // Several samples to a pixel look best, but more than double a software rasteriser's work.
    const RenderTarget::Kind kind = quality.Resolution < 1 ? Reduced : (gl::IsSoftware() ? Filtered : Multisampled);
    // Rounds up, so half of 1001 pixels gives 501. The target is made anew just when its kind or
    // size changes.
    const glm::ivec2 size(glm::ceil(view.Size() * quality.Resolution));
    if (!target_ || !target_->Is(kind) || target_->Size() != size) target_.emplace(kind, size);
    target_->Bind();
}

// Gives the depth texture of a reduced target and 0 otherwise. A reduced picture is shown here
// already; other targets wait for FinishWorld.
GLuint Painter::DrawWorld(const DrawList& list, const Camera& camera, const Quality& quality) {
    const Rect view = camera.PixelRect();
    ResetState();
    BindTarget(view, quality);
    const bool isReduced = target_ && target_->Is(RenderTarget::Kind::Reduced);
    const bool isFiltered = target_ && target_->Is(RenderTarget::Kind::Filtered);
    Clear(WithAlpha(camera.Background, isFiltered ? 0 : 1));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

    // A canvas lies a hair above its backing, and coarse depth must not swallow it.
    if (isReduced) glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    DrawBatches(list, list.Opaque, quality);
    glEnable(GL_BLEND);
    // Transparent surfaces are still hidden by nearer opaque ones, but do not write depth and so
    // do not hide each other.
    glDepthMask(GL_FALSE);
    DrawBatches(list, list.Transparent, quality);
    // ResetState does not touch the colour mask, so it must be opened again here, or the next
    // clear would leave alpha alone.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawOverlays(list, camera);
    if (isReduced) target_->Show(view);
    glDisable(GL_SCISSOR_TEST);
    return isReduced ? target_->DepthTexture() : 0;
}

void Painter::FinishWorld(const Camera& camera) {
    ResetState();
    glDisable(GL_DEPTH_TEST);
    if (target_ && !target_->Is(RenderTarget::Kind::Reduced)) target_->Show(camera.PixelRect());
    glDisable(GL_SCISSOR_TEST);
}

void Painter::DrawOverlays(const DrawList& list, const Camera& camera) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    moving_.Bind();
    if (const auto* outliner = camera.Owner().Get<Outliner>(); outliner && outliner->Enabled()) {
        DrawOutlines(list, *outliner, camera.PixelRect().Size());
    }
    if (list.Lines.Count > 0) {
        glDisable(GL_DEPTH_TEST);
        UseSurface(list, {}, Quality::Highlights::None);
        gl::DrawArrays(GL_LINES, list.Lines.First, list.Lines.Count);
    }
}

void Painter::UseSurface(const DrawList& list, const Shading& shade, Quality::Highlights gloss) {
    const GLuint program = gl::Program("surface", SurfaceMacros(shade, gloss));
    glUseProgram(program);
    gl::Set(program, "viewProjection", list.ViewProjection);
    gl::Set(program, "eye", list.Eye);
    gl::Set(program, "key", KeyDirection);
    gl::Set(program, "lightRange", BakedLightRange);
    gl::Set(program, "lightmap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shade.Lightmap ? shade.Lightmap->Uploaded(true) : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shade.BaseTexture ? shade.BaseTexture->Uploaded() : 0);
}

void Painter::DrawBatches(const DrawList& list, const std::vector<DrawList::Batch>& batches, const Quality& quality) {
    // Counts indices, three to a triangle, and sets no real limit on hardware. With room for 3000,
    // a batch of 5000 goes out as 3000, a hand-over, then 2000, and the next batch has 1000 left.
    const std::size_t portion = gl::IsSoftware() ? 3 * quality.TrianglesPerPortion : SIZE_MAX;
    std::size_t room = portion;
    const auto handOver = [&] {
        gl::StartRasterising();
        room = portion;
    };
    bool wasWall = false;
    for (const DrawList::Batch& batch : batches) {
        // The walls have few triangles but most of the pixels.
        const bool isWall = batch.Shade.Lighting == Shading::Lit::ByLightmap;
        // The exchange comes first so that wasWall is updated for each batch. Work is handed over
        // when a wall batch is followed by one of another kind.
        if (std::exchange(wasWall, isWall) && !isWall) handOver();
        UseSurface(list, batch.Shade, quality.Gloss);
        (batch.IsStill ? still_ : moving_).Bind();
        for (std::size_t first = batch.First, end = first + batch.Count; first < end;) {
            const std::size_t count = std::min(room, end - first);
            gl::DrawIndexed(first, count);
            first += count;
            room -= count;
            if (room == 0) handOver();
        }
    }
}

/// Marks the targets' silhouette in the stencil, then draws them swollen wherever there is no mark.
void Painter::DrawOutlines(const DrawList& list, const Outliner& outliner, Vec2 viewSize) {
    const DrawList::Batch &visible = list.VisibleOutlines, &whole = list.WholeOutlines;
    if (visible.Count + whole.Count == 0) return;
    const GLuint program = gl::Program("outline");
    glUseProgram(program);
    gl::Set(program, "viewProjection", list.ViewProjection);
    gl::Set(program, "eye", list.Eye);
    gl::Set(program, "viewSize", viewSize);
    gl::Set(program, "tint", outliner.Color);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    glDisable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl::Set(program, "width", 0.0f);
    // One call covers both batches, so the whole ones must lie right after the visible ones in the
    // indices.
    gl::DrawIndexed(visible.First, visible.Count + whole.Count);

    // Draws where there is no mark, which leaves the rim. Pixels drawn now are marked as well, so
    // overlapping rims are not blended twice.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A width of 2 in a view 1080 high becomes 2 * 1080 / 720 = 3.
    gl::Set(program, "width", outliner.Width * viewSize.y / OutlineReferenceHeight);
    gl::DrawIndexed(whole.First, whole.Count);
    // Whole outlines were drawn without the depth test and show through things; the visible ones
    // need it back.
    glEnable(GL_DEPTH_TEST);
    gl::DrawIndexed(visible.First, visible.Count);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
