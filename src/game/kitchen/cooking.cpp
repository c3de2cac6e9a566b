/*
 * Advances the cooking of an item frame by frame and turns its progress into a state, a bar, a
 * look and effects. SetIsCooking starts and stops the routine UpdateCooking, which raises the
 * progress and calls SetCookingState when a threshold is crossed. Stopping leaves the progress
 * alone, so cooking resumes where it left off; only ResetCookingProgress takes it back to zero.
 * Buns extend the state change with separate materials for their halves.
 */
#include "game/kitchen/cooking.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/debug_manager.h"
#include "game/core/global_variables.h"
#include "game/kitchen/grill.h"
#include "game/management/upgrades.h"
#include "game/player/hologram.h"
#include "game/player/look_at_cam.h"

namespace game {
namespace {

const Color RawBar = Rgb(0xFFF4DE), DoneBar = Rgb(0x6BF04A), BurntBar = Rgb(0xFF4433);

}  // namespace

void Base_Cooking::OnCreate() {
    Base_Grab::OnCreate();
    // Remembered before the grill look can widen the box, so that ShowGrillLook can restore it. A
    // collider of another shape leaves the width at 0 and is not resized.
    if (auto* box = dynamic_cast<BoxCollider*>(CollisionCollider.Get())) defaultWidth = box->Size().x;
    if (ManuallySetCookingMeshRenderers) return;
    for (MeshRenderer* renderer : Array_MeshRenderers) {
        // Ends the collection at the first renderer below the drop preview, so the preview does
        // not brown with the food. Renderers listed after it are left out as well.
        if (HologramDropOnSurface && renderer->Owner().IsBelow(HologramDropOnSurface->Owner())) break;
        List_MeshRenderer_For_Cooking.push_back(renderer);
    }
}

void Base_Cooking::ResetAll() {
    Base_Grab::ResetAll();
    // The multiplier belongs to the shared balance manager, so it speeds up all cooking items and
    // not just this one.
    if (DebugManager::IsOn(&DebugManager::FastCooking)) GameBalanceManager::instance->CookingSpeedMultiplier = 6;
    SetIsCooking(false);
    ResetCookingProgress();
}

void Base_Cooking::OnInteract() {
    OnGrab();
    SetIsCooking(false);
}

void Base_Cooking::OnCollisionEnter(Collider& other) {
    Base_Grab::OnCollisionEnter(other);
    // Touching a surface that is not a grill means the food has left the heat; contact with other
    // things does not interrupt it.
    const bool isKnockedOff = other.Owner().Tag == tags::Surface && !other.Owner().Get<Grill_Cooking_Surface>();
    if (isCooking && isKnockedOff) SetIsCooking(false);
}

void Base_Cooking::ResetCookingProgress() {
    CookingProgress = 0;
    SetCookingState(CookingState::isUnCooked);
    UpdateCookingProgressUI();
}

void Base_Cooking::UpdateCookingProgressUI() { Cooking_FillImage->FillAmount = CookingProgress; }

void Base_Cooking::SetIsCooking(bool cooking) {
    isCooking = cooking;
    CookingUI->SetEnabled(cooking);
    LookAtCam->SetIsUpdating(cooking);
    if (OnGrill_Obj) ShowGrillLook(cooking);
    // Stopped even when cooking is about to start, so a second call with true cannot leave two
    // routines adding progress at once.
    cookingRoutine.Stop();

    if (!cooking) {
        AudioSource_SizzlingOnGrill->Stop();
        if (FX_Smoke) FX_Smoke->Stop();
        if (FX_Sizzle) FX_Sizzle->Stop();
        return;
    }
    if (ItemType == ItemType::FriesBasket) AudioSource->PlayOneShot(Audio_DropInOil, 0.5f);
    AudioSource_SizzlingOnGrill->Play();
    if (FX_Sizzle) FX_Sizzle->Play();
    cookingRoutine = Start(UpdateCooking());
    // Food put back when already burnt changes no state, so SetCookingState would not start its
    // smoke again.
    if (FX_Smoke && CurrentCookingState == CookingState::isBurning) FX_Smoke->Play();
    if (GlobalVariablesManager::IsFirstDay()) Action_OnCookingStart(ItemType);
}

void Base_Cooking::ShowGrillLook(bool isShown) {
    SetActive(Default_Obj, !isShown);
    OnGrill_Obj->SetActive(isShown);
    auto* box = dynamic_cast<BoxCollider*>(CollisionCollider.Get());
    if (box && Width_OnGrill > 0) box->SetSize({isShown ? Width_OnGrill : defaultWidth, box->Size().y, box->Size().z});
}

Routine Base_Cooking::UpdateCooking() {
    // With both multipliers at 1, progress grows by 0.1 a second: perfectly cooked after about 3.7
    // seconds, overcooked after 6.6 and burning after 10. The routine then ends, but isCooking
    // stays set and the sizzling goes on until SetIsCooking(false).
    while (CookingProgress <= 1) {
        const float upgrade = UpgradesManager::instance ? UpgradesManager::instance->Upgrade_CookingSpeedMultiplier : 1;
        CookingProgress +=
            time::Delta() * CookingSpeed * GameBalanceManager::instance->CookingSpeedMultiplier * upgrade;
        UpdateCookingProgressUI();

        // The checks run in rising order and the last one that holds wins: 0.7 passes the first
        // two and gives isOvercooked. Below the first threshold the state stays as it is.
        CookingState state = CurrentCookingState;
        if (CookingProgress >= CookingStateValue_PerfectlyCooked) state = CookingState::isPerfectlyCooked;
        if (CookingProgress >= CookingStateValue_Overcooked) state = CookingState::isOvercooked;
        if (CookingProgress >= 1) state = CookingState::isBurning;
        if (state != CurrentCookingState) SetCookingState(state);
        co_await NextFrame{};
    }
}

void Base_Cooking::SetCookingState(CookingState state) {
    // Stores the new state before anything is painted, because TintOf reads the member. The state
    // begins as None, so the first reset to isUnCooked counts as a change and paints the raw look.
    if (std::exchange(CurrentCookingState, state) == state) return;
    Cooking_FillImage->Color = LookFor(state, RawBar, DoneBar, BurntBar);
    if (FX_Smoke && state == CookingState::isBurning) FX_Smoke->Play();
    for (MeshRenderer* renderer : List_MeshRenderer_For_Cooking) {
        if (UseMaterial) {
            renderer->Material = LookFor(state, Material_Uncooked, Material_PerfeclyCooked, Material_Overcooked);
        } else {
            renderer->OwnMaterial().BaseColor = TintOf(*renderer);
        }
    }
}

Color Base_Cooking::TintOf(const MeshRenderer& renderer) const {
    if (CurrentCookingState == CookingState::None) return color::White;
    // Colours set on the mesh itself take precedence over those of the item.
    if (const auto* own = renderer.Owner().Get<CookingColors>()) {
        return LookFor(CurrentCookingState, own->Uncooked, own->PerfectlyCooked, own->Overcooked);
    }
    return LookFor(CurrentCookingState, Color_Uncooked, Color_PerfectlyCooked, Color_Overcooked);
}

void Buns::SetCookingState(CookingState state) {
    // Comes first because it may give every collected renderer the general material; the halves
    // then replace it with their own.
    Base_Cooking::SetCookingState(state);
    if (!UseMaterial) return;
    for (MeshRenderer* top : Array_Bun_Renderers_Top) {
        top->Material =
            LookFor(state, Bun_Material_DefaultTop, Bun_Material_PerfectlyCookedTop, Bun_Material_OvercookedTop);
    }
    for (MeshRenderer* bottom : Array_Bun_Renderers_Bottom) {
        bottom->Material = LookFor(state, Bun_Material_DefaultBottom, Bun_Material_PerfectlyCookedBottom,
                                   Bun_Material_OvercookedBottom);
    }
}

}  // namespace game
