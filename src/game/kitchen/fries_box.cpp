#include "game/kitchen/fries_box.h"

#include "engine/audio/audio.h"
#include "game/core/global_variables.h"

namespace game {

void PortionBox::ResetAll() {
    Base_Grab::ResetAll();
    SetIsFilled(false);
    if (Debug_StartAsFilled && Owner().IsActive()) After(2, [this] { SetIsFilled(true); });
}

void PortionBox::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                        bool isLoadedFromData) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    Portion_Hologram->SetActive(false);
}

void PortionBox::SetIsFilled(bool filled) {
    isFilled = filled;
    Portion->SetActive(filled);
    Portion_Hologram->SetActive(false);
}

void PortionBox::FillUp(const SharedMaterial& material) {
    SetIsFilled(true);
    AudioSource->PlayOneShot(Audio_FillUp);
    for (auto* renderer : Portion->GetAllBelow<MeshRenderer>()) renderer->Material = material;
}

void FriesBox::ResetAll() {
    PortionBox::ResetAll();
    CurrentFries_CookingState = CookingState::None;
}

void FriesBox::FillUpFriesBox(CookingState state, const SharedMaterial& material) {
    FillUp(material);
    CurrentFries_CookingState = state;
    if (GlobalVariablesManager::IsFirstDay()) Action_OnFillUpFriesBox();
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
