#pragma once

#include <map>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/core/pool_manager.h"
#include "game/kitchen/container_item.h"
#include "game/management/delivery_package.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/player_movement.h"
#include "support/game_test.h"

/// A day in the real restaurant, with short ways to its stock.
class RestaurantTest : public GameTest {
protected:
    void Use(std::string_view path) { body.Use(Find(path).Require<game::Base_InteractiveItem>()); }

    static game::ContainerItem& Bin(game::ItemType kind) {
        return Find("Bin_" + game::Name(kind)).Require<game::ContainerItem>();
    }

    static game::DeliveryPackage& HoldPackage(game::ItemType kind) {
        auto& package = game::PoolManager::instance->SpawnFromPool("DeliveryPackage")->Require<game::DeliveryPackage>();
        package.InitializePackage(*game::ListAllShopItems::Load().Find(kind));
        package.OnGrab();
        return package;
    }

    static std::vector<game::DeliveryPackage*> Packages() {
        return engine::scene::FindAll<game::DeliveryPackage>(engine::Inactive::Skip);
    }

    /// Put into the hand by code: a fresh one of that kind, or else the restaurant's own (a package holds cups).
    game::Base_Grab& Hold(game::ItemType kind);
    /// Puts it back into the place it was taken from, a pooled one away, and the restaurant's own where it stood.
    void Release(game::Base_Grab& item);

private:
    /// Where the restaurant's own things stood before they were held.
    std::map<const game::Base_Grab*, std::pair<engine::Vec3, engine::Quat>> stoodAt_;
};
