/*
 * Moves an object over a NavMesh as one agent of its Detour crowd. NavMesh::OnThink calls
 * BeforeCrowdStep on its walkers, updates the crowd, then calls AfterCrowdStep: the first copies
 * the object's position and steering into the agent, the second copies a walking agent's result
 * back. On top of the crowd's steering, a walker that is held up tries a sidestep and later
 * shrinks to squeeze past, and one whose destination is taken waits close by.
 */
#include "engine/ai/path_agent.h"

#include "engine/ai/nav_graph.h"

namespace engine {
namespace {

/// Someone held up for this long starts to squeeze past, so that no two can block a doorway for good.
constexpr float PatienceSeconds = 2.5f;
constexpr float HeldUpBelowPace = 0.25f;
constexpr float HesitationSeconds = 0.3f;
constexpr float SidestepSeconds = 1.5f;
/// Someone whose destination is taken waits this far from it, but not for ever.
constexpr float WaitingDistance = 1.4f;
constexpr float LongestWait = 8;
constexpr Vec3 Level{1, 0, 1};

dtCrowdAgentParams Steering(float radius, float speed) {
    dtCrowdAgentParams steering{};
    steering.radius = radius;
    steering.height = 1.7f;
    steering.maxSpeed = speed;
    // Speeds up to 1 are reached in 0.2 s, higher ones sooner: speed 2 gives 20, so 0.1 s.
    steering.maxAcceleration = 5 * speed * std::max(speed, 1.0f);
    steering.collisionQueryRange = 2;
    steering.pathOptimizationRange = 8;
    steering.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return steering;
}

}  // namespace

void PathAgent::SetCanMove(bool canMove) {
    canMove_ = canMove;
    // Leaving first, even when it may move, makes the agent rejoin at its object's present
    // position. WalkTo relies on this.
    LeaveCrowd();
    if (canMove) JoinCrowd();
}

void PathAgent::JoinCrowd() {
    if (!Floor || !Floor->graph_) return;
    const auto place = Floor->graph_->Locate(Owner().Position());
    if (!place) return;
    const dtCrowdAgentParams steering = Steering(Radius, Speed);
    slot_ = Floor->graph_->Crowd->addAgent(&place->Point.x, &steering);
    // An agent that left stays listed until the next think, so rejoining before then must not list
    // it twice.
    if (std::ranges::count(Floor->walkers_, this, &Ref<PathAgent>::Get) == 0) Floor->walkers_.push_back(this);
}

void PathAgent::LeaveCrowd() {
    // This has to come before the slot is cleared, since it resets the crowd's target through that
    // slot.
    Stop();
    velocity_ = {};
    if (IsInCrowd() && Floor) Floor->graph_->Crowd->removeAgent(slot_);
    slot_ = -1;
}

bool PathAgent::WalkTo(Vec3 point) {
    // While it stood, its object may have been put elsewhere.
    if (velocity_ == Vec3()) SetCanMove(canMove_);
    // The crowd would accept a target that no path reaches and walk as near as it could, hence the
    // check. A path that is not empty also means that Nearest finds a place below.
    if (!IsInCrowd() || Floor->FindPath(Owner().Position(), point).empty()) return false;
    destination_ = Floor->Nearest(point);
    return HeadFor(point);
}

void PathAgent::Stop() {
    destination_.reset();
    sidestep_.reset();
    secondsHeldUp_ = secondsWaited_ = 0;
    if (IsInCrowd() && Floor) Floor->graph_->Crowd->resetMoveTarget(slot_);
}

float PathAgent::DistanceLeft() const {
    return destination_ ? glm::length((*destination_ - Owner().Position()) * Level) : 0;
}

bool PathAgent::HeadFor(Vec3 point) {
    const auto place = Floor->graph_->Locate(point);
    return place && Floor->graph_->Crowd->requestMoveTarget(slot_, place->Polygon, &place->Point.x);
}

/// Avoidance alone gets stuck behind someone on the corner that it wants to cut. This goes by their open side.
void PathAgent::StepAround(Vec3 blocker) {
    const Vec3 ahead = (blocker - Owner().Position()) * Level;
    if (ahead == Vec3()) return;
    const Vec3 right = glm::normalize(glm::cross(axis::Up, ahead));
    for (const Vec3 side : {right, -right}) {
        // For two agents of radius 0.3 this is 0.69 from the blocker's centre, just over the 0.6
        // at which they touch. The spot counts as open if the nearest walkable place is within
        // 0.15 of it. HeadFor comes last in the test, so a rejected side leaves the target alone.
        const Vec3 beside = blocker + side * 2.3f * Radius;
        const auto open = Floor->Nearest(beside);
        if (open && glm::length((*open - beside) * Level) < 0.5f * Radius && HeadFor(*open)) {
            sidestep_ = {*open, SidestepSeconds};
            return;
        }
    }
}

bool PathAgent::IsDestinationTaken() const {
    const auto isAtDestination = [&](Vec3 point) {
        return glm::length((point - *destination_) * Level) < 1.8f * Radius;
    };
    return std::ranges::any_of(Floor->walkers_, [&](const PathAgent* other) {
        if (other == this) return false;
        // Of two walkers bound for one place only the farther sees the other as ahead, so they do
        // not wait for each other.
        const bool isAhead = other->IsWalking() && other->DistanceLeft() < DistanceLeft();
        return isAtDestination(other->Owner().Position()) || (isAhead && isAtDestination(*other->destination_));
    });
}

void PathAgent::BeforeCrowdStep() {
    // Waiting applies between one radius and 1.4 from the destination; any closer, the agent walks
    // on. The time waited adds up until Stop clears it.
    isWaitingItsTurn_ = IsWalking() && secondsWaited_ < LongestWait && DistanceLeft() < WaitingDistance &&
                        DistanceLeft() > Radius && IsDestinationTaken();
    dtCrowdAgent& agent = *Floor->graph_->Crowd->getEditableAgent(slot_);
    const Vec3 position = Owner().Position();
    // The height is left out because the agent keeps that of the mesh, while the object stands at
    // the floor's.
    agent.npos[0] = position.x;
    agent.npos[2] = position.z;
    agent.params = Steering(Radius * (secondsHeldUp_ > PatienceSeconds ? 0.2f : 1), Speed);
    if (!IsWalking() || isWaitingItsTurn_) {
        // A standing agent stays in the crowd as an obstacle. If others push it there,
        // AfterCrowdStep ignores the shift and the next step writes the object's position back.
        agent.params.maxSpeed = 0;
        std::fill_n(agent.vel, 3, 0.0f);
    } else if (agent.nneis > 0) {
        // Only in company: avoidance also shies away from walls, which makes a lone walker dawdle.
        agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

void PathAgent::AfterCrowdStep(float seconds) {
    velocity_ = {};
    if (isWaitingItsTurn_) secondsWaited_ += seconds;
    if (!IsWalking() || isWaitingItsTurn_) return;
    const dtCrowdAgent& agent = *Floor->graph_->Crowd->getAgent(slot_);
    const Vec3 before = Owner().Position();
    const Vec3 after{agent.npos[0], Floor->Area.Min.y, agent.npos[2]};
    // Taken from the distance really covered, so a blocked agent shows as slow even while the
    // crowd wants it to move.
    velocity_ = (after - before) / seconds;
    Owner().SetPosition(after);

    const float wantedSpeed = std::hypot(agent.dvel[0], agent.dvel[2]);
    const bool isHeldUp = agent.nneis > 0 && glm::length(velocity_) < HeldUpBelowPace * wantedSpeed;
    secondsHeldUp_ = std::clamp(secondsHeldUp_ + (isHeldUp ? seconds : -seconds), 0.0f, 2 * PatienceSeconds);
    // Jumping to 5 s keeps the agent narrow until it has moved freely for 2.5 s; otherwise the
    // first free frame would restore its full radius in mid-squeeze.
    if (isHeldUp && secondsHeldUp_ > PatienceSeconds) secondsHeldUp_ = 2 * PatienceSeconds;
    if (sidestep_) {
        sidestep_->SecondsLeft -= seconds;
        if (sidestep_->SecondsLeft <= 0 || glm::distance(after, sidestep_->Point) < Radius) {
            sidestep_.reset();
            // The sidestep replaced the crowd's target but not destination_, so the walk resumes
            // from there.
            HeadFor(*destination_);
        }
    } else if (isHeldUp && secondsHeldUp_ > HesitationSeconds) {
        // Detour sorts neighbours by distance, so the first is the closest; being held up implies
        // that there is one.
        const float* blocker = Floor->graph_->Crowd->getAgent(agent.neis[0].idx)->npos;
        StepAround({blocker[0], after.y, blocker[2]});
    }
    if (!isHeldUp) TurnTowards(Owner(), {agent.vel[0], 0, agent.vel[2]}, TurnSpeed * std::max(Speed, 1.0f) * seconds);
}

bool TurnTowards(Object& object, Vec3 direction, float mostDegrees) {
    if (direction.x == 0 && direction.z == 0) return true;
    const Vec3 forward = object.Forward();
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    const float turn = DeltaAngle(heading, glm::degrees(std::atan2(direction.x, direction.z)));
    object.SetRotation(Euler(0, heading + std::clamp(turn, -mostDegrees, mostDegrees), 0));
    // The unclamped turn is compared, so the call that completes it already returns true: 20
    // degrees at 7 a call goes 7, 7, 6, and the third call reports success.
    return std::abs(turn) <= mostDegrees;
}

}  // namespace engine
