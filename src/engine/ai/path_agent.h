#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace engine {

class NavMesh;

/// Walks its object over a NavMesh, round the other agents, facing the way it goes. An agent that is standing is never
/// pushed: the others go round it, or wait their turn for its place.
class PathAgent final : public Component {
public:
    Ref<NavMesh> Floor;
    float Radius = 0.3f;
    float Speed = 1;
    /// Degrees per second.
    float TurnSpeed = 420;
    /// This close to its destination the agent has arrived.
    float ArrivalDistance = 0.1f;

    /// An agent that cannot move is no obstacle either.
    void SetCanMove(bool canMove);
    bool CanMove() const { return canMove_; }

    /// Heads for the walkable place nearest to `point` until stopped. False when no way leads there.
    bool WalkTo(Vec3 point);
    void Stop();
    /// In a straight line; 0 without a destination.
    float DistanceLeft() const;
    Vec3 Velocity() const { return velocity_; }

    void OnDisable() override { LeaveCrowd(); }

private:
    friend class NavMesh;

    struct Sidestep {
        Vec3 Point;
        float SecondsLeft;
    };

    bool IsInCrowd() const { return slot_ >= 0; }
    bool IsWalking() const { return destination_.has_value(); }
    bool IsDestinationTaken() const;
    bool HeadFor(Vec3 point);
    void StepAround(Vec3 blocker);
    void JoinCrowd();
    void LeaveCrowd();
    void BeforeCrowdStep();
    void AfterCrowdStep(float seconds);

    std::optional<Vec3> destination_;
    std::optional<Sidestep> sidestep_;
    Vec3 velocity_{};
    float secondsHeldUp_ = 0;
    float secondsWaited_ = 0;
    int slot_ = -1;
    bool isWaitingItsTurn_ = false;
    bool canMove_ = false;
};

/// Turns the object about the vertical towards `direction`, by `mostDegrees` at most. True once it faces that way.
bool TurnTowards(Object& object, Vec3 direction, float mostDegrees);

}  // namespace engine
