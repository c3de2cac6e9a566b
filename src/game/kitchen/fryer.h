#pragma once

#include "game/kitchen/cooking.h"
#include "game/player/drop_off.h"

namespace game {

class FrozenFries final : public Base_Grab {};
class FriesPackFrozen final : public Base_Grab {};
class FriesBasket_Inside_DropOff final : public Base_DropOff {};

class FriesBasket final : public Base_Cooking {
public:
    /// Both on the first day only; the second for fries, not for nuggets.
    static inline Event<> Action_OnGrabFriesBasket, Action_OnFillFriesBasket;

    Ref<Object> FriesInsideFriesBasket, FriesInsideFriesBasket_Hologram;
    Ref<Object> ChickenNuggetsInsideFriesBasket, ChickenNuggetsInsideFriesBasket_Hologram;
    const AudioClip* Audio_FillUpWithFries = nullptr;
    const AudioClip* Audio_RemoveFries = nullptr;
    /// The slot it lies in when the scene starts; may be absent.
    Ref<Slot_DropOff> Start_InsideTargetDropOff;

    void OnStart() override;
    void OnGrab() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

    /// Filling starts the cooking afresh; emptying leaves it as it was. Throws std::out_of_range for no such type.
    void SetBasketIsFilled(FriesBasket_FillType type);
    /// The preview of what a bin of that kind would fill it with.
    void SetIsShowingHologram(bool isShown, game::ItemType binKind);
    bool GetIsFilled() const { return isFilled; }
    FriesBasket_FillType GetCurrentFillType() const { return CurrentFillType; }

private:
    void HideHolograms();

    bool isFilled = false;
    FriesBasket_FillType CurrentFillType = FriesBasket_FillType::None;
    bool canPlayAudio = false;
};

/// The vat of oil.
class FriesBasket_DropOff_InFryer final : public Slot_DropOff {
public:
    Ref<ParticleEffect> FX_Boiling;

    void AddItem() override;
    void RemoveItem() override { RemoveFriesBasketFromFryer(); }
    void RemoveFriesBasketFromFryer();
};

/// The basket's rest.
class FriesBasket_DropOff_OutOfFryer final : public Slot_DropOff {
public:
    bool StartOccupied = false;

    void OnStart() override;
    void AddFriesBasketFromFryer() { SetIsOccupied(true); }
    void RemoveFriesBasketFromFryer() { SetIsOccupied(false); }
};

}  // namespace game
