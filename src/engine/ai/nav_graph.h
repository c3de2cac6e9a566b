/*
 * Holds the Detour objects behind a NavMesh. Path queries borrow the crowd's own query and filter,
 * so they work only once the crowd has been initialised.
 */
#pragma once

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/ai/nav_mesh.h"

namespace engine {

template <class T>
using Freed = std::unique_ptr<T, void (*)(T*)>;

struct NavMesh::Graph {
    struct Place {
        dtPolyRef Polygon = 0;
        Vec3 Point{};
    };

    // Declared before Crowd and so destroyed after it, because the crowd's query points into this
    // mesh.
    Freed<dtNavMesh> Polygons{dtAllocNavMesh(), dtFreeNavMesh};
    Freed<dtCrowd> Crowd{dtAllocCrowd(), dtFreeCrowd};

    const dtNavMeshQuery& Query() const { return *Crowd->getNavMeshQuery(); }
    const dtQueryFilter* Filter() const { return Crowd->getFilter(0); }
    std::optional<Place> Locate(Vec3 point) const;
};

/// Fills `polygons` from the scene's colliders. False when nowhere is walkable.
bool BakeNavMesh(const NavMesh& settings, dtNavMesh& polygons);

}  // namespace engine
