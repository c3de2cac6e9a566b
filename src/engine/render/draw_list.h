#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Camera;
class ParticleEffect;
class RenderSystem;

/// What one camera sees, culled, sorted and joined into as few draw calls as may be. Making it needs no GL.
class DrawList {
public:
    /// One draw call: a stretch of the indices of Moving, or of StillIndices.
    struct Batch {
        Shading Shade;
        bool IsStill = false;
        std::size_t First = 0;
        std::size_t Count = 0;
    };

    void Build(RenderSystem& scene, const Camera& camera);

    Mat4 ViewProjection{1};
    Vec3 Eye{};
    /// Made anew for every picture.
    Geometry Moving;
    /// Into the store of still vertices.
    std::vector<std::uint32_t> StillIndices;

    std::vector<Batch> Opaque;
    /// From back to front.
    std::vector<Batch> Transparent;
    Batch VisibleOutlines;
    Batch WholeOutlines;
    /// Pairs of Moving's vertices, with no indices.
    Batch Lines;

private:
    /// A cluster of a still drawable, the whole of another, or an effect.
    struct Piece {
        Shading Shade;
        float Distance = 0;
        const Drawable* Thing = nullptr;
        const Drawable::Cluster* Cluster = nullptr;
        const ParticleEffect* Effect = nullptr;
    };

    bool IsInView(const Bounds& box) const;
    void Gather(const Drawable& drawable);
    void AddMesh(const Piece& piece, std::vector<Batch>& batches);
    void AddSprites(const ParticleEffect& effect, const RenderSystem& scene, const Quat& facing);
    Batch AddOutlines(const RenderSystem& scene, bool showHiddenParts);

    std::array<Vec4, 6> planes_{};
    std::vector<Piece> opaque_;
    std::vector<Piece> transparent_;
};

}  // namespace engine
