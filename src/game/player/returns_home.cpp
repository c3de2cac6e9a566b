/*
 * Brings a loose tool home by two clocks: the time it has spent astray, and the time since it last
 * moved faster than FlyingSpeed. OnFrame updates both and calls GoHome once either passes its
 * limit. OnStart must have stored the pose first.
 */
#include "game/player/returns_home.h"

#include "engine/render/particles.h"
#include "game/player/drop_off.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

constexpr float Patience = 3;
constexpr float PatienceAfterThrow = 20;
constexpr float FlyingSpeed = 1;

}  // namespace

void ReturnsHome::OnStart() {
    tool = Owner().Require<Base_Grab>();
    puff = Object::Create("Puff").Add<ParticleEffect>("poof");
    homePosition = Owner().Position();
    homeRotation = Owner().Rotation();
}

void ReturnsHome::OnFrame() {
    secondsAstray = IsAstray() ? secondsAstray + time::Delta() : 0;
    if (tool->Rigidbody->IsKinematic()) {
        // An empty optional compares as less than any number, so it cannot pass the limit below.
        secondsSinceThrow.reset();
    } else if (glm::length(tool->Rigidbody->Velocity()) > FlyingSpeed) {
        secondsSinceThrow = 0;
    } else if (secondsSinceThrow) {
        *secondsSinceThrow += time::Delta();
    }
    if (secondsAstray > Patience || secondsSinceThrow > PatienceAfterThrow) GoHome();
}

bool ReturnsHome::IsAstray() const {
    if (tool->Rigidbody->IsKinematic()) return false;
    const Bounds box = tool->CollisionCollider->WorldBounds();
    // Within the reach of a bin, the bin is what gets aimed at.
    Collider* found[1];
    if (!physics::OverlapSphere(box.Center(), 0.001f, found, {Layer::Interactive}).empty() && !Held()) return true;
    // Looks 0.35 below the underside of the box; finding nothing, as in mid-air, counts as astray
    // too.
    const auto ground =
        physics::Raycast({box.Center(), axis::Down}, box.Extents().y + 0.35f, {Layer::Default}, Triggers::Ignore);
    return !ground || ground->Collider->Owner().Tag != tags::Surface;
}

void ReturnsHome::GoHome() {
    puff->Owner().SetPosition(Owner().Position());
    puff->Play();
    // Takes the tool out of physics before it is moved, which also resets both clocks on the next
    // frame.
    tool->Rigidbody->SetKinematic(true);
    Owner().SetPose(homePosition, homeRotation);
    if (Slot) Slot->PlaceItem(*tool);
}

}  // namespace game
