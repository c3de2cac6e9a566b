#pragma once

#include "game/player/interactive_item.h"

namespace game {

class Base_Grab;

/// A place that takes the held item when its kind is on the accepted list. It is a target only while something is held.
class Base_DropOff : public Base_InteractiveItem {
public:
    std::vector<game::ItemType> List_AcceptedItems;
    /// Shown while the place is selected; the item is put at its pose.
    Ref<Object> CurrentHologram;
    Ref<Object> PositionForGrabbedItem;
    Ref<Base_Grab> CurrentItem_InsideThisDropOff;
    std::vector<game::ItemType> OriginalListOfAcceptedItems;

    void OnCreate() override;
    void OnStart() override;
    void SetIsSelected(bool selected) override;
    void OnInteract() override;

    virtual void GlobalEvent_OnGrabAnItem() { SetIsEnabled(true); }
    virtual void GlobalEvent_OnDropAnItem() { SetIsEnabled(false); }
    virtual void Drop_Off();
    virtual void ResetListOfAcceptedItemsToOriginalList() { List_AcceptedItems = OriginalListOfAcceptedItems; }
    virtual void ClearListOfAcceptedItems() { List_AcceptedItems.clear(); }

    /// The item that lay here has been grabbed.
    virtual void RemoveItem() {}
    /// Whether an item put here shows its Dressed_Obj.
    virtual bool DressesItems() const { return false; }

protected:
    /// Changes CurrentHologram, hiding the one it replaces.
    void UseHologram(Object* hologram);
};

/// A place for one item: it accepts nothing from when an item is put here until that is grabbed again.
class Slot_DropOff : public Base_DropOff {
public:
    void OnInteract() override;
    /// The held item has just been put here.
    virtual void AddItem() { SetIsOccupied(true); }
    void RemoveItem() override;

    /// Puts an item here without the hand, silently.
    void PlaceItem(Base_Grab& item);
    void SetIsOccupied(bool occupied);
    bool GetIsOccupied() const { return isOccupied; }

protected:
    bool isOccupied = false;
};

}  // namespace game
