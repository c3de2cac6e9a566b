/*
 * Holds one pack of stock in a box, pours it into a bin with an animation, and keeps the save list
 * in step with which boxes lie on shelves. InitializePackage must run before
 * SetItemAmountFromSavedPackageData, which limits the saved amount to the pack's size. A refill
 * spreads over many frames: the labels count ahead while units fly, and the real amounts of box
 * and bin change together at the end. isAnimatingRefill marks that span, and the trash can checks
 * it too.
 */
#include "game/management/delivery_package.h"

#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/money.h"
#include "game/core/player_data_manager.h"
#include "game/core/pool_manager.h"
#include "game/frontend/options_manager.h"
#include "game/kitchen/container_item.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

constexpr AnimatorParameter IsOpen = "isOpen";
constexpr float FlightSeconds = 0.7f;

}  // namespace

void DeliveryPackage::OnCreate() {
    Base_Grab::OnCreate();
    OptionsManager::instance->Action_OnChangeLanguage.Add(*this, &DeliveryPackage::UpdateItemNameText);
}

void DeliveryPackage::InitializePackage(const ShopItem& shopitem) {
    CurrentShopItemSO = &shopitem;
    ItemTypeInDeliveryPackage = shopitem.ItemType;
    ItemImage->Sprite = shopitem.Icon_Sprite;
    CurrentItemAmount = MaxItemAmount = shopitem.ItemAmount;
    UpdateItemNameText();
    UpdateItemAmountText();
}

void DeliveryPackage::SetItemAmountFromSavedPackageData(int SavedItemAmount) {
    // MaxItemAmount must already come from the shop item. With a pack of 20, a saved 30 becomes 20
    // and a saved -1 becomes 0.
    CurrentItemAmount = std::clamp(SavedItemAmount, 0, MaxItemAmount);
    UpdateItemAmountText();
}

// Has no lower limit of its own, so the caller must not ask for more than the box holds. The
// refill passes at most the amount it counted at its start.
void DeliveryPackage::RemoveItemAmount(int AmountToRemove) {
    CurrentItemAmount -= AmountToRemove;
    UpdateItemAmountText();
}

void DeliveryPackage::UpdateItemNameText() {
    // The language can change before the box has been given an item, and then there is no name to
    // show.
    if (CurrentShopItemSO) NameOfItemText->Text = CurrentShopItemSO->GetItemNameTranslation();
}

void DeliveryPackage::UpdateItemAmountText() { ItemAmountText->Text = CountText(CurrentItemAmount, MaxItemAmount); }

void DeliveryPackage::SetBoxIsOpen(bool isOpen) {
    Animator->SetBool(IsOpen, isOpen);
    // Sounds only on a real change, so dropping a box that is already closed stays silent.
    if (isOpen != isCurrentlyOpen) AudioSource->PlayOneShot(isOpen ? Audio_Cardbox_Open : Audio_Cardbox_Close);
    isCurrentlyOpen = isOpen;
}

void DeliveryPackage::OnGrab() {
    Base_Grab::OnGrab();
    // Mirrors OnDrop, which lists a box only when it is placed on a shelf. A box picked up from
    // elsewhere has no entry to remove.
    if (dynamic_cast<Shelf_DropOff*>(CurrentDropOffThisItemIsIn.Get())) {
        CurrentShelfDropOffID = 0;
        PlayerDataManager::instance->RemoveDeliveryPackageToSaveList(*this);
    }
    Action_OnGrab_DeliveryPackage();
}

void DeliveryPackage::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                             bool isLoadedFromData) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    SetBoxIsOpen(false);
    const auto* shelf = dynamic_cast<Shelf_DropOff*>(DropOffDestination);
    if (hasBeenThrown || !shelf) return;
    // The id is set before the box is handed to the save list, because the shelf id is part of
    // what is saved.
    CurrentShelfDropOffID = shelf->ShelfDropOffID;
    PlayerDataManager::instance->AddDeliveryPackageToSaveList(*this);
}

void DeliveryPackage::TryRefillWithDeliveryPackage(ContainerItem& CurrentContainerItem) {
    if (isAnimatingRefill) return;
    if (CurrentItemAmount == 0) {
        AudioManager::instance->Error->Play();
        FlashTextInRed(ItemAmountText);
        return;
    }
    Start(StartRefillAnimation(CurrentContainerItem));
}

