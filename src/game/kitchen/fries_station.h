#pragma once

#include "game/player/interactive_item.h"

namespace game {

class FriesBasket;

/// Keeps up to three portions of fries warm. Baskets add to the top, and boxes take from the top.
class FriesStation_DropOff : public Base_InteractiveItem {
public:
    /// On the first day only.
    static inline Event<> Action_OnAddNewPack;

    Ref<Object> Pack1_InsideFriesStation, Pack1_InsideFriesStation_Hologram;
    Ref<Object> Pack2_InsideFriesStation, Pack2_InsideFriesStation_Hologram;
    Ref<Object> Pack3_InsideFriesStation, Pack3_InsideFriesStation_Hologram;
    CookingState Current_CookingState_Pack1{}, Current_CookingState_Pack2{}, Current_CookingState_Pack3{};
    /// There is no room for another portion.
    bool isFilled = false;

    void OnStart() override;
    void SetIsSelected(bool selected) override;
    void OnInteract() override;
    virtual void GlobalEvent_OnGrabAnItem() { SetIsEnabled(true); }
    virtual void GlobalEvent_OnDropAnItem() { SetIsEnabled(false); }

    void AddNewPack(const FriesBasket& basket);
    void RemovePackOfFries();
    /// With a basket, the top portion takes on the state and the look of its fries.
    void UpdatePacksInsideFriesStation(const FriesBasket* basket);
    void UpdateMaterialFromCookingState(const FriesBasket& basket, Object& pack);
    int GetAmountOfFriesPackedAmount() const { return CurrentPackedAmount_InsideFriesStation; }

private:
    using Renderers = std::vector<Ref<MeshRenderer>>;
    /// The fields of one portion.
    struct Pack {
        Object &Fries, &Preview;
        CookingState& State;
        Renderers& MeshesToOutline;
    };

    /// Counted from 1, at the bottom.
    Pack GetPack(int number);

    int CurrentPackedAmount_InsideFriesStation = 0;
    Renderers List_Pack1_MeshesToOutline, List_Pack2_MeshesToOutline, List_Pack3_MeshesToOutline;
    /// Those of the top portion.
    Renderers List_CurrentMeshesToOutline;
};

}  // namespace game
