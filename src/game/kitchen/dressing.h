#pragma once

#include "game/kitchen/burger.h"
#include "game/player/drop_off.h"

namespace game {

struct FoodMenu;

/// The board on which burgers are built. Unlike other drop-offs it is a target with an empty hand too.
class DressingBurger_DropOff final : public Base_DropOff {
public:
    static inline Ref<DressingBurger_DropOff> instance;

    Ref<Object> TestsObject;
    Ref<Object> Hologram_PackagingBox, Hologram_Buns, Hologram_Cheese, Hologram_Lettuce, Hologram_Onion;
    Ref<Object> Hologram_Pickle, Hologram_Tomato, Hologram_Bacon, Hologram_Beef_Patty;
    Ref<Object> Hologram_Bottle_Ketchup, Hologram_Bottle_Mayo, Hologram_Bottle_Mustard, Hologram_Bottle_Barbecue;

    void OnCreate() override;
    void OnStart() override;
    void SetIsSelected(bool selected) override;
    void OnInteract() override { Drop_Off(); }
    void OnInteractAlt() override;
    void GlobalEvent_OnGrabAnItem() override {}
    void GlobalEvent_OnDropAnItem() override {}
    void Drop_Off() override;
    bool DressesItems() const override { return true; }

    void ForceDefaultDropOffBehavior();
    /// Chooses the preview for a kind and lifts it to where that would lie on the burger.
    void UpdateHologramToShow(game::ItemType kind);
    void ResetAllHolograms();

private:
    using Preview = std::pair<game::ItemType, Ref<Object> DressingBurger_DropOff::*>;
    static const Preview previews[];
};

/// The rules of building a burger: a box first, then each ingredient at most once.
class DressingBurgerManager final : public Component {
public:
    static inline Ref<DressingBurgerManager> instance;

    /// Lists every kind that a burger may take.
    const FoodMenu* Menu_AllPossibleIngredient = nullptr;
    Ref<BurgerToServe> CurrentBurgerToServe;
    Ref<Object> Parent_CurrentDressingBurger;
    const AudioClip* Audio_RemoveSauce = nullptr;
    /// Both on the first day only.
    Event<ItemType> Action_OnAddedIngredient_InDressingZone;
    Event<BurgerToServe&> Action_OnTakeBurgerToServe_FromDressingZone;

    void OnCreate() override;
    void OnStart() override { SetListAcceptedItemTo_OnlyPackagingBox_And_BurgerToServe(); }

    void OnInteract_WithGrabbedItem();
    void OnInteract_WithoutGrabbedItem();
    void OnInteractAlt() { RemoveLastIngredient(); }
    void RemoveLastIngredient();
    void AddIngredientToCurrentBurger(Base_Grab& item);
    void SpawnNewBurgerToServe();
    bool CheckIf_IngredientIsAvailable_ForThisBurger(ItemType kind) const;
    void SetListAcceptedItemTo_OnlyPackagingBox_And_BurgerToServe();
    void UpdateListAcceptedItems_WithAvailableIngredients();
    void SetCurrentBurgerToServeIsSelected(bool selected);

private:
    Base_Grab& SpawnAtAnchor(ItemType kind);

    const std::vector<ItemType> List_ItemsOnlyPackagingBox_And_BurgerToServe{ItemType::Packaging_Burger_Box,
                                                                             ItemType::BurgerToServe};
    Ref<engine::AudioSource> AudioSource;
};

}  // namespace game
