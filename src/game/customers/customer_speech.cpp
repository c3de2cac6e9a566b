/*
 * Gives a customer a voice and the bubble that shows what is wrong with the tray. An order's lines
 * are queued and then spoken one by one by a routine, while greeting and thanks play at once. The
 * bubble is shown or hidden by SetDialogWrongOrderIsShowing, and its icons are pooled objects that
 * are added one at a time and returned together.
 */
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "game/core/debug_manager.h"
#include "game/core/pool_manager.h"
#include "game/customers/customer.h"
#include "game/customers/voice_pack.h"
#include "game/customers/wrong_item_entry.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

constexpr float BubbleSeconds = 0.2f;
// The limit on icons, not on the count, which goes on rising.
constexpr int MostWrongItemsShown = 2;

bool IsMuted() { return DebugManager::IsOn(&DebugManager::MuteCustomers); }

}  // namespace

void Customer::PlayGreeting() {
    if (!IsMuted()) AudioSource->PlayOneShot(CustomerVoicePack->VoicesLines_Greeting.Pick());
}

void Customer::PlayVoiceLine_Thanks() {
    if (!IsMuted()) AudioSource->PlayOneShot(CustomerVoicePack->VoicesLines_Order_Thanks.front().Pick());
}

void Customer::PlayOrderVoiceLine(const FoodMenus& menus) {
    // Leaves before anything is queued, so a muted order does not come out later when the switch
    // is turned off.
    if (IsMuted()) return;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        // The flag marks the first menu of the order. For three menus it is true, false, false. A
        // menu without a line is logged and skipped, and the rest are still spoken.
        if (const AudioClip* line = CustomerVoicePack->PickOrderLine(*menus[i], i == 0)) {
            Current_Queue_Voice_Lines_Order.push_back(line);
        } else {
            log::Error("Can't find order voice line! Voice for FoodMenu = {}", Name(menus[i]->FoodMenuType));
        }
    }
    Start(PlayQueueVoiceLineOrder());
}

// Waits a frame at a time while the voice is busy, so a greeting can finish and lines do not
// overlap. It ends once the queue is empty. A second order before then adds to the same queue.
Routine Customer::PlayQueueVoiceLineOrder() {
    while (!Current_Queue_Voice_Lines_Order.empty()) {
        if (AudioSource->IsPlaying()) {
            co_await NextFrame{};
        } else {
            AudioSource->PlayOneShot(Current_Queue_Voice_Lines_Order.front());
            Current_Queue_Voice_Lines_Order.pop_front();
        }
    }
}

void Customer::SetDialogWrongOrderIsShowing(bool isShowing) {
    Object& bubble = Canvas_CustomerMain->Owner();
    // Stops whichever scaling still runs: a hide that ended after a new show would switch the
    // canvas off again.
    tween::StopAll(bubble);
    if (!isShowing) {
        tween::Scale(*this, bubble, Original_Scale, BubbleSeconds).Then([this] {
            Canvas_CustomerMain->SetEnabled(false);
        });
        return;
    }
    TurnToDirection(PlayerManager::instance->Owner());
    bubble.SetLocalScale(0);
    Canvas_CustomerMain->SetEnabled(true);
    tween::Scale(*this, bubble, Original_Scale, BubbleSeconds);
    // Cuts off the line being spoken, so that the complaint is heard by itself.
    AudioSource->Stop();
    AudioSource->PlayOneShot(CustomerVoicePack->VoicesLines_Order_Wrong.front().Pick());
}

// Returns the icons to their pool before the list that holds them is cleared. Setting the count to
// 0 lets the next tray show icons again.
void Customer::ResetWrongItemsInOrderDetails() {
    for (Object* icon : List_WrongOrderDetailsGo) {
        PoolManager::instance->ReparentToPools(OrderWrongItemCustomerEntry::PoolTag, *icon);
    }
    List_WrongOrderDetailsGo.clear();
    CurrentNumber_WrongItemInOrderDetails_Displayed = 0;
}

void Customer::AddWrongItemInOrderDetails(const Ingredient& ingredient, bool isMissing, CookingState state) {
    // Counts first, then compares: the first two calls give 1 and 2 and add an icon, the third
    // gives 3 and adds none.
    if (++CurrentNumber_WrongItemInOrderDetails_Displayed > MostWrongItemsShown) return;
    Object& icon = *PoolManager::instance->SpawnFromPool(OrderWrongItemCustomerEntry::PoolTag);
    icon.SetParent(Parent_WrongOrderDetails, false);
    // An icon from the pool may still have the pose and scale of its last use, so both are set
    // afresh under the new parent.
    icon.SetLocalPose({}, NoRotation);
    icon.SetLocalScale(1);
    icon.Require<OrderWrongItemCustomerEntry>().Initialize(ingredient, isMissing, state);
    List_WrongOrderDetailsGo.push_back(icon);
}

}  // namespace game
