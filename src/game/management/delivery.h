#pragma once

#include "game/management/shop_item.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
struct AudioClip;
}  // namespace engine

namespace game {

/// One purchase on the deliveries page, counting down to its arrival.
class DeliveryEntry : public Component {
public:
    static constexpr std::string_view PoolTag = "Delivery Entry";

    Ref<Image> Progress_FillAmount;
    Ref<Label> Timer_Text;
    Ref<Object> Progress_Go, Text_DeliveryHasArrived, Text_DeliveryWillArriveSoon, Button_AD_Reward_InstantDelivery;
    Ref<CanvasGroup> CanvasGroup_Button_RewardAD;
    /// Pictures of the first few packs, and how many more there are.
    std::vector<Ref<Image>> List_PackIcons;
    Ref<Label> MorePacks_Text;
    bool DisableButtonAdReward = false;

    void Initialize(std::vector<const ShopItem*> NewList_OrderEntries_ShopItems, float MaxTimer);
    void InitializeButtonRewardAD();
    void ForceDeliveryArrive();
    void OnClick_WatchADReward_InstantDelivery();
    bool GetHasArrived() const { return hasArrived; }
    /// Whether a pack of that kind is among what it brings.
    bool Brings(ItemType kind) const;

private:
    Routine CountdownTimer(float MaxTimer);
    void DeliveryArrive();
    void ShowPacks();
    void ShowTimeLeft(float seconds, float progress);
    void SetHasArrived(bool arrived);

    std::vector<const ShopItem*> List_Order_ShopItems;
    bool hasArrived = false;
};

/// Turns purchases into packages in the yard. What is still on its way is not saved.
class DeliveryManager : public Component {
public:
    static inline Ref<DeliveryManager> instance;

    Ref<Object> Parent_DeliveryEntry;
    /// Shown in the place of an empty list.
    Ref<Object> Text_NoDeliveries;
    Ref<Object> DeliverySpawnPosition;
    /// Where stacks of packages may stand, measured from the delivery spot, the first choice first: the spot itself.
    std::vector<Vec3> StackOffsets{Vec3(0)};
    int PackagesPerStack = 3;
    float DefaultDeliveryTime = 15;
    const AudioClip* DeliverySound = nullptr;
    Ref<Object> Parent_DeliveryHasArrived;
    Ref<CanvasGroup> CanvasGroup_DeliveryHasArrived;
    Ref<RectTransform> RectTransform_DeliveryHasArrived_Message;

    std::vector<Ref<DeliveryEntry>> List_CurrentDeliveryEntries;

    void OnCreate() override;
    void OnStart() override;

    void AddNewDeliveryEntry(const std::vector<const ShopItem*>& New_List_OrderEntries_ShopItems);
    void DeliverPackage(const std::vector<const ShopItem*>& List_ShopItems_Inside_FullDeliveryOrder);
    void ShowDeliveryHasArrivedMessage();
    void Clear_ListDeliveryEntries_ThatHasArrived();
    void WatchRewardAD(DeliveryEntry& deliveryentry);
    void OnRewardedVideoCompleted(bool completed);

private:
    Vec3 FindDropPlace(Vec3 spot) const;
    Routine SlideBannerInAndOut();

    Ref<engine::AudioSource> AudioSource;
    Ref<DeliveryEntry> CurrentDeliveryEntry_ForInstantDelivery;
    bool isShowingDeliveryHasArrivedMessage = false;
};

}  // namespace game
