/*
 * Fills and empties the serving boxes for fries and nuggets. PortionBox does the shared work on
 * whatever GetPortion returns, and each box adds the cooking state of its own food. A box is
 * filled with the material of the food that goes in, so it looks as that food did.
 */
#include "game/kitchen/fries_box.h"

#include "engine/audio/audio.h"
#include "game/core/global_variables.h"

namespace game {

void PortionBox::ResetAll() {
    Base_Grab::ResetAll();
    SetIsFilled(false);
    // This way of filling skips FillUp, so there is no sound, the material stays as it is and the
    // cooking state remains None.
    if (Debug_StartAsFilled && Owner().IsActive()) After(2, [this] { SetIsFilled(true); });
}

void PortionBox::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                        bool isLoadedFromData) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    GetPortion().Preview.SetActive(false);
}

void PortionBox::SetIsFilled(bool filled) {
    isFilled = filled;
    GetPortion().Food.SetActive(filled);
    // The preview goes both ways, as it must not overlap real food nor linger on a box just
    // emptied.
    GetPortion().Preview.SetActive(false);
}

void PortionBox::FillUp(const SharedMaterial& material) {
    SetIsFilled(true);
    AudioSource->PlayOneShot(GetPortion().FillSound);
    for (MeshRenderer* renderer : GetPortion().Renderers) renderer->Material = material;
}

PortionBox::Portion FriesBox::GetPortion() const {
    return {*FriesInFriesBox, *FriesInBox_Hologram, List_Fries_MeshRenderers, Audio_FillUpWithFries};
}

void FriesBox::ResetAll() {
    PortionBox::ResetAll();
    CurrentFries_CookingState = CookingState::None;
}

void FriesBox::FillUpFriesBox(CookingState state, const SharedMaterial& material) {
    FillUp(material);
    CurrentFries_CookingState = state;
    // Raised last, so that listeners find the box filled and its cooking state set.
    if (GlobalVariablesManager::IsFirstDay()) Action_OnFillUpFriesBox();
}

PortionBox::Portion ChickenNuggets_Box::GetPortion() const {
    return {*ChickenNuggetsInBox, *ChickenNuggetsInBox_Hologram, List_ChickenNuggets_MeshRenderers,
            Audio_FillUpWithChickenNuggets};
}

void ChickenNuggets_Box::ResetAll() {
    PortionBox::ResetAll();
    CurrentChickenNuggets_CookingState = CookingState::None;
}

void ChickenNuggets_Box::FillUpChickenNuggetsBox(CookingState state, const SharedMaterial& material) {
    FillUp(material);
    CurrentChickenNuggets_CookingState = state;
}

}  // namespace game
