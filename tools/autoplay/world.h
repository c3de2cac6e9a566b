#pragma once

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/type_name.h"
#include "game/kitchen/item_type.h"
#include "game/orders/food_menu.h"
#include "game/player/grab.h"

namespace game {
class BurgerToServe;
class ContainerItem;
class DeliveryPackage;
}  // namespace game

/// What a player can tell by looking round the restaurant.
namespace autoplay {

using namespace game;

/// The first T in play that passes the test, or null.
template <class T>
T* FindIf(const std::function<bool(const T&)>& test) {
    for (T* each : scene::FindAll<T>(Inactive::Skip)) {
        if (test(*each)) return each;
    }
    return nullptr;
}

/// A T that the scene is known to have.
template <class T>
T& The(const std::function<bool(const T&)>& test = [](const T&) { return true; }) {
    T* found = FindIf<T>(test);
    if (!found) throw std::logic_error("The scene lacks a " + TypeName(typeid(T)));
    return *found;
}

Object& Place(std::string_view path);

/// Null for a kind that has no bin.
ContainerItem* BinOf(ItemType kind);
int RoomIn(const ContainerItem& bin);
/// Units in the bin and in packages.
int StockOf(ItemType kind);
bool HasFreeShelf();
bool IsDeliveryOnItsWay();

/// The paid order held against its tray.
struct Tray {
    FoodMenus Missing;
    std::vector<Base_Grab*> Wrong;

    static Tray Look();
    /// The missing menu that is served in that kind of item, or null.
    const FoodMenu* MissingIn(ItemType container) const;
};

bool IsRaw(const Base_Grab& item);
bool IsOvercooked(const Base_Grab& item);
/// Whether adding to it can still make it that menu.
bool CanBecome(const Base_Grab& item, const FoodMenu& menu);
bool IsReadyAs(const Base_Grab& item, const FoodMenu& menu);
/// The first of the menu's ingredients that the burger lacks, or None.
ItemType NextIngredient(const BurgerToServe& burger, const FoodMenu& menu);
/// What its bin would take back.
bool IsUnused(const Base_Grab& item);

}  // namespace autoplay
