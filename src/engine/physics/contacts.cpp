/*
 * Remembers which pairs of colliders touch and turns changes in them into calls on their
 * components. FindMeetings and NoteCollisions compare the present with the remembered pairs and
 * queue notices. Report then adds a stay for each standing meeting and delivers the queue in
 * order. Deliver tests both colliders again, since an earlier hook may have switched one off.
 */
#include "engine/physics/contacts.h"

namespace engine {
namespace {

bool Meet(const ColliderProxy& a, const ColliderProxy& b) {
    return Overlap(a.Bounds, b.Bounds) && a.Owner != b.Owner && Overlap(a.Shape, b.Shape);
}

void Tell(Collider& receiver, void (Component::*hook)(Collider&), Collider& other) {
    const auto& components = receiver.Owner().Components();
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components.size() && other.IsAlive(); ++i) {
        // Tested at each turn, because the hook before may have disabled this component.
        if (components[i]->IsRunning()) (*components[i].*hook)(other);
    }
}

}  // namespace

void Contacts::FindMeetings(std::span<ColliderProxy* const> proxies) {
    // Exits are sought before the loop below clears HasMoved, on which they depend.
    std::erase_if(meetings_, [this](Pair pair) {
        const bool hasEnded = (pair.first->HasMoved || pair.second->HasMoved) && !Meet(*pair.first, *pair.second);
        if (hasEnded) Queue(&Component::OnTriggerExit, pair);
        return hasEnded;
    });

    for (ColliderProxy* moved : proxies) {
        // The exchange stands first so that the flag is cleared even for colliders that are
        // neither trigger nor visitor.
        if (!std::exchange(moved->HasMoved, false) || !(moved->IsTrigger || moved->IsVisitor)) continue;
        for (const ColliderProxy* other : proxies) {
            if (!(moved->IsTrigger ? other->IsVisitor : other->IsTrigger) || !Meet(*moved, *other)) continue;
            const Pair pair = moved->IsTrigger ? Pair{moved, other} : Pair{other, moved};
            // When both have moved, the pair turns up twice; with the trigger always first, the
            // second finding matches the first.
            if (std::ranges::count(meetings_, pair) > 0) continue;
            meetings_.push_back(pair);
            Queue(&Component::OnTriggerEnter, pair);
        }
    }
}

void Contacts::NoteCollisions(std::span<const Collision> collisions) {
    for (const Collision& each : collisions) {
        if (std::ranges::count(collisions_, Pair{each.First, each.Second}) > 0) continue;
        notices_.push_back({&Component::OnCollisionEnter, each.First->Collider, each.Second->Collider,
                            each.FirstVelocity, each.SecondVelocity});
    }
    // Replacing the whole list drops pairs that have parted, so touch, part, touch reports two
    // enters.
    collisions_.clear();
    for (const Collision& each : collisions) collisions_.emplace_back(each.First, each.Second);
}

void Contacts::Forget(const ColliderProxy& proxy) {
    // Pairs hold plain pointers, so they must go before the proxy does. Nothing is queued for
    // them.
    const auto involves = [&](Pair pair) { return pair.first == &proxy || pair.second == &proxy; };
    std::erase_if(meetings_, involves);
    std::erase_if(collisions_, involves);
}

void Contacts::Report() {
    // Stays join the queue last, so a new meeting reports its enter before its first stay.
    for (const Pair& pair : meetings_) Queue(&Component::OnTriggerStay, pair);
    for (const Notice& notice : notices_) Deliver(notice);
    notices_.clear();
}

void Contacts::Queue(Hook hook, Pair pair) { notices_.push_back({hook, pair.first->Collider, pair.second->Collider}); }

void Contacts::Deliver(const Notice& notice) {
    Collider* first = notice.First;
    Collider* second = notice.Second;
    if (!first || !second || !first->IsRunning() || !second->IsRunning()) return;

    const auto showArrival = [&](const Collider& collider, const Vec3* velocity) {
        if (notice.Call != &Component::OnCollisionEnter) return;
        if (RigidBody* body = collider.Body()) body->arrival_ = velocity;
    };
    showArrival(*first, &notice.FirstVelocity);
    showArrival(*second, &notice.SecondVelocity);
    Tell(*first, notice.Call, *second);
    Tell(*second, notice.Call, *first);
    // The bodies point into the notice, so the pointers are cleared before it goes away.
    showArrival(*first, nullptr);
    showArrival(*second, nullptr);
}

}  // namespace engine
