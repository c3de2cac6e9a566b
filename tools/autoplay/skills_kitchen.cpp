/*
 * Carries out the work of the kitchen by aiming at or using things in the world and then checking
 * the outcome. What is in the hand is the usual test of success, and a wrong answer throws Fumble.
 * PickUp and HandTo are the base for the rest: Grill and Fry share the wait in TakeWhenCooked,
 * while Pour and FillCone share FillAt.
 */
#include "autoplay/skills.h"
#include "engine/physics/collider.h"
#include "game/kitchen/dressing.h"
#include "game/kitchen/food_tray.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"
#include "game/management/trash.h"
#include "game/orders/orders_manager.h"
#include "game/player/grab_drop_manager.h"

namespace autoplay {

void Skills::PickUp(const Base_InteractiveItem& itemOrBin) {
    body.Use(itemOrBin);
    // The check only sees that something is held, so it proves the pickup only if the hand was
    // empty before.
    if (!Held()) throw Fumble("nothing came into the hand from " + itemOrBin.Owner().Path());
}

void Skills::HandTo(const Base_InteractiveItem& place) {
    body.Use(place);
    if (Held()) throw Fumble(fmt::format("{} did not take the {}", place.Owner().Path(), Name(Held()->ItemType)));
}

void Skills::TakeLastIngredientOff() {
    body.Aim(*DressingBurger_DropOff::instance);
    hands.UseAlternative();
}

void Skills::TakeWhenCooked(const Base_Grab& food, const std::string& sight) {
    body.Aim(food);
    Notice(sight);
    hands.WaitFor(
        Name(food.ItemType) + " to cook", [&] { return !IsRaw(food); }, 5);
    // The aim was taken before the wait, so the food can be lifted the moment it is cooked. If
    // that misses, PickUp aims anew.
    hands.Use();
    if (Held() != &food) PickUp(food);
}

void Skills::Grill() {
    // Taken before the food leaves the hand, since Held no longer leads to it afterwards.
    const Base_Grab& food = *Held();
    body.PutDownOn(The<Grill_Cooking_Surface>().Owner());
    TakeWhenCooked(food, "grilling_" + Name(food.ItemType));
}

void Skills::Fry() {
    const Base_Grab& basket = *Held();
    HandTo(The<FriesBasket_DropOff_InFryer>());
    TakeWhenCooked(basket, "frying");
}

void Skills::FillAt(const Base_InteractiveItem& slot, const Base_InteractiveItem& trigger, const std::string& sight) {
    const Base_Grab& vessel = *Held();
    HandTo(slot);
    body.Use(trigger);
    // A vessel is disabled while it is being filled and enabled again at the end. One that is
    // still enabled right after the trigger was used is not being filled, and the wait below would
    // end at once as if it were full.
    if (vessel.isEnabled) throw Fumble("nothing pours from " + trigger.Owner().Path());
    body.LookAt(vessel.Owner().Position());
    Notice(sight);
    hands.WaitFor("the pouring to end", [&] { return vessel.isEnabled; });
    PickUp(vessel);
}

void Skills::Pour(ItemType drinkOrIce) {
    // Ice is looked up like a drink, so one search serves both, and the button leads to the slot
    // that belongs to it.
    const auto& button = The<SodaDispenser_Button>(
        [=](const SodaDispenser_Button& each) { return each.SodaDispenser_DrinkType->DrinkType == drinkOrIce; });
    FillAt(*button.SodaDispenser_DrinkType->Current_Cup_DropOff, button, "pouring_" + Name(drinkOrIce));
}

void Skills::FillCone(ItemType flavour) {
    const auto& tap =
        The<IceCream_Machine_Flavor>([=](const auto& each) { return each.IceCreamFlavorType == flavour; });
    FillAt(*tap.Current_IceCream_Cone_DropOff, *tap.Current_IceCream_Lever, "pouring_" + Name(flavour));
}

void Skills::Serve() {
    // The name is needed after the item has left the hand, so it is read first.
    const std::string kind = Name(Held()->ItemType);
    for (const Serve_DropOff* slot : OrdersManager::instance->CurrentFoodTray->Require<FoodTray>().List_ServeDropOffs) {
        if (slot->GetIsOccupied() || !body.CanReach(*slot)) continue;
        HandTo(*slot);
        ++Deeds["served " + kind];
        return Notice("served_" + kind);
    }
    throw Fumble("no place on the tray is free and within reach");
}

void Skills::ThrowAway() {
    const auto distance = [](const TrashCan* can) { return glm::distance(can->Owner().Position(), Feet()); };
    // At least one can must exist, because the nearest is taken without a check.
    const TrashCan& can = *std::ranges::min(scene::FindAll<TrashCan>(), {}, distance);
    // A basket is only emptied.
    Held<FriesBasket>() ? body.Use(can) : HandTo(can);
    ++Deeds["threw away"];
}

void Skills::PutDown(Vec3 place) {
    if (body.TryPutDownAt(place)) return;
    // With no room at the place itself, the other surfaces are tried from the nearest outwards.
    // The grill is left out, so that nothing ends up cooking by accident.
    std::vector<Collider*> tops = scene::FindAll<Collider>(Inactive::Skip);
    std::erase_if(tops, [](const Collider* each) {
        return each->Owner().Tag != tags::Surface || each->Owner().Get<Grill_Cooking_Surface>();
    });
    std::ranges::stable_sort(tops, {},
                             [=](Collider* top) { return glm::distance(top->WorldBounds().Center(), place); });
    for (const Collider* top : tops) {
        if (body.TryPutDownOn(top->Owner())) return;
    }
    throw Fumble("there is nowhere to put it down");
}

}  // namespace autoplay
