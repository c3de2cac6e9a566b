#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class PathAgent;

/// Where someone of a given width can walk on one level floor, worked out from the scene's fixed solid boxes when the
/// component starts. It also steers the PathAgents that walk on it.
class NavMesh final : public Component {
public:
    /// The stretch of the world to cover; its bottom is the floor.
    Bounds Area;
    /// Paths keep this far from obstacles.
    float Clearance = 0.3f;
    /// What hangs higher than this is no obstacle.
    float Headroom = 1.75f;
    float CellSize = 0.075f;

    NavMesh();
    ~NavMesh() override;

    /// The closest place to stand, within a couple of metres.
    std::optional<Vec3> Nearest(Vec3 point) const;
    /// The corners of the shortest way between the places nearest to the two points, both ends included.
    /// Empty when there is no way.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

    void OnStart() override;
    void OnThink() override;

private:
    friend class PathAgent;
    struct Graph;

    std::unique_ptr<Graph> graph_;
    std::vector<Ref<PathAgent>> walkers_;
};

}  // namespace engine
