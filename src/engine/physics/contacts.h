#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider_proxy.h"

namespace engine {

/// Two solids that touch, with the velocities they had just before.
struct Collision {
    const ColliderProxy* First;
    const ColliderProxy* Second;
    Vec3 FirstVelocity;
    Vec3 SecondVelocity;
};

/// Who touches whom. What begins or ends during a step is queued and reported after it, when callbacks are free to
/// change anything.
class Contacts {
public:
    /// Updates the meetings of triggers with visitors, looking only at colliders that have moved.
    void FindMeetings(std::span<ColliderProxy* const> proxies);
    /// Takes all the collisions there are now.
    void NoteCollisions(std::span<const Collision> collisions);
    void Forget(const ColliderProxy& proxy);
    void Report();

private:
    using Hook = void (Component::*)(Collider&);
    using Pair = std::pair<const ColliderProxy*, const ColliderProxy*>;

    struct Notice {
        Hook Call;
        Ref<Collider> First, Second;
        Vec3 FirstVelocity{}, SecondVelocity{};
    };

    void Queue(Hook hook, Pair pair);
    static void Deliver(const Notice& notice);

    /// The trigger first.
    std::vector<Pair> meetings_;
    std::vector<Pair> collisions_;
    std::vector<Notice> notices_;
};

}  // namespace engine
