#pragma once

#include "game/core/ui_effects.h"
#include "game/management/shop_item.h"
#include "game/player/drop_off.h"
#include "game/player/grab.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class ContainerItem;

/// What is saved of a package that lies on a shelf.
struct DeliveryPackageData {
    ItemType SavedItemType = ItemType::None;
    int SavedItemAmount = 0;
    int SavedShelfDropOffID = 0;
};

/// A cardboard box of one kind of stock, which refills the bin of that kind.
class DeliveryPackage : public Base_Grab {
public:
    static constexpr std::string_view PoolTag = "DeliveryPackage";
    static inline Event<> Action_OnGrab_DeliveryPackage, Action_OnFinishedRefill;

    Ref<engine::Animator> Animator;
    Ref<Label> NameOfItemText, ItemAmountText;
    Ref<Image> ItemImage;
    const AudioClip* Audio_Cardbox_Open = nullptr;
    const AudioClip* Audio_Cardbox_Close = nullptr;
    const AudioClip* Audio_Refill = nullptr;

    game::ItemType ItemTypeInDeliveryPackage = ItemType::None;
    int CurrentItemAmount = 0;
    int MaxItemAmount = 0;
    /// 0 off the shelves.
    int CurrentShelfDropOffID = 0;
    bool isAnimatingRefill = false;

    void OnCreate() override;
    void OnGrab() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

    void InitializePackage(const ShopItem& shopitem);
    void SetItemAmountFromSavedPackageData(int SavedItemAmount);
    void RemoveItemAmount(int AmountToRemove);
    void TryRefillWithDeliveryPackage(ContainerItem& CurrentContainerItem);
    void SetBoxIsOpen(bool isOpen);
    void UpdateItemNameText();
    void UpdateItemAmountText();
    void FlashTextInRed(Label* label) { Tween_FlashColorRed.Play(*this, label); }

    game::ItemType GetItemTypeInDeliveryPackage() const { return ItemTypeInDeliveryPackage; }
    int GetCurrentItemAmount() const { return CurrentItemAmount; }
    int GetCurrentShelfDropOffID() const { return CurrentShelfDropOffID; }
    bool GetIsAnimatingRefill() const { return isAnimatingRefill; }

private:
    Routine StartRefillAnimation(Ref<ContainerItem> bin);
    Object* SpawnFlyingUnit(std::string_view tag);
    void FlyToBin(Object& unit, const ContainerItem& bin, int index);

    const ShopItem* CurrentShopItemSO = nullptr;
    RedFlash Tween_FlashColorRed;
    bool isCurrentlyOpen = false;
};

/// The place for one package on a storage shelf. Only what lies in one is saved.
class Shelf_DropOff : public Slot_DropOff {
public:
    /// Unique in the scene.
    int ShelfDropOffID = 0;

    /// Puts a package here without the hand.
    void ForceDropOff_DeliveryPackage(DeliveryPackage& deliverypackage);
    int GetShelfDropOffID() const { return ShelfDropOffID; }
};

}  // namespace game
