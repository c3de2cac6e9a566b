#include "game/player/returns_home.h"

#include "engine/physics/physics.h"
#include "game/player/drop_off.h"
#include "game/player/grab.h"

namespace game {
namespace {

constexpr float Patience = 3;

}  // namespace

void ReturnsHome::OnStart() {
    tool = Owner().Require<Base_Grab>();
    homePosition = Owner().Position();
    homeRotation = Owner().Rotation();
}

void ReturnsHome::OnFrame() {
    secondsAstray = IsAstray() ? secondsAstray + time::Delta() : 0;
    if (secondsAstray > Patience) GoHome();
}

bool ReturnsHome::IsAstray() const {
    if (tool->Rigidbody->IsKinematic()) return false;
    const Ray down{tool->CollisionCollider->WorldBounds().Center(), axis::Down};
    const auto ground = physics::Raycast(down, 0.4f, {Layer::Default}, Triggers::Ignore);
    return !ground || ground->Collider->Owner().Tag != tags::Surface;
}

void ReturnsHome::GoHome() {
    tool->Rigidbody->SetKinematic(true);
    Owner().SetPose(homePosition, homeRotation);
    if (Slot) Slot->PlaceItem(*tool);
}

}  // namespace game
