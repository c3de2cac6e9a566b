/*
 * Copies each drawable's lit vertices into a stretch of one shared buffer and builds its faces and
 * clusters from the same scratch copy. Each write is noted in Changes. Remove lists a stretch as
 * free under its length, and Allocate reuses it only for an equal count, so the buffer never
 * shrinks.
 */
#include "engine/render/still_store.h"

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr std::size_t FacesPerCluster = 64;

}  // namespace

void StillStore::Add(Drawable& drawable) {
    scratch_.Clear();
    scratch_.AddLit(*drawable.Renderer, drawable.Last.Light);
    drawable.VertexCount = std::uint32_t(scratch_.Vertices.size());
    drawable.FirstVertex = Allocate(drawable.VertexCount);
    std::ranges::copy(scratch_.Vertices, vertices_.begin() + drawable.FirstVertex);
    Changes.push_back({drawable.FirstVertex, drawable.VertexCount});

    const Mesh& mesh = *drawable.Renderer->GetMesh();
    const bool isMirrored = IsMirrored(*drawable.Renderer);
    drawable.Faces.clear();
    drawable.Faces.reserve(mesh.Indices.size() / 3);
    drawable.Clusters.clear();
    for (std::size_t i = 0; i < mesh.Indices.size() / 3; ++i) {
        // 130 faces make the clusters [0, 64), [64, 128) and [128, 130).
        if (i % FacesPerCluster == 0) drawable.Clusters.push_back({.FirstFace = i});
        Drawable::Cluster& cluster = drawable.Clusters.back();
        const Face& face = drawable.Faces.emplace_back(mesh, i * 3, scratch_.Vertices.data(), isMirrored);
        // Corners count from the drawable's own first vertex, not from the start of the store.
        for (const std::uint32_t corner : face.Corners) cluster.Box.Enclose(scratch_.Vertices[corner].Position);
        cluster.EndFace = i + 1;
    }
}

void StillStore::Remove(Drawable& drawable) {
    if (drawable.VertexCount > 0) free_[drawable.VertexCount].push_back(drawable.FirstVertex);
    // With the count at zero, a second Remove frees nothing; otherwise one stretch could go to two
    // drawables.
    drawable.VertexCount = 0;
}

std::uint32_t StillStore::Allocate(std::uint32_t count) {
    std::vector<std::uint32_t>& fitting = free_[count];
    if (fitting.empty()) {
        fitting.push_back(std::uint32_t(vertices_.size()));
        vertices_.resize(vertices_.size() + count);
    }
    const std::uint32_t first = fitting.back();
    fitting.pop_back();
    return first;
}

}  // namespace engine
