/*
 * Turns the scene into batches of indices for one camera. Build sets the view planes and the eye
 * first, as culling and distances rest on them. Gather then splits what is visible into opaque and
 * transparent pieces, which are sorted and turned into indices by AddMesh and AddSprites. Still
 * things add only indices to vertices stored earlier, while the rest are placed anew in Moving,
 * where outlines and debug lines follow last.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_state.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

// Joins a batch to the last one when both can share a draw call. This holds only because the new
// indices start where the last batch of the same list ended: 30 indices from 0 and 12 from 30
// become 42 from 0. Whoever appends indices must therefore report them here before appending more.
void Extend(std::vector<DrawList::Batch>& batches, const DrawList::Batch& more) {
    if (more.Count == 0) return;
    if (!batches.empty() && batches.back().Shade == more.Shade && batches.back().IsStill == more.IsStill) {
        batches.back().Count += more.Count;
    } else {
        batches.push_back(more);
    }
}

/// Back faces are dropped here, which costs far less than having a software rasteriser shade their vertices first.
template <class FaceAt>
void AddFrontFaces(std::vector<std::uint32_t>& indices, Vec3 eye, std::uint32_t firstVertex, std::size_t count,
                   FaceAt faceAt) {
    std::size_t end = indices.size();
    indices.resize(end + 3 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // Every face is written and some are written over, as no processor can foresee which are kept.
        const Face face = faceAt(i);
        indices[end] = firstVertex + face.Corners[0];
        indices[end + 1] = firstVertex + face.Corners[1];
        indices[end + 2] = firstVertex + face.Corners[2];
        // Moves on by 3 for a kept face and by 0 for a dropped one, whose place the next face
        // takes. The resize after the loop cuts off what is left over.
        end += 3 * std::size_t(face.IsSeenFrom(eye));
    }
    indices.resize(end);
}

}  // namespace

void DrawList::Build(RenderSystem& scene, const Camera& camera) {
    ViewProjection = camera.ViewProjection();
    Eye = camera.Owner().Position();
    const Mat4 rows = glm::transpose(ViewProjection);
    // A point is in view when x, y and z each lie between -w and w in clip space. Plane 0 is w -
    // x, plane 1 is w + x, and so on for y and z. They are not of unit length, as only the sign is
    // asked for.
    for (int i = 0; i < 6; ++i) planes_[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
    Moving.Clear();
    StillIndices.clear();
    Opaque.clear();
    Transparent.clear();
    opaque_.clear();
    transparent_.clear();

    for (const Drawable& drawable : scene.RefreshDrawables()) Gather(drawable);
    for (const ParticleEffect* effect : scene.ParticleEffects) {
        transparent_.push_back({.Distance = SquaredLength(effect->Owner().Position() - Eye), .Effect = effect});
    }

    // Sorting by shade first leaves at most one moving and one still batch for a shade. Within
    // these, near things come first, so that the depth test can spare the pixels behind them.
    std::ranges::sort(opaque_, {}, [](const Piece& piece) {
        return std::tuple(piece.Shade, piece.Cluster != nullptr, piece.Distance);
    });
    for (const Piece& piece : opaque_) AddMesh(piece, Opaque);
    // Blending needs the far things first, so here only neighbours that happen to share a shade
    // are joined.
    std::ranges::sort(transparent_, std::greater(), &Piece::Distance);
    for (const Piece& piece : transparent_) {
        if (piece.Effect) {
            AddSprites(*piece.Effect, scene, camera.Owner().Rotation());
        } else {
            AddMesh(piece, Transparent);
        }
    }
    VisibleOutlines = AddOutlines(scene, false);
    WholeOutlines = AddOutlines(scene, true);
    Lines = {.First = Moving.Vertices.size(), .Count = scene.DebugLines().size()};
    Moving.Vertices.insert(Moving.Vertices.end(), scene.DebugLines().begin(), scene.DebugLines().end());
}

bool DrawList::IsInView(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center(), extents = box.Extents();
    // The sum is the plane's value at the box's innermost corner. For the plane x >= 0, a centre
    // at -1 with extents of 2 gives 1 and stays, while extents of 0.5 give -0.5 and the box is
    // out. A box near a corner of the view may pass without being seen, but none that is seen is
    // lost.
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}

void DrawList::Gather(const Drawable& drawable) {
    const Material& material = drawable.Last.Material;
    if (!IsInView(drawable.Box) || (material.IsTransparent && material.BaseColor.a <= 0)) return;
    const Shading shade = Shading::Of(material);
    std::vector<Piece>& pieces = material.IsTransparent ? transparent_ : opaque_;
    // No stored vertices means that it is not still, so it goes in whole, without a cluster.
    if (drawable.VertexCount == 0) {
        pieces.push_back({shade, SquaredLength(drawable.Box.Center() - Eye), &drawable});
        return;
    }
    for (const Drawable::Cluster& cluster : drawable.Clusters) {
        if (IsInView(cluster.Box))
            pieces.push_back({shade, SquaredLength(cluster.Box.Center() - Eye), &drawable, &cluster});
    }
}

void DrawList::AddMesh(const Piece& piece, std::vector<Batch>& batches) {
    const Drawable& drawable = *piece.Thing;
    std::vector<std::uint32_t>& indices = piece.Cluster ? StillIndices : Moving.Indices;
    const std::size_t first = indices.size();
    if (piece.Cluster) {
        const Face* faces = &drawable.Faces[piece.Cluster->FirstFace];
        AddFrontFaces(indices, Eye, drawable.FirstVertex, piece.Cluster->EndFace - piece.Cluster->FirstFace,
                      [&](std::size_t i) { return faces[i]; });
    } else {
        const Mesh& mesh = *drawable.Renderer->GetMesh();
        const std::uint32_t firstVertex = Moving.AddLit(*drawable.Renderer, drawable.Last.Light);
        // Taken only after AddLit, which may move the whole array as it grows. It points at this
        // mesh's first vertex, so the mesh's own indices fit it.
        const WorldVertex* vertices = Moving.Vertices.data() + firstVertex;
        // Mirroring turns the winding of the faces round, which would swap front and back.
        const bool isMirrored = IsMirrored(*drawable.Renderer);
        AddFrontFaces(indices, Eye, firstVertex, mesh.Indices.size() / 3,
                      [&](std::size_t i) { return Face(mesh, 3 * i, vertices, isMirrored); });
    }
    Extend(batches, {piece.Shade, piece.Cluster != nullptr, first, indices.size() - first});
}

void DrawList::AddSprites(const ParticleEffect& effect, const RenderSystem& scene, const Quat& facing) {
    const Vec3 place = effect.Owner().Position();
    for (const Spray& spray : effect.Particles().Sprays) {
        if (spray.Particles.empty()) continue;
        const std::size_t first = Moving.Indices.size();
        // One light, taken at the effect's place, serves the whole spray.
        spray.AddTo(Moving, facing, LightField::For(nullptr, scene.Volumes, place).At(place));
        Extend(Transparent, {{.BaseTexture = spray.Kind->Picture}, false, first, Moving.Indices.size() - first});
    }
}

// Called once for each value of showHiddenParts, so that each kind of outline is one unbroken run
// of indices and one draw call.
DrawList::Batch DrawList::AddOutlines(const RenderSystem& scene, bool showHiddenParts) {
    const std::size_t first = Moving.Indices.size();
    for (const Outlinable* outlinable : scene.Outlinables) {
        if (outlinable->ShowsHiddenParts != showHiddenParts) continue;
        for (const MeshRenderer* target : outlinable->Targets) {
            if (!target || !target->IsRunning() || !IsInView(target->WorldBounds())) continue;
            const std::uint32_t firstVertex = Moving.AddSwellable(*target);
            for (const std::uint32_t index : target->GetMesh()->Indices) Moving.Indices.push_back(firstVertex + index);
        }
    }
    return {.First = first, .Count = Moving.Indices.size() - first};
}

}  // namespace engine
