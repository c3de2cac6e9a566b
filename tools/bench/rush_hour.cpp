#include "bench/rush_hour.h"

#include "autoplay/body.h"
#include "engine/scene/scenes.h"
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

template <class T>
T& The() {
    return *scene::FindAll<T>(Inactive::Skip).at(0);
}

const ContainerItem& BinOf(ItemType kind) { return scene::TryFind("Bin_" + Name(kind))->Require<ContainerItem>(); }

void StartCooking(Body& body) {
    for (const ItemType food : {ItemType::Beef_Patty, ItemType::Beef_Patty, ItemType::Bacon, ItemType::Buns}) {
        body.Use(BinOf(food));
        body.PutDownOn(The<Grill_Cooking_Surface>().Owner());
    }
    body.Use(The<FriesBasket>());
    body.Use(BinOf(ItemType::FrozenFries));
    body.Use(The<FriesBasket_DropOff_InFryer>());
    if (!The<FriesBasket_DropOff_InFryer>().GetIsOccupied()) throw Fumble("the basket is not in the fryer");
}

void TakeView(Body& body, const Object& view) {
    const Vec3 eye = view.Position();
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
    hands.Wait(15);
    OrdersManager::instance->StartPreparingOrder();
    OrdersManager::instance->SetOrdersListHUDisShowing(true);

    Body body(hands);
    StartCooking(body);
    TakeView(body, *scene::TryFind("Views/Widest"));
}

}  // namespace bench
