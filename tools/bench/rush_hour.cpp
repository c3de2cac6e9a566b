/*
 * Brings the game to a busy, repeatable kind of moment for measuring. LaunchBusyDay comes first,
 * and PlayUntilRushHour then waits for a full line, lets the planner play until an order is paid,
 * starts the cooking and places the player at the view.
 */
#include "bench/rush_hour.h"

#include "autoplay/planner.h"
#include "game/core/game_manager.h"
#include "game/core/saves.h"
#include "game/customers/customers_manager.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/orders/orders_manager.h"
#include "scenes/launch.h"

namespace bench {
namespace {

using namespace autoplay;

constexpr int Day = 5;
constexpr std::size_t Customers = 5;

void StartCooking(Body& body) {
    for (const ItemType food : {ItemType::Beef_Patty, ItemType::Beef_Patty, ItemType::Bacon, ItemType::Buns}) {
        body.Use(*BinOf(food));
        body.PutDownOn(The<Grill_Cooking_Surface>().Owner());
    }
    // The order matters: the basket is picked up, filled at the bin and only then set into the
    // fryer.
    body.Use(The<FriesBasket>());
    body.Use(*BinOf(ItemType::FrozenFries));
    body.Use(The<FriesBasket_DropOff_InFryer>());
    if (!The<FriesBasket_DropOff_InFryer>().GetIsOccupied()) throw Fumble("the basket is not in the fryer");
}

void TakeView(Body& body, const Object& view) {
    const Vec3 eye = view.Position();
    // Only x and z come from the view; the height stays that of the player's feet, so the player
    // remains on the ground.
    GameManager::instance->TeleportPlayerToPositionAndRotation({eye.x, Feet().y, eye.z}, NoRotation);
    body.SetCrouching(false);
    body.LookAt(eye + view.Forward());
}

}  // namespace

void LaunchBusyDay() {
    scenes::Launch({.Scene = "Game"});
    Saves().Save(Key_CurrentDay, Day);
}

void PlayUntilRushHour(Hands& hands) {
    const auto isLineFull = [] { return CustomersManager::instance->Queue_CustomersInWaitingLine.size() == Customers; };
    hands.WaitFor("five customers", isLineFull, 120);

    Body body(hands);
    Skills skills(hands, body);
    Planner planner(hands, body, skills, {});
    while (!OrdersManager::instance->OrderIsPending) planner.Next().Do();
    // The order becomes pending while the player is still at the register, which has to let go
    // before the body can cook.
    skills.LeaveRegister();
    StartCooking(body);
    TakeView(body, Place("Views/Widest"));
}

}  // namespace bench
