/*
 * Builds each pool's objects ahead of time, then lends them out and parks them again. An object
 * stays in its pool's Members while it is lent; only its place in the queue and its IsInUse mark
 * change. SpawnFromPool sets the mark and ReparentToPools clears it, so in a Growing pool an
 * object that is never parked is never lent again.
 */
#include "game/core/pool_manager.h"

#include "engine/animation/tween.h"
#include "engine/storage/assets.h"
#include "game/player/grab.h"

namespace game {
namespace {

constexpr Vec3 ParkingPlace{0, -5, 0};

// A null member counts as free, which lets SpawnFromPool find it and drop it.
bool IsInUse(const Object* member) { return member && member->Require<Pooled>().IsInUse; }

}  // namespace

void PoolManager::OnStart() {
    for (Pool& pool : pools) {
        if (!pool.parent) pool.parent = Owner().AddChild(pool.tag + " pool");
        // The ring points into the pools vector, so pools must not be added or removed after this.
        const auto [entry, isNew] = poolDictionary.try_emplace(pool.tag, Ring{&pool});
        if (!isNew) throw LoadError("Two pools have the tag \"" + pool.tag + "\"");
        for (int i = 0; i < pool.size; ++i) entry->second.Members.push_back(MakeMember(pool));
    }
}

Object& PoolManager::MakeMember(const Pool& pool) {
    const auto build = [&](Object& member) {
        member.SetPosition(ParkingPlace);
        member.Add<Pooled>().Tag = pool.tag;
        pool.templateObject(member);
    };
    // Made at the root, where it is active, so that its start hooks have run before anyone is handed it.
    Object& member = Instantiate(build, pool.tag);
    member.SetActive(false);
    member.SetParent(pool.parent, false);
    return member;
}

Object* PoolManager::SpawnFromPool(std::string_view tag, Vec3 position, const Quat& rotation) {
    const auto entry = poolDictionary.find(tag);
    if (entry == poolDictionary.end()) {
        log::Warning("Pool with tag {} doesnt exist.", tag);
        return nullptr;
    }
    auto& [pool, members] = entry->second;
    // A ring takes the front member: A, B, C becomes B, C, A. A Growing pool takes the first free
    // one, and a new member is made when there is none, or when a ring is empty.
    auto next = pool->policy == Policy::Ring ? members.begin() : std::ranges::find_if_not(members, IsInUse);
    if (next == members.end()) next = members.insert(next, MakeMember(*pool));

    Object* object = *next;
    // Taken out before the null check, so a null entry fails one request and is then gone for
    // good.
    members.erase(next);
    if (!object) {
        log::Warning("Object spawn is NULL {}", tag);
        return nullptr;
    }
    members.push_back(object);

    object->Require<Pooled>().IsInUse = true;
    object->SetPose(position, rotation);
    object->SetActive(true);
    if (auto* item = object->Get<Base_Grab>()) {
        item->SetPoolTagName(pool->tag);
        item->ResetAll();
    }
    return object;
}

bool PoolManager::AnyInUse(std::string_view tag, const std::function<bool(const Object&)>& test) const {
    const auto entry = poolDictionary.find(tag);
    if (entry == poolDictionary.end()) return false;
    return std::ranges::any_of(entry->second.Members,
                               [&](const Object* member) { return IsInUse(member) && test(*member); });
}

void PoolManager::ReparentToPools(std::string_view tagToCheck, Object& object) {
    const auto entry = poolDictionary.find(tagToCheck);
    if (entry == poolDictionary.end()) {
        log::Error("Can't ReparentToPools() {}, Pool NOT FOUND! tagToCheck = {}", object.Name, tagToCheck);
        return;
    }
    // Cleared before the loop, which skips whatever is not in use. That way something already
    // parked along with another passenger is not parked twice.
    if (auto* self = object.Get<Pooled>()) self->IsInUse = false;
    // Passengers leave first. Otherwise they would be switched off and carried away inside this
    // object while still marked as in use.
    for (Pooled* passenger : object.GetAllBelow<Pooled>()) {
        if (passenger->IsInUse) ReparentToPools(passenger->Tag, passenger->Owner());
    }

    // A tween still running could move or scale the object after it has been parked.
    tween::StopAll(object);
    object.SetActive(false);
    object.SetParent(entry->second.Of->parent, false);
    object.SetPosition(ParkingPlace);
    if (auto* item = object.Get<Base_Grab>()) item->ResetAll();
}

}  // namespace game
