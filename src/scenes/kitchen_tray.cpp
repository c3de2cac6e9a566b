/*
 * Builds the pooled tray on which an order is served, with four slots that each take a burger,
 * fries, a cup or a cone.
 */
#include "game/kitchen/food_tray.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"
#include "scenes/kitchen.h"

namespace scenes {
namespace {

constexpr int SlotCount = 4;

Serve_DropOff& AddTraySlot(Object& node) {
    // The tray faces the customer, and what is on it the player.
    Object& pose = node.AddChild("Pose");
    pose.SetLocalRotation(Euler(0, 180, 0));
    auto& slot = node.Add<Serve_DropOff>();
    slot.List_AcceptedItems = {ItemType::BurgerToServe, ItemType::FriesBox, ItemType::Cup, ItemType::Ice_Cream_Cone};
    // A burger is served in its box, so the slot shows the ghost of the box and not one named
    // after BurgerToServe.
    slot.Hologram_BurgerToServe = AddPreview(pose, Name(ItemType::Packaging_Burger_Box));
    slot.Hologram_FriesBox = AddPreview(pose, Name(ItemType::FriesBox));
    slot.Hologram_Cup = AddPreview(pose, Name(ItemType::Cup));
    slot.Hologram_IceCream_Cone = AddPreview(pose, Name(ItemType::Ice_Cream_Cone));
    slot.Hologram_IceCream_Cone_Swirl = AddSwirlPreview(*slot.Hologram_IceCream_Cone);
    slot.PlacementHighlight = node.Find("PlacementHighlight");
    return slot;
}

void BuildTray(Object& object) {
    auto& tray = AddItem<FoodTray>(object, ItemType::FoodTray);
    // It is the customer's to carry.
    tray.StartEnabled = false;
    // The nodes count from 1 and the list from 0: "Slot1" becomes entry 0 and "Slot4" entry 3. The
    // model must have all four.
    for (int i = 1; i <= SlotCount; ++i) {
        tray.List_ServeDropOffs.push_back(AddTraySlot(object.Find(fmt::format("Slot{}", i))));
    }
}

}  // namespace

void AddTrays(const GameScene& scene) { scene.AddPool(Name(ItemType::FoodTray), BuildTray, 2); }

}  // namespace scenes
