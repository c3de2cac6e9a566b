/*
 * Carries an order from the shop to packages on the floor. Each order gets a pooled row that
 * counts down its time; when that ends, or a rewarded video cuts it short, the row marks itself as
 * arrived and hands its packs to the manager. The manager plays a sound, slides in a banner and
 * drops one package per pack where there is room. Arrived rows stay listed until the manager is
 * told to clear them.
 */
#include "game/management/delivery.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/debug_manager.h"
#include "game/core/pool_manager.h"
#include "game/management/computer.h"
#include "game/management/delivery_package.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

constexpr float PlayTestDeliveryTime = 10;
constexpr float BannerSlide = 450;

/// From one package of a delivery to the next above it, as they appear.
constexpr Vec3 StackStep{0, 0.5f, 0};

// Takes the centre of the package's underside. The tested box is raised by half its height, so it
// reaches from base to 0.32 above it. One result slot is enough, since only whether anything is
// hit matters, and triggers do not count.
bool HasRoomForPackage(Vec3 base) {
    constexpr Vec3 halfSize{0.25f, 0.16f, 0.25f};
    Collider* found[1];
    return physics::OverlapBox(base + axis::Up * halfSize.y, halfSize, NoRotation, found, DefaultRayLayers,
                               Triggers::Ignore)
        .empty();
}

}  // namespace

void DeliveryEntry::Initialize(std::vector<const ShopItem*> NewList_OrderEntries_ShopItems, float MaxTimer) {
    List_Order_ShopItems = std::move(NewList_OrderEntries_ShopItems);
    // Must precede SetHasArrived, which reads this flag to decide whether the instant delivery
    // button is active.
    if (PlayTestManager::instance) DisableButtonAdReward = true;
    SetHasArrived(false);
    InitializeButtonRewardAD();
    ShowPacks();
    Start(CountdownTimer(MaxTimer));
}

bool DeliveryEntry::Brings(ItemType kind) const {
    return std::ranges::any_of(List_Order_ShopItems, [kind](const ShopItem* pack) { return pack->ItemType == kind; });
}

void DeliveryEntry::InitializeButtonRewardAD() {
    const bool isAvailable = Ads().IsRewardedVideoAvailable();
    CanvasGroup_Button_RewardAD->SetShown(isAvailable);
    // Set after SetShown, so the button stays faintly visible when there is no video to watch.
    if (!isAvailable) CanvasGroup_Button_RewardAD->Alpha = 0.2f;
}

void DeliveryEntry::ShowPacks() {
    for (std::size_t i = 0; i < List_PackIcons.size(); ++i) {
        const bool isUsed = i < List_Order_ShopItems.size();
        List_PackIcons[i]->Owner().SetActive(isUsed);
        if (isUsed) List_PackIcons[i]->Sprite = List_Order_ShopItems[i]->Icon_Sprite;
    }
    // Signed sizes let the difference go below zero when icons are left over. Seven packs on five
    // icons give "+2"; three packs give an empty text.
    const auto more = std::ssize(List_Order_ShopItems) - std::ssize(List_PackIcons);
    MorePacks_Text->Text = more > 0 ? fmt::format("+{}", more) : "";
}

Routine DeliveryEntry::CountdownTimer(float MaxTimer) {
    // With 10 seconds it shows 10 down to 1, while progress goes from 0 to 0.9; DeliveryArrive
    // fills in the end. A fraction costs a whole step: 2.5 takes three seconds. A time of zero or
    // less skips the loop, and with it the division, and arrives at once.
    for (float remaining = MaxTimer; remaining > 0; --remaining) {
        ShowTimeLeft(remaining, 1 - remaining / MaxTimer);
        co_await Seconds{1};
    }
    DeliveryArrive();
}

void DeliveryEntry::ShowTimeLeft(float seconds, float progress) {
    // 125 seconds read as 02min05s; fractions are cut off.
    Timer_Text->Text = fmt::format("{:02}min{:02}s", int(seconds) / 60, int(seconds) % 60);
    Progress_FillAmount->FillAmount = progress;
}

void DeliveryEntry::SetHasArrived(bool arrived) {
    hasArrived = arrived;
    Text_DeliveryHasArrived->SetActive(arrived);
    Text_DeliveryWillArriveSoon->SetActive(!arrived);
    Progress_Go->SetActive(!arrived);
    Timer_Text->Owner().SetActive(!arrived);
    Button_AD_Reward_InstantDelivery->SetActive(!arrived && !DisableButtonAdReward);
}

void DeliveryEntry::DeliveryArrive() {
    ShowTimeLeft(0, 1);
    SetHasArrived(true);
    DeliveryManager::instance->DeliverPackage(List_Order_ShopItems);
}

void DeliveryEntry::ForceDeliveryArrive() {
    // The countdown may run out while the video plays, and the order must not be delivered twice.
    if (hasArrived) return;
    // Ends the countdown, which would otherwise deliver the same order again when it ran out.
    StopAllRoutines();
    DeliveryArrive();
}

void DeliveryEntry::OnClick_WatchADReward_InstantDelivery() { DeliveryManager::instance->WatchRewardAD(*this); }

void DeliveryManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Require<engine::AudioSource>();
}

void DeliveryManager::OnStart() {
    Parent_DeliveryHasArrived->SetActive(false);
    if (PlayTestManager::instance) DefaultDeliveryTime = PlayTestDeliveryTime;
}

