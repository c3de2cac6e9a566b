/*
 * Turns the scene's fixed box colliders into a Detour navigation mesh of a single tile. The boxes
 * are rasterised into a voxel heightfield, floor with enough headroom is kept and shrunk by the
 * clearance, and what remains is traced into polygons and packed. Each stage feeds on the one
 * before, so the first failure ends the bake with false. The Recast structures last only for the
 * bake.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>

#include "engine/ai/nav_graph.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float CellHeight = 0.05f;
constexpr float StepHeight = 0.15f;
constexpr int CornersPerPolygon = 6;

/// Corner i of a box has its high X, Y and Z where bits 0, 1 and 2 of i are set.
constexpr int BoxFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

bool IsFixedSolid(const BoxCollider& box) {
    return box.Enabled() && !box.IsTrigger() && box.Owner().GetLayer() == Layer::Default && !box.Body();
}

/// Tall boxes are cut down to below the headroom, so that their lids make their insides too low to walk in.
void Rasterise(rcContext& context, const BoxCollider& box, const NavMesh& settings, rcHeightfield& field) {
    const float floor = settings.Area.Min.y;
    const Bounds bounds = box.WorldBounds();
    if (bounds.Min.y >= floor + settings.Headroom || bounds.Max.y < floor - StepHeight) return;

    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101, which gives the side (0.5, -0.5, 0.5): high X and Z, low Y.
        const Vec3 side = Vec3(i & 1, i >> 1 & 1, i >> 2 & 1) - 0.5f;
        corners[i] = box.Owner().TransformPoint(box.Center() + side * box.Size());
        // With the floor at 0 and a headroom of 1.75, a box 2 high gets its lid at 0.875. The gap
        // beneath is then under 1.75, and the low-height filter rejects the floor inside.
        corners[i].y = std::clamp(corners[i].y, floor - StepHeight, floor + settings.Headroom / 2);
    }
    // The area is chosen for the whole box by its top: over a floor at 0, a slab reaching 0.1 can
    // be walked on, a table reaching 0.7 cannot.
    const unsigned char area = bounds.Max.y <= floor + StepHeight ? RC_WALKABLE_AREA : RC_NULL_AREA;
    for (const auto& face : BoxFaces) {
        for (const int i : {1, 2}) {
            rcRasterizeTriangle(&context, &corners[face[0]].x, &corners[face[i]].x, &corners[face[i + 1]].x, area,
                                field);
        }
    }
}

bool FindOpenFloor(rcContext& context, const NavMesh& settings, rcCompactHeightfield& open) {
    // The grid starts two steps down, so that corners clamped to one step below the floor still
    // lie inside it.
    const Vec3 low = settings.Area.Min - axis::Up * 2.0f * StepHeight;
    const Vec3 high{settings.Area.Max.x, settings.Area.Min.y + settings.Headroom, settings.Area.Max.z};
    const int headroom = int(settings.Headroom / CellHeight);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, settings.CellSize, &width, &depth);

    const Freed<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    if (!rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, settings.CellSize, CellHeight))
        return false;
    for (const BoxCollider* box : scene::FindAll<BoxCollider>(Inactive::Skip)) {
        if (IsFixedSolid(*box)) Rasterise(context, *box, settings, *field);
    }
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    return rcBuildCompactHeightfield(&context, headroom, int(StepHeight / CellHeight), *field, open) &&
           rcErodeWalkableArea(&context, int(std::round(settings.Clearance / settings.CellSize)), open);
}

bool TracePolygons(rcContext& context, rcCompactHeightfield& open, rcPolyMesh& outline) {
    constexpr int SmallestIslandCells = 200;
    constexpr int MergedBelowCells = 2000;
    constexpr float EdgeErrorCells = 0.9f;
    const Freed<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    // Regions are grown from the distance field, so the order of this chain matters. An isolated
    // region under 200 cells is dropped; at the default cell size that is about 1.1 square metres.
    return rcBuildDistanceField(&context, open) &&
           rcBuildRegions(&context, open, 0, SmallestIslandCells, MergedBelowCells) &&
           rcBuildContours(&context, open, EdgeErrorCells, 0, *contours) &&
           rcBuildPolyMesh(&context, *contours, CornersPerPolygon, outline) && outline.npolys > 0;
}

}  // namespace

bool BakeNavMesh(const NavMesh& settings, dtNavMesh& polygons) {
    rcContext context(false);
    const Freed<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    const Freed<rcPolyMesh> outline{rcAllocPolyMesh(), rcFreePolyMesh};
    if (!FindOpenFloor(context, settings, *open) || !TracePolygons(context, *open, *outline)) return false;
    // A Detour filter passes a polygon only if they share a flag bit, so polygons with flags of
    // zero would never be found.
    std::fill_n(outline->flags, outline->npolys, 1);

    dtNavMeshCreateParams tile{};
    tile.verts = outline->verts;
    tile.vertCount = outline->nverts;
    tile.polys = outline->polys;
    tile.polyAreas = outline->areas;
    tile.polyFlags = outline->flags;
    tile.polyCount = outline->npolys;
    tile.nvp = outline->nvp;
    tile.walkableHeight = settings.Headroom;
    tile.walkableRadius = settings.Clearance;
    tile.walkableClimb = StepHeight;
    tile.cs = settings.CellSize;
    tile.ch = CellHeight;
    rcVcopy(tile.bmin, outline->bmin);
    rcVcopy(tile.bmax, outline->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA makes the navigation mesh the owner of the packed data, which it frees
    // with the tile.
    return dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(polygons.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace engine
