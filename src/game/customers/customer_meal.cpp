/*
 * Takes a customer through the meal: the tray goes into the hand, a table is chosen, one item is
 * eaten and everything returns to the pools. ReceiveOrder starts it and tells the tree, which
 * calls StartEating, StopEating and the tray methods when their turn comes. Those rely on the
 * items, tray and table that ReceiveOrder stored. Whatever is taken in hand passes through
 * TakeInHand, and OnLateFrame then draws it on its way there.
 */
#include "engine/ai/behavior_tree.h"
#include "engine/ai/head_look.h"
#include "engine/ai/path_agent.h"
#include "engine/audio/audio.h"
#include "game/core/pool_manager.h"
#include "game/customers/customer.h"
#include "game/customers/customer_parameters.h"
#include "game/customers/customers_manager.h"
#include "game/customers/tables.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/soda.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr float HandoverSeconds = 0.35f;
constexpr float SeatVolume = 0.7f;

// Gives the first item of type T, or null if there is none. With two burgers in the list, the
// earlier one is taken.
template <class T>
T* FirstOf(const std::vector<Ref<Base_Grab>>& items) {
    for (Base_Grab* item : items) {
        if (T* match = dynamic_cast<T*>(item)) return match;
    }
    return nullptr;
}

// Accepts null, so that StopEating can pass each kind of food without asking whether it was
// ordered.
void Park(Base_Grab* item) {
    if (item) PoolManager::instance->ReparentToPools(item->PoolTagName, item->Owner());
}

}  // namespace

// The list comes by value, since a coroutine can outlive the caller's argument.
Routine Customer::ReceiveOrder(std::vector<Ref<Base_Grab>> List_CurrentItemServed) {
    CurrentBurgerToServe = FirstOf<BurgerToServe>(List_CurrentItemServed);
    CurrentFriesBox = FirstOf<FriesBox>(List_CurrentItemServed);
    CurrentCup = FirstOf<Cup>(List_CurrentItemServed);
    // A wider arrival distance for the walk with the tray; StopEating or the next Initialize puts
    // the original back.
    PathAgent->ArrivalDistance = 1;
    CurrentFoodTrayInHand = OrdersManager::instance->CurrentFoodTray;
    AttachFoodTrayToHand();
    CurrentAnimator->SetBool(customer_parameter::isHoldingFoodTray, true);

    CurrentTable = TablesManager::instance->GetRandomAvailableTable();
    // Forgets the seat of the last visit. Otherwise ChosenSeat would hand out a seat of an earlier
    // table.
    chosenSeat = nullptr;
    if (CurrentTable) CurrentTable->Table_isOccupied = true;
    // Set before the event is sent, so that a tree that reacts to it finds this visit's table.
    // Null tells it that there is none.
    BehaviorTree->SetVariable<Ref<Object>>("AvailableSeatTarget", CurrentTable ? &CurrentTable->Owner() : nullptr);
    BehaviorTree->SendEvent("ReceiveOrder");
    PlayVoiceLine_Thanks();
    CustomersManager::instance->OnCompleteOrder();

    // The customer remains the front one for two more seconds, while the thanks are spoken and the
    // walk away begins.
    co_await Seconds{2};
    CustomersManager::instance->FrontCustomer_hasFinishedOrdering();
}

/// The clips move the hand bones to suit these poses: art/models/_customer_rig.py has the same numbers.
void Customer::TakeInHand(Object& thing, Object& hand, Vec3 position, Vec3 degrees) {
    // The pose in the world has to be read before SetParent and SetLocalPose change it. There is
    // one handover at a time, and a new one replaces it.
    handover = {thing, hand, {thing.Position(), thing.Rotation()}, {position, Euler(degrees)}};
    thing.SetParent(&hand, false);
    thing.SetLocalPose(position, handover.InHand.Rotation);
}