void DeliveryManager::AddNewDeliveryEntry(const std::vector<const ShopItem*>& New_List_OrderEntries_ShopItems) {
    Object& row = *PoolManager::instance->SpawnFromPool(DeliveryEntry::PoolTag);
    row.SetParent(Parent_DeliveryEntry, false);
    // The debug time is used as it is, without the delivery speed multiplier.
    const float duration = DebugManager::IsOn(&DebugManager::UseFastDelivery)
                               ? DebugManager::instance->CustomFastDeliveryTime
                               : DefaultDeliveryTime * GameBalanceManager::instance->GetDeliverySpeedMultiplier();
    auto& entry = row.Require<DeliveryEntry>();
    entry.Initialize(New_List_OrderEntries_ShopItems, duration);
    List_CurrentDeliveryEntries.push_back(entry);
    SetActive(Text_NoDeliveries, false);
}

void DeliveryManager::DeliverPackage(const std::vector<const ShopItem*>& List_ShopItems_Inside_FullDeliveryOrder) {
    AudioSource->PlayOneShot(DeliverySound);
    ShowDeliveryHasArrivedMessage();

    Vec3 spot = DeliverySpawnPosition->Position();
    if (DebugManager::IsOn(&DebugManager::DeliveryDropInFrontOfPlayer)) {
        const Object& player = PlayerManager::instance->Owner();
        // Slightly ahead of the player and well above the ground, for testing.
        spot = player.Position() + player.Forward() * 0.6f + axis::Up * 1.8f;
    }
    for (const ShopItem* item : List_ShopItems_Inside_FullDeliveryOrder) {
        // The place is looked up anew for each package, so that those already dropped are taken
        // into account.
        Object& box = *PoolManager::instance->SpawnFromPool(DeliveryPackage::PoolTag, FindDropPlace(spot),
                                                            DeliverySpawnPosition->Rotation());
        auto& package = box.Require<DeliveryPackage>();
        package.InitializePackage(*item);
        package.SetPhysicsIsEnabled(true);
    }
}

// One tall stack would be out of reach, and a package that appears inside another is flung away.
Vec3 DeliveryManager::FindDropPlace(Vec3 spot) const {
    // Fills every stack to the same height before going higher: with four per stack, levels 1 to 4
    // are tried at each offset, then 5 to 8. Level 1 already lies 0.5 above the spot. There is no
    // upper limit, so the search relies on free room somewhere above, on at least one offset and
    // on PackagesPerStack being positive.
    for (int lowest = 1;; lowest += PackagesPerStack) {
        for (const Vec3 offset : StackOffsets) {
            for (int level = lowest; level < lowest + PackagesPerStack; ++level) {
                const Vec3 place = spot + offset + StackStep * float(level);
                if (HasRoomForPackage(place)) return place;
            }
        }
    }
}

void DeliveryManager::ShowDeliveryHasArrivedMessage() {
    // A delivery that arrives while the banner is up neither restarts nor prolongs it.
    if (!isShowingDeliveryHasArrivedMessage) Start(SlideBannerInAndOut());
}

Routine DeliveryManager::SlideBannerInAndOut() {
    const auto fade = [this](float alpha) {
        tween::To(*this, *CanvasGroup_DeliveryHasArrived, &CanvasGroup::Alpha, alpha, 0.2f);
    };
    const auto slide = [this](float x, float seconds) {
        RectTransform& message = *RectTransform_DeliveryHasArrived_Message;
        tween::To(*this, message, &RectTransform::AnchoredPosition, {x, message.AnchoredPosition.y}, seconds);
    };
    isShowingDeliveryHasArrivedMessage = true;
    CanvasGroup_DeliveryHasArrived->Alpha = 0;
    RectTransform_DeliveryHasArrived_Message->AnchoredPosition.x = BannerSlide;
    Parent_DeliveryHasArrived->SetActive(true);
    fade(1);
    slide(0, 1);
    // Counts from the start of the slide, which takes one second, so the message rests for 2.5
    // seconds. The later waits likewise match the length of the movement before them, and the
    // banner is hidden only after it has faded.
    co_await Seconds{3.5f};
    slide(BannerSlide, 1.5f);
    co_await Seconds{1.5f};
    fade(0);
    co_await Seconds{0.2f};
    Parent_DeliveryHasArrived->SetActive(false);
    isShowingDeliveryHasArrivedMessage = false;
}

void DeliveryManager::Clear_ListDeliveryEntries_ThatHasArrived() {
    for (DeliveryEntry* entry : List_CurrentDeliveryEntries) {
        // Rows go back to the pool while the list still holds them. The erase below asks
        // GetHasArrived again, so returning a row must leave that flag as it is.
        if (entry->GetHasArrived()) PoolManager::instance->ReparentToPools(DeliveryEntry::PoolTag, entry->Owner());
    }
    std::erase_if(List_CurrentDeliveryEntries, [](DeliveryEntry* entry) { return entry->GetHasArrived(); });
    // Deliveries still on their way keep the current page open.
    if (!List_CurrentDeliveryEntries.empty()) return;
    SetActive(Text_NoDeliveries, true);
    ComputerManager::instance->SetCurrentCategory(Computer_Category::Shop);
}

void DeliveryManager::WatchRewardAD(DeliveryEntry& deliveryentry) {
    // Remembered because the result comes later, through a callback that only tells whether the
    // video was completed.
    CurrentDeliveryEntry_ForInstantDelivery = deliveryentry;
    if (!Ads().IsRewardedVideoAvailable()) return;
    Ads().ShowRewardedVideo({*this, [this](bool completed) { OnRewardedVideoCompleted(completed); }});
}

void DeliveryManager::OnRewardedVideoCompleted(bool completed) {
    // A video that was not completed leaves the countdown running as before.
    if (completed && CurrentDeliveryEntry_ForInstantDelivery) {
        CurrentDeliveryEntry_ForInstantDelivery->ForceDeliveryArrive();
    }
}

}  // namespace game
