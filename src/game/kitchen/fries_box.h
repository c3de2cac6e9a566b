#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/grab.h"

namespace game {

/// A serving box for one fried portion.
class PortionBox : public Base_Grab {
public:
    /// The food in the box, and the preview of it.
    Ref<Object> Portion, Portion_Hologram;
    bool isFilled = false;
    /// Fills itself two seconds after every reset.
    bool Debug_StartAsFilled = false;
    const AudioClip* Audio_FillUp = nullptr;

    void ResetAll() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

protected:
    void FillUp(const SharedMaterial& material);
    void SetIsFilled(bool filled);
};

class FriesBox final : public PortionBox {
public:
    /// On the first day only.
    static inline Event<> Action_OnFillUpFriesBox;

    CookingState CurrentFries_CookingState = CookingState::None;

    void ResetAll() override;
    void FillUpFriesBox(CookingState state, const SharedMaterial& material);
    void SetIsShowingFriesPackHologramInFriesBox(bool isShown) { SetActive(Portion_Hologram, isShown); }
    CookingState GetCurrentFries_CookingState() const { return CurrentFries_CookingState; }
};

class ChickenNuggets_Box final : public PortionBox {
public:
    CookingState CurrentChickenNuggets_CookingState = CookingState::None;

    void ResetAll() override;
    void FillUpChickenNuggetsBox(CookingState state, const SharedMaterial& material);
    void SetIsShowingChickenNuggetsPackHologramInBox(bool isShown) { SetActive(Portion_Hologram, isShown); }
    CookingState GetCurrentChickenNuggets_CookingState() const { return CurrentChickenNuggets_CookingState; }
};

}  // namespace game