void Customer::OnLateFrame() {
    auto& [thing, hand, from, inHand, done] = handover;
    if (!thing) return;
    // Something else has taken the thing over, as PickSeat does when it sets the tray on the
    // table, so it must no longer be moved from here.
    if (thing->Parent() != hand) {
        thing = nullptr;
        return;
    }
    // The final pose is set first in order to read where it lies in the world this frame, as the
    // hand moves with the animation. The blend goes from the old place to that point: after 0.07 s
    // `done` is 0.2 and the share about 0.10, after 0.175 s both are 0.5.
    thing->SetLocalPose(inHand.Position, inHand.Rotation);
    done += time::Delta() / HandoverSeconds;
    if (done >= 1) {
        thing = nullptr;
        return;
    }
    const float share = glm::smoothstep(0.0f, 1.0f, done);
    thing->SetPose(Lerp(from.Position, thing->Position(), share), Slerp(from.Rotation, thing->Rotation(), share));
}

void Customer::AttachFoodTrayToHand() {
    AudioSource->PlayOneShot(Audio_FoodTrayGrab);
    TakeInHand(*CurrentFoodTrayInHand, *CurrentCustomer_RightHandBone, {-0.046f, 0.258f, 0.021f}, {80.32f, 233, 180});
}

void Customer::DetachFoodTrayFromHand() {
    AudioSource->PlayOneShot(Audio_FoodTrayDrop);
    Park(CurrentFoodTrayInHand->Get<Base_Grab>());
}

// Needs a CurrentTable. The seat is drawn on the first call and kept, so FindSeat and PickSeat,
// which both ask, get the same one.
Seat& Customer::ChosenSeat() {
    if (!chosenSeat) chosenSeat = Random().Pick(CurrentTable->List_Seats);
    return *chosenSeat;
}

void Customer::OnEvent_SitDown() {
    AudioSource->PlayOneShot(Audio_MovementFoley, SeatVolume);
    AudioSource->PlayOneShot(Audio_ChairSitDown, SeatVolume);
}

void Customer::OnEvent_StandUp() {
    AudioSource->PlayOneShot(Audio_MovementFoley, SeatVolume);
    AudioSource->PlayOneShot(Audio_ChairSitUp, SeatVolume);
    // Frees the table for other customers. One who takes the food away has none to free.
    if (CurrentTable) CurrentTable->Table_isOccupied = false;
}

// Only one item is mimed, in the order burger, fries, cup. With fries and a cup, the fries go to
// the left hand and the index is 1, while the cup stays where it is until StopEating.
void Customer::StartEating() {
    HeadLook->IsLooking = false;
    int foodIndex = 0;
    if (CurrentBurgerToServe) {
        if (const auto box = CurrentBurgerToServe->CurrentPackageBurgerBox) box->Owner().SetActive(false);
        TakeInHand(CurrentBurgerToServe->Owner(), *CurrentCustomer_RightHandBone, {-0.0975165f, 0.0750485f, 0.0366395f},
                   {8.110f, 345.909f, 122.544f});
    } else if (CurrentFriesBox) {
        foodIndex = 1;
        TakeInHand(CurrentFriesBox->Owner(), *CurrentCustomer_LeftHandBone, {-0.0997971f, 0.0593252f, 0.0737387f},
                   {291.015f, 107.309f, 257.441f});
    } else if (CurrentCup) {
        foodIndex = 2;
        TakeInHand(CurrentCup->Owner(), *CurrentCustomer_RightHandBone, {-0.0741f, 0.0579f, -0.051f},
                   {82.672f, 178.648f, 189.422f});
    }
    CurrentAnimator->SetInteger(customer_parameter::FoodIndex, foodIndex);
    // Index 0 stands both for a burger and for nothing at all, so this flag tells them apart: a
    // cup alone gives 2 and false, a meal with none of the three gives 0 and true.
    CurrentAnimator->SetBool(customer_parameter::isEmptyHanded, foodIndex == 0 && !CurrentBurgerToServe);
}

void Customer::StopEating() {
    PathAgent->ArrivalDistance = Original_ArrivalDistance;
    HeadLook->IsLooking = true;
    if (CurrentBurgerToServe) {
        // A copy, so that the loop holds even if parking an ingredient changes the burger's own
        // list. Each ingredient returns under its own pool tag, apart from the burger.
        const auto ingredients = CurrentBurgerToServe->List_CurrentIngredientInBurger;
        for (Base_Grab* ingredient : ingredients) Park(ingredient);
        Park(CurrentBurgerToServe->CurrentPackageBurgerBox);
    }
    Park(CurrentBurgerToServe);
    Park(CurrentFriesBox);
    Park(CurrentCup);
}

}  // namespace game