Routine DeliveryPackage::StartRefillAnimation(Ref<ContainerItem> bin) {
    // Asked afresh at each call, since the bin's amount can change during the waits. The lower
    // limit of 0 covers a bin that is over its maximum.
    const auto room = [bin] { return std::max(bin->MaxItemAmount - bin->GetCurrentItemAmount(), 0); };
    // A box of 20 and a bin at 45 of 50 give 5 units. A full bin gives 0, so the box opens but
    // nothing flies.
    const int count = std::min(CurrentItemAmount, room());
    // Set before the first wait, so that a second press during the animation is turned away by
    // TryRefillWithDeliveryPackage.
    isAnimatingRefill = true;
    SetBoxIsOpen(true);
    co_await Seconds{0.5f};

    const std::string tag =
        bin->UseCustomTemplatesForRefillAnimation ? bin->CustomTemplate_PoolTagName : Name(ItemTypeInDeliveryPackage);
    std::vector<Ref<Object>> units;
    for (int i = 0; i < count; ++i) {
        ItemAmountText->Text = CountText(CurrentItemAmount - i - 1, MaxItemAmount);
        // Text only. The cap keeps the label within the maximum when the bin gains stock
        // meanwhile: at 48 of 50, the fourth unit shows 48 + min(4, 2) = 50.
        bin->Update_Temporary_OnlyText_ItemAmount(bin->GetCurrentItemAmount() + std::min(i + 1, room()));
        const Ref<Object> unit = SpawnFlyingUnit(tag);
        co_await NextFrame{};
        if (unit) {
            FlyToBin(*unit, *bin, i);
            units.push_back(unit);
        }
        AudioSource->Pitch = Random().Float(0.95f, 1.05f);
        AudioSource->PlayOneShot(Audio_Refill, 0.5f);
        co_await Seconds{0.1f};
    }
    // The last unit took off 0.1 s earlier and flies for 0.7 s, so every unit has landed before it
    // goes back to the pool.
    co_await Seconds{0.8f};
    // The same source plays the open and close sounds, which should not keep the last random
    // pitch.
    AudioSource->Pitch = 1;
    for (Object* unit : units) {
        unit->SetLocalScale(1);
        PoolManager::instance->ReparentToPools(tag, *unit);
    }

    // Another package or a returned unit may have taken some of the room meanwhile.
    const int moved = std::min(count, room());
    // Box and bin change by the same number, so no stock is lost or doubled. If 5 units flew but
    // only 2 still fit, 3 stay in the box and its label is corrected.
    bin->Refill(moved);
    RemoveItemAmount(moved);
    // Cleared before the event, so that listeners already find the box free for another refill.
    isAnimatingRefill = false;
    Action_OnFinishedRefill();
}

// A flying unit is only a picture: it cannot be grabbed, and touches nothing.
Object* DeliveryPackage::SpawnFlyingUnit(std::string_view tag) {
    const Vec3 inside = Owner().TransformPoint(axis::Up * 0.1f);
    const Vec3 from = Held() == this ? GrabDropManager::instance->ApparentPosition(inside) : inside;
    Object* unit = PoolManager::instance->SpawnFromPool(tag, from);
    if (!unit) return nullptr;
    unit->SetLocalScale(0.5f);
    if (auto* item = unit->Get<Base_Grab>()) {
        item->SetIsEnabled(false);
        item->DisableColliderOnly();
    }
    return unit;
}

void DeliveryPackage::FlyToBin(Object& unit, const ContainerItem& bin, int index) {
    const Object& target = *bin.TargetForRefillingAnimation;
    // A sine over the unit's index: unit 0 lands in the middle, unit 3 about 0.2 to the right,
    // unit 9 about 0.2 to the left.
    const float sideways = bin.EnableZigZagOffsetForRefillAnimation ? 0.2f * std::sin(float(index) * 0.5f) : 0;
    tween::Move(*this, unit, target.Position() + target.Right() * sideways, FlightSeconds).Eased(Ease::OutSine);
    if (bin.EnableCopyRotationForRefillAnimation) {
        tween::LocalRotate(*this, unit, target.Rotation(), FlightSeconds).Eased(Ease::OutSine);
    }
    tween::Scale(*this, unit, 1, FlightSeconds).Eased(Ease::OutSine);
}

// Fills the slot and places the box in it, but leaves the box's own CurrentShelfDropOffID and the
// save list alone; those are set in DeliveryPackage::OnDrop.
void Shelf_DropOff::ForceDropOff_DeliveryPackage(DeliveryPackage& deliverypackage) {
    CurrentItem_InsideThisDropOff = deliverypackage;
    deliverypackage.Owner().SetParent(&Owner());
    deliverypackage.DisableColliderOnly();
    if (CurrentHologram) {
        deliverypackage.Owner().CopyPose(*CurrentHologram);
        CurrentHologram->SetActive(false);
    }
    SetIsOccupied(true);
    SetIsEnabled(false);
}

}  // namespace game
