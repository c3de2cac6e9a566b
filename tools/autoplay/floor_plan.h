#pragma once

#include "game/core/prelude.h"

namespace engine {
class NavMesh;
}

namespace autoplay {

using namespace game;

/// How far from the planned spot a walk may end.
inline constexpr float Slack = 0.06f;

Vec3 Feet();
bool IsAtLoftHeight(Vec3 point);
/// Straight above or below the point, on the floor that the player is on.
Vec3 Flat(Vec3 point);

/// Where the player can stand and walk, on the floor they are on. The customers' own map covers the dining room only.
class FloorPlan {
public:
    /// Corners, both ends included; empty when there is no way.
    using Way = std::vector<Vec3>;

    /// Through the people only where there is no way round them.
    Way WayRoundPeople(Vec3 from, Vec3 to);
    /// About the metres to walk; infinite when there is no way.
    float Effort(Vec3 from, Vec3 to);
    /// Free places within arm's length or so.
    std::vector<Vec3> PlacesAround(Vec3 point);

private:
    const NavMesh& Mesh();

    Ref<NavMesh> groundFloor, loft;
};

}  // namespace autoplay
