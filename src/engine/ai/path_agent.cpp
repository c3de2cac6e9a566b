#include "engine/ai/path_agent.h"

#include "engine/ai/nav_graph.h"

namespace engine {
namespace {

/// Someone held up for this long starts to squeeze past, so that no two can block a doorway for good.
constexpr float PatienceSeconds = 2.5f;
constexpr float HeldUpBelowPace = 0.25f;

dtCrowdAgentParams Steering(float radius, float speed) {
    dtCrowdAgentParams steering{};
    steering.radius = radius;
    steering.height = 1.7f;
    steering.maxSpeed = speed;
    steering.maxAcceleration = 5 * speed * std::max(speed, 1.0f);
    steering.collisionQueryRange = 2;
    steering.pathOptimizationRange = 8;
    steering.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    return steering;
}

}  // namespace

void PathAgent::SetCanMove(bool canMove) {
    canMove_ = canMove;
    LeaveCrowd();
    if (canMove) JoinCrowd();
}

void PathAgent::JoinCrowd() {
    if (!Floor || !Floor->graph_) return;
    const auto place = Floor->graph_->Locate(Owner().Position());
    if (!place) return;
    const dtCrowdAgentParams steering = Steering(Radius, Speed);
    slot_ = Floor->graph_->Crowd->addAgent(&place->Point.x, &steering);
    if (std::ranges::count(Floor->walkers_, this, &Ref<PathAgent>::Get) == 0) Floor->walkers_.push_back(this);
}

void PathAgent::LeaveCrowd() {
    Stop();
    velocity_ = {};
    if (IsInCrowd() && Floor) Floor->graph_->Crowd->removeAgent(slot_);
    slot_ = -1;
}

bool PathAgent::WalkTo(Vec3 point) {
    if (!IsInCrowd() || Floor->FindPath(Owner().Position(), point).empty()) return false;
    const auto place = Floor->graph_->Locate(point);
    destination_ = place->Point;
    return Floor->graph_->Crowd->requestMoveTarget(slot_, place->Polygon, &place->Point.x);
}

void PathAgent::Stop() {
    destination_.reset();
    secondsHeldUp_ = 0;
    if (IsInCrowd() && Floor) Floor->graph_->Crowd->resetMoveTarget(slot_);
}

float PathAgent::DistanceLeft() const {
    return destination_ ? glm::length((*destination_ - Owner().Position()) * Vec3(1, 0, 1)) : 0;
}

void PathAgent::BeforeCrowdStep() {
    dtCrowdAgent& agent = *Floor->graph_->Crowd->getEditableAgent(slot_);
    const Vec3 position = Owner().Position();
    agent.npos[0] = position.x;
    agent.npos[2] = position.z;
    agent.params = Steering(Radius * (secondsHeldUp_ > PatienceSeconds ? 0.2f : 1), Speed);
    if (!IsWalking()) {
        std::fill_n(agent.vel, 3, 0.0f);
    } else if (agent.nneis > 0) {
        // Only in company: avoidance also shies away from walls, which makes a lone walker dawdle.
        agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

void PathAgent::AfterCrowdStep(float seconds) {
    velocity_ = {};
    if (!IsWalking()) return;
    const dtCrowdAgent& agent = *Floor->graph_->Crowd->getAgent(slot_);
    const Vec3 before = Owner().Position();
    const Vec3 after{agent.npos[0], Floor->Area.Min.y, agent.npos[2]};
    velocity_ = (after - before) / seconds;
    Owner().SetPosition(after);

    const bool isHeldUp = agent.nneis > 0 && glm::length(velocity_) < HeldUpBelowPace * Speed;
    secondsHeldUp_ = std::clamp(secondsHeldUp_ + (isHeldUp ? seconds : -seconds), 0.0f, 2 * PatienceSeconds);
    if (isHeldUp && secondsHeldUp_ > PatienceSeconds) secondsHeldUp_ = 2 * PatienceSeconds;
    if (!isHeldUp) TurnTowards(Owner(), {agent.vel[0], 0, agent.vel[2]}, TurnSpeed * std::max(Speed, 1.0f) * seconds);
}

bool TurnTowards(Object& object, Vec3 direction, float mostDegrees) {
    if (direction.x == 0 && direction.z == 0) return true;
    const Vec3 forward = object.Forward();
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    const float turn = DeltaAngle(heading, glm::degrees(std::atan2(direction.x, direction.z)));
    object.SetRotation(Euler(0, heading + std::clamp(turn, -mostDegrees, mostDegrees), 0));
    return std::abs(turn) <= mostDegrees;
}

}  // namespace engine
