/*
 * Puts items straight into the player's hand and takes them out again, with no walking or aiming.
 * Hold notes where the item stood and then grabs it. Release tries the item's drop-off first, then
 * its pool, and uses the noted place last.
 */
#include "support/restaurant_test.h"

using namespace game;

Base_Grab& RestaurantTest::Hold(ItemType kind) {
    if (kind == ItemType::DeliveryPackage) return HoldPackage(ItemType::Cup);
    PoolManager& pools = *PoolManager::instance;
    Base_Grab* item = nullptr;
    if (pools.HasPool(Name(kind))) {
        item = &pools.SpawnFromPool(Name(kind))->Require<Base_Grab>();
    } else {
        // There is no early end, so of several active ones the last found is held.
        for (Base_Grab* each : engine::scene::FindAll<Base_Grab>(engine::Inactive::Skip)) {
            if (each->ItemType == kind) item = each;
        }
    }
    if (!item) throw std::runtime_error("nothing to hold of the kind " + Name(kind));
    // Noted before the grab, since Release needs the place the item had until then.
    stoodAt_[item] = {item->Owner().Position(), item->Owner().Rotation()};
    item->OnGrab();
    return *item;
}

void RestaurantTest::Release(Base_Grab& item) {
    const auto [position, rotation] = stoodAt_[&item];
    if (Base_DropOff* from = item.CurrentDropOffThisItemIsIn) {
        from->OnInteract();
    } else if (PoolManager::instance->HasPool(item.GetPoolTagName())) {
        GrabDropManager::instance->DropInContainer();
        PoolManager::instance->ReparentToPools(item.GetPoolTagName(), item.Owner());
    } else {
        GrabDropManager::instance->DropOnSurface(position, rotation);
    }
}
