#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"
#include "engine/scene/system.h"

namespace engine {

/// Keeps the running colliders, in the order they were enabled, and runs the physics step.
class PhysicsSystem : public System<PhysicsSystem> {
public:
    /// Moves the bodies by time::PhysicsStep and reports the contacts.
    void Step();
    /// Shows the bodies this fraction of the way from the step before the last to the last.
    void Interpolate(float fraction) { dynamics_.Interpolate(fraction); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Reads the collider's shape and pose afresh.
    void Measure(ColliderProxy& proxy);
    /// Sorts an object's solids into a moving body or into obstacles, after a change to them or to its RigidBody.
    void Regroup(Object& object);

    /// Calls visit(const ColliderProxy&) for the matching colliders whose bounds now meet `region`.
    template <class Visitor>
    void ForEachNear(const Bounds& region, LayerMask layers, Triggers triggers, Visitor&& visit) {
        for (ColliderProxy* proxy : proxies_) {
            if (!layers.Has(proxy->Layer) || (proxy->IsTrigger && triggers == Triggers::Ignore)) continue;
            Follow(*proxy);
            if (Overlap(proxy->Bounds, region)) visit(*proxy);
        }
    }

private:
    void Follow(ColliderProxy& proxy) {
        if (proxy.PoseVersion != proxy.Owner->PoseVersion()) Measure(proxy);
    }

    std::vector<ColliderProxy*> proxies_;
    unsigned nextSerial_ = 0;
    Contacts contacts_;
    Dynamics dynamics_;
};

}  // namespace engine
