#pragma once

#include <array>

#include "game/player/interactive_item.h"

namespace game {

class FriesBasket;

/// Keeps up to three portions of fries warm. Baskets add to the top, and boxes take from the top.
class FriesStation_DropOff : public Base_InteractiveItem {
public:
    struct Pack {
        Ref<Object> InsideFriesStation, InsideFriesStation_Hologram;
        CookingState Current_CookingState = CookingState::None;
    };

    /// On the first day only.
    static inline Event<> Action_OnAddNewPack;

    std::array<Pack, 3> Packs;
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
    Pack& TopPack() { return Packs[CurrentPackedAmount_InsideFriesStation - 1]; }

    int CurrentPackedAmount_InsideFriesStation = 0;
};

}  // namespace game
