/*
 * Bakes the walkable floor at the start, answers place and path queries on it, and steps a Detour
 * crowd for the agents. All of this rests on graph_, which is stored only after the bake and the
 * crowd's setup have succeeded; without it the queries come back empty. Results are put at the
 * floor's height instead of that of the voxel-built polygons.
 */
#include "engine/ai/nav_mesh.h"

#include "engine/ai/nav_graph.h"
#include "engine/ai/path_agent.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

constexpr int MostWalkers = 16;
constexpr int LongestPath = 256;
constexpr Vec3 SearchReach{2, 2, 2};

/// A few rings of trial velocities are enough at walking pace.
void TuneAvoidance(dtCrowd& crowd) {
    // Steering leaves an agent's avoidance type at 0, so this slot is the one in use. Starting
    // from a copy keeps the parameters that are not set here.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    avoidance.horizTime = 1.5f;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

}  // namespace

std::optional<NavMesh::Graph::Place> NavMesh::Graph::Locate(Vec3 point) const {
    Place place;
    Query().findNearestPoly(&point.x, &SearchReach.x, Filter(), &place.Polygon, &place.Point.x);
    // The polygon stays 0 when none lies within 2 units along each axis.
    return place.Polygon ? std::optional(place) : std::nullopt;
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::OnStart() {
    auto graph = std::make_unique<Graph>();
    if (Area.IsEmpty() || !BakeNavMesh(*this, *graph->Polygons) ||
        !graph->Crowd->init(MostWalkers, 2 * Clearance, graph->Polygons.get())) {
        throw LoadError(Owner().Path() + ": no walkable floor for the navigation mesh");
    }
    TuneAvoidance(*graph->Crowd);
    graph_ = std::move(graph);
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
    const auto place = graph_ ? graph_->Locate(point) : std::nullopt;
    if (!place) return std::nullopt;
    return Vec3(place->Point.x, Area.Min.y, place->Point.z);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    if (!graph_) return {};
    const auto start = graph_->Locate(from);
    const auto end = graph_->Locate(to);
    if (!start || !end) return {};

    dtPolyRef corridor[LongestPath];
    int length = 0;
    graph_->Query().findPath(start->Polygon, end->Polygon, &start->Point.x, &end->Point.x, graph_->Filter(), corridor,
                             &length, LongestPath);
    // For an unreachable end findPath still yields a corridor, to the closest polygon it could
    // reach, and one longer than the buffer is cut short. Comparing the last polygon rejects both.
    if (length == 0 || corridor[length - 1] != end->Polygon) return {};

    std::vector<Vec3> corners(LongestPath);
    int count = 0;
    graph_->Query().findStraightPath(&start->Point.x, &end->Point.x, corridor, length, &corners[0].x, nullptr, nullptr,
                                     &count, LongestPath);
    corners.resize(count);
    for (Vec3& corner : corners) corner.y = Area.Min.y;
    return corners;
}

void NavMesh::OnThink() {
    const float seconds = time::Delta();
    // Agents that left the crowd, or got no slot in it, are dropped here. JoinCrowd lists an agent
    // only when there is a graph, so a list that is not empty implies graph_.
    std::erase_if(walkers_, [](const Ref<PathAgent>& walker) { return !walker || !walker->IsInCrowd(); });
    const auto isAstir = [](const auto& walker) { return walker->IsWalking() || walker->Velocity() != Vec3(); };
    // AfterCrowdStep divides by the seconds, so a zero step must not get through. An agent that
    // has stopped but still has a velocity counts as astir, and one more step clears it.
    if (seconds == 0 || std::ranges::none_of(walkers_, isAstir)) return;
    for (const auto& walker : walkers_) walker->BeforeCrowdStep();
    graph_->Crowd->update(seconds, nullptr);
    for (const auto& walker : walkers_) walker->AfterCrowdStep(seconds);
}

}  // namespace engine
