/*
 * Keeps an assembled burger, its box and its layers consistent as they are grabbed, dropped,
 * stacked and reset. Restack derives each layer's position from the box's thickness and the
 * ingredient list, and HeightFor predicts the same positions for a preview, so the two must agree.
 * Whoever changes the ingredient list has to call Restack afterwards. The burger also drives the
 * lid of its box.
 */
#include "game/kitchen/burger.h"

#include "engine/audio/audio.h"
#include "game/core/global_variables.h"
#include "game/kitchen/food_tray.h"
#include "game/player/hologram.h"

namespace game {
namespace {

using Opening = PackagingBoxBurger_OpeningState;

// A null item or one without a BurgerLayer counts as 0, so a burger that has no box yet stacks
// from its own origin.
float ThicknessOf(const Base_Grab* item) {
    const auto* layer = item ? item->Owner().Get<BurgerLayer>() : nullptr;
    return layer ? layer->Thickness : 0;
}

}  // namespace

void SauceBottle::OnGrab() {
    Base_Grab::OnGrab();
    if (GlobalVariablesManager::IsFirstDay()) Action_OnGrabSauceBottle();
}

void SauceBottle::PlayAudio_Squeeze() { AudioSource->PlayOneShot(Audio_Squeeze); }

void SauceBottle::SetBottleIsHidden(bool hidden) { Default_Obj->SetActive(!hidden); }

void PackagingBoxBurger::ResetAll() {
    Base_Grab::ResetAll();
    SetOpeningState(Opening::Closed);
}

void PackagingBoxBurger::OnGrab() {
    Base_Grab::OnGrab();
    SetOpeningState(Opening::FullyOpen);
}

void PackagingBoxBurger::SetOpeningState(Opening state) {
    Closed_Obj->SetActive(state == Opening::Closed);
    HalfOpen_Obj->SetActive(state == Opening::HalfOpen);
    Open_Obj->SetActive(state == Opening::FullyOpen);
}

void BurgerToServe::ResetAll() {
    // The preview was only borrowed from the box.
    if (HologramDropOnSurface) HologramDropOnSurface->ReturnToOwner();
    HologramDropOnSurface = nullptr;
    Base_Grab::ResetAll();
    CurrentPackageBurgerBox = nullptr;
    List_CurrentIngredientInBurger.clear();
    List_AvailableIngredientsForThisBurger.clear();
    Outlinable_RemoveAllTargets();
}

void BurgerToServe::OnGrab() {
    Base_Grab::OnGrab();
    SetBox(Opening::HalfOpen);
}

void BurgerToServe::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                           bool isLoadedFromData) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    // The cast gives null for a null destination too, so a drop onto nothing leaves the
    // ingredients as they are.
    if (dynamic_cast<Serve_DropOff*>(DropOffDestination)) ShowServedIngredients();
    SetBox(Opening::Closed);
}

void BurgerToServe::SetBox(Opening state) {
    if (CurrentPackageBurgerBox) CurrentPackageBurgerBox->SetOpeningState(state);
}

void BurgerToServe::ShowServedIngredients() {
    for (Base_Grab* ingredient : List_CurrentIngredientInBurger) ingredient->SetIsServedObj();
}

float BurgerToServe::HeightFor(game::ItemType next) const {
    float height = ThicknessOf(CurrentPackageBurgerBox);
    // Restack puts buns beneath everything else, so the layers already there do not raise them.
    if (next == ItemType::Buns) return height;
    for (const Base_Grab* ingredient : List_CurrentIngredientInBurger) height += ThicknessOf(ingredient);
    return height;
}

void BurgerToServe::Restack() {
    std::vector<Ref<Base_Grab>> layers = List_CurrentIngredientInBurger;
    // Works on a copy, because the member list must keep the order added for the last ingredient
    // to be found again. The partition is stable, so the other layers keep that order above the
    // buns.
    std::ranges::stable_partition(layers, [](const Base_Grab* layer) { return layer->ItemType == ItemType::Buns; });
    const float floor = ThicknessOf(CurrentPackageBurgerBox);
    float height = floor;
    for (Base_Grab* layer : layers) {
        layer->Owner().SetLocalPose({0, height, 0}, NoRotation);
        height += ThicknessOf(layer);
    }
    const auto* lowest = layers.empty() ? nullptr : layers.front()->Owner().Get<BurgerLayer>();
    // With a box of 0.02, buns of 0.03, a patty of 0.02 and cheese of 0.01, the layers lie at
    // 0.02, 0.05 and 0.07 and height ends at 0.08. The crown gets 0.08 - 0.02 = 0.06, the
    // thickness of the layers without the box.
    if (lowest && lowest->Crown) lowest->Crown->SetLocalPosition({0, height - floor, 0});

    // Rebuilt from scratch, so that a layer taken off does not stay among the burger's outline
    // targets.
    Outlinable_RemoveAllTargets();
    Outlinable_AddTargetChildRenderers();
}

}  // namespace game
