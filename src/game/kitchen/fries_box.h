/*
 * Declares the boxes in which fried food is served. PortionBox holds the common steps of
 * resetting, dropping and filling, and reaches the concrete food through the virtual GetPortion. A
 * derived box supplies its objects there and keeps the cooking state, which the base class knows
 * nothing about.
 */
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/grab.h"

namespace game {

/// A serving box for one fried portion.
class PortionBox : public Base_Grab {
public:
    // Changed through SetIsFilled, which also switches the food and the preview to match.
    bool isFilled = false;
    /// Fills itself two seconds after every reset.
    bool Debug_StartAsFilled = false;

    void ResetAll() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

protected:
    /// The food in the box, and what goes with it.
    struct Portion {
        // References to the box's own objects, so a Portion must not be kept longer than the box.
        Object &Food, &Preview;
        const std::vector<Ref<MeshRenderer>>& Renderers;
        const AudioClip* FillSound;
    };

    // Called on every reset, drop and fill. The food and preview objects must be assigned by then,
    // because the overrides dereference them.
    virtual Portion GetPortion() const = 0;
    // Leaves the cooking state alone; the public fill method of each derived box sets it
    // afterwards.
    void FillUp(const SharedMaterial& material);

private:
    void SetIsFilled(bool filled);
};

class FriesBox final : public PortionBox {
public:
    /// On the first day only.
    static inline Event<> Action_OnFillUpFriesBox;

    Ref<Object> FriesInFriesBox, FriesInBox_Hologram;
    // None after a reset, and otherwise the state passed in with the last filling.
    CookingState CurrentFries_CookingState = CookingState::None;
    std::vector<Ref<MeshRenderer>> List_Fries_MeshRenderers;
    const AudioClip* Audio_FillUpWithFries = nullptr;

    void ResetAll() override;
    void FillUpFriesBox(CookingState state, const SharedMaterial& material);
    void SetIsShowingFriesPackHologramInFriesBox(bool isShown) { SetActive(FriesInBox_Hologram, isShown); }
    CookingState GetCurrentFries_CookingState() const { return CurrentFries_CookingState; }

private:
    Portion GetPortion() const override;
};

class ChickenNuggets_Box final : public PortionBox {
public:
    Ref<Object> ChickenNuggetsInBox, ChickenNuggetsInBox_Hologram;
    CookingState CurrentChickenNuggets_CookingState = CookingState::None;
    std::vector<Ref<MeshRenderer>> List_ChickenNuggets_MeshRenderers;
    const AudioClip* Audio_FillUpWithChickenNuggets = nullptr;

    void ResetAll() override;
    void FillUpChickenNuggetsBox(CookingState state, const SharedMaterial& material);
    void SetIsShowingChickenNuggetsPackHologramInBox(bool isShown) { SetActive(ChickenNuggetsInBox_Hologram, isShown); }
    CookingState GetCurrentChickenNuggets_CookingState() const { return CurrentChickenNuggets_CookingState; }

private:
    Portion GetPortion() const override;
};

}  // namespace game
