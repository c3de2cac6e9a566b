/*
 * Runs the physics step over the registered colliders and decides which of them Bullet moves. Each
 * collider has a proxy that caches its shape, bounds and pose version, and Measure refreshes it
 * when the object's version differs. Solids go to Dynamics as obstacles, or together as one body
 * if their object has a running RigidBody that is not kinematic.
 */
#include "engine/physics/physics_system.h"

#include "engine/scene/time.h"

namespace engine {

void PhysicsSystem::Step() {
    // Brings obstacles moved by code up to date before BeginStep, which may find bodies that they
    // have woken.
    for (ColliderProxy* proxy : proxies_) Follow(*proxy);

    // Triggers look after every slice, so that nothing fast skips a thin one.
    const int slices = dynamics_.BeginStep();
    for (int i = 0; i < slices; ++i) {
        dynamics_.Advance(time::PhysicsStep / float(slices));
        for (ColliderProxy* proxy : proxies_) {
            // Advance has moved these objects, so their proxies must catch up before the triggers
            // look.
            if (proxy->IsDynamic) Follow(*proxy);
        }
        contacts_.FindMeetings(proxies_);
        contacts_.NoteCollisions(dynamics_.Collisions());
    }
    // With all bodies asleep the loop never runs, yet code may still have moved colliders into
    // triggers.
    if (slices == 0) contacts_.FindMeetings(proxies_);
    contacts_.Report();
}

void PhysicsSystem::Add(Collider& collider) {
    ColliderProxy& proxy = ColliderProxy::Of(collider);
    proxy = {.Owner = &collider.Owner(),
             .Layer = collider.Owner().GetLayer(),
             .IsTrigger = collider.IsTrigger(),
             .Collider = &collider,
             .Serial = nextSerial_++};
    proxies_.push_back(&proxy);
    Measure(proxy);
    if (!proxy.IsTrigger) Regroup(collider.Owner());
}

void PhysicsSystem::Remove(Collider& collider) {
    ColliderProxy& proxy = ColliderProxy::Of(collider);
    std::erase(proxies_, &proxy);
    contacts_.Forget(proxy);
    // Marks the proxy as gone, so that Regroup below passes over it although the component is
    // still on the object.
    proxy.Collider = nullptr;
    if (proxy.IsTrigger) return;
    dynamics_.RemoveObstacle(proxy);
    Regroup(collider.Owner());
}

void PhysicsSystem::Measure(ColliderProxy& proxy) {
    proxy.PoseVersion = proxy.Owner->PoseVersion();
    proxy.Shape = proxy.Collider->WorldShape();
    proxy.Bounds = proxy.Shape.WorldBounds();
    proxy.HasMoved = true;
    // Dynamic solids are left out: Bullet moves those itself, as parts of a body.
    if (!proxy.IsTrigger && !proxy.IsDynamic) dynamics_.PlaceObstacle(proxy);
}

void PhysicsSystem::Regroup(Object& object) {
    RigidBody* body = object.Get<RigidBody>();
    const bool hasBody = body && body->IsRunning();
    const bool isDynamic = hasBody && !body->IsKinematic();

    std::vector<ColliderProxy*> solids;
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider) continue;
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        if (!proxy.Collider || proxy.IsTrigger) continue;
        proxy.IsVisitor = hasBody || dynamic_cast<const CharacterMover*>(collider);
        proxy.IsDynamic = isDynamic;
        Measure(proxy);
        if (!isDynamic) continue;
        // The solid may have been an obstacle until now, and would otherwise collide with its own
        // body.
        dynamics_.RemoveObstacle(proxy);
        solids.push_back(&proxy);
    }
    if (isDynamic) {
        dynamics_.SetBody(*body, std::move(solids));
    } else if (body) {
        dynamics_.RemoveBody(*body);
    }
}

}  // namespace engine
