/*
 * Runs the life of a dirty spot from full dirtiness to clean, and reports selection, cleaning and
 * the held broom to CleaningManager. Spot and broom do not refer to each other; the manager is
 * what both report to.
 */
#include "game/management/dirt.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"
#include "game/management/cleaning_manager.h"

namespace game {

void DirtDecal::RandomizeTextureDirt() {
    // All variants go off first, so the one shown before does not stay under the new pick.
    for (Object* variant : List_DirtDecalsGo) variant->SetActive(false);
    Random().Pick(List_DirtDecalsGo)->SetActive(true);
    Owner().SetLocalRotation(Euler(0, float(Random().Int(0, 360)), 0));
}

void DirtySpot::SetIsSelected(bool selected) {
    Base_DropOff::SetIsSelected(selected);
    CleaningManager::instance->SetDirtySpotIsSelected(selected, *this);
}

void DirtySpot::SetDirtySpotIsActive(bool active) {
    isActive = active;
    if (active) {
        // A spot that gets dirty again starts full, with a new look and its size restored from the
        // last sweeping.
        CurrentDirtinessAmount = MaxDirtinessAmount;
        DirtDecal->RandomizeTextureDirt();
        DirtMesh->SetLocalScale(1);
    }
    DirtMesh->SetActive(active);
    SetIsEnabled(active);
}

void DirtySpot::RemoveDirtinessAmount(float Value) {
    CurrentDirtinessAmount -= Value;
    // It shrinks, so that the player sees the sweeping work.
    const float size = Lerp(0.35f, 1.0f, CurrentDirtinessAmount / MaxDirtinessAmount);
    DirtMesh->SetLocalScale({size, 1, size});
    if (CurrentDirtinessAmount <= 0) CleanUp();
}

void DirtySpot::CleanUp() {
    // Turned off first, so the manager is told about a spot that is already inactive.
    SetDirtySpotIsActive(false);
    FX_Clean->Play();
    CleaningManager::instance->OnDirtySpotCleaned(*this);
}

void Broom::OnGrab() {
    Base_Grab::OnGrab();
    CleaningManager::instance->SetHasBroomInHand(true, this);
}

void Broom::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool, bool) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, false, false);
    CleaningManager::instance->SetHasBroomInHand(false, nullptr);
}

void Broom::SetIsVisible(bool isVisible) { MeshRenderer->SetEnabled(isVisible); }

}  // namespace game
