#pragma once

#include <map>
#include <memory>

#include "engine/physics/contacts.h"

namespace engine {

/// The solids as Bullet sees them: bodies that it moves, and obstacles that only code moves. It runs only while some
/// body is awake.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Adds or moves an obstacle. Whatever lay against it wakes, as it does when the obstacle goes.
    void PlaceObstacle(const ColliderProxy& proxy);
    void RemoveObstacle(const ColliderProxy& proxy);

    /// Adds a body, or changes what it is made of.
    void SetBody(RigidBody& body, std::vector<ColliderProxy*> solids);
    void RemoveBody(const RigidBody& body);

    /// Takes over what code has done to the bodies, and returns how many slices the step needs: 0 when all sleep.
    int BeginStep();
    /// Moves the bodies, and their objects with them.
    void Advance(float seconds);
    std::span<const Collision> Collisions();
    void Interpolate(float fraction);

private:
    struct Body;
    struct Obstacle;
    struct Simulation;

    void WakeAround(const Bounds& bounds, Layer layer);

    std::unique_ptr<Simulation> simulation_;
    std::map<unsigned, std::unique_ptr<Obstacle>> obstacles_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<Collision> collisions_;
};

}  // namespace engine
