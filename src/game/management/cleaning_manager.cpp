/*
 * Keeps the restaurant's dirt level, turns it into dirty spots and lets the player sweep them
 * away. Added dirt raises the level, which sets how many spots are wanted, and random free spots
 * are made dirty to reach that number. Brushing needs a selected spot and a held broom, and wears
 * the spot down frame by frame; a cleaned spot reports back and lowers the level. Each change of
 * the level also updates the bar. GetAllAvailableDirtySpotsAndAssignIDs has to fill the list of
 * spots before loading or spawning can find any.
 */
#include "game/management/cleaning_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"
#include "engine/text/localization.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/saves.h"
#include "game/management/dirt.h"

namespace game {
namespace {

constexpr AnimatorParameter IsBrushing = "isBrushing";
constexpr float DirtPerSecondOfBrushing = 0.1f;
constexpr float LevelOfFirstSpot = 0.2f;
constexpr int MostSpots = 3;

int SpotsForLevel(float level) {
    if (level >= 0.9f) return MostSpots;
    if (level >= 0.5f) return 2;
    return level > LevelOfFirstSpot ? 1 : 0;
}

}  // namespace

void CleaningManager::OnCreate() {
    instance = this;
    InteractAction->Started.Add(*this, [this] {
        // Read when the action fires and not when the listener is added, because OnStart sets the
        // flag later.
        if (!UseMobileInput) OnBrushingStarted();
    });
    InteractAction->Canceled.Add(*this, [this] {
        if (!UseMobileInput) OnBrushingStopped();
    });
}

void CleaningManager::OnStart() {
    UseMobileInput = GlobalVariablesManager::IsOnPhone();
    Parent_PositionSpawns->SetActive(true);
    Broom_AnimatedParent->SetActive(false);
}

void CleaningManager::OnFrame() {
    if (!CurrentDirtySpot) return;
    if (UseMobileInput && Button_Interact->WasPressed()) OnBrushingStarted();
    if (UseMobileInput && Button_Interact->WasReleased()) OnBrushingStopped();
    // Scaled by the frame time, so the pace does not depend on the frame rate: at a CleaningSpeed
    // of 1, ten seconds of brushing remove 1. Cleaning the spot can clear CurrentDirtySpot through
    // OnDirtySpotCleaned, so nothing after this may rely on it.
    if (isBrushing) CurrentDirtySpot->RemoveDirtinessAmount(CleaningSpeed * DirtPerSecondOfBrushing * time::Delta());
}

// From a level of 0 it takes about four to six calls to pass 0.2 and bring out the first spot.
void CleaningManager::AddRandomDirtinessLevel() { AddDirtinessLevel(Random().Float(0.04f, 0.06f)); }

// A negative Amount lowers the level, but spots that are already dirty stay. The spots come before
// the bar, because the bar looks at how many there are.
void CleaningManager::AddDirtinessLevel(float Amount) {
    CurrentDirtinessLevel = Clamp01(CurrentDirtinessLevel + Amount);
    UpdateDirtySpotsInScene();
    UpdateDirtinessLevelUI();
}

void CleaningManager::UpdateDirtySpotsInScene() {
    MaxNumDirtySpotsToClean = SpotsForLevel(CurrentDirtinessLevel);
    SpawnNewDirtySpots();
}

void CleaningManager::SpawnNewDirtySpots() {
    // Each round moves one spot from the available list to the dirty one, so the loop ends at the
    // wanted number or when no free spot is left.
    while (CurrentNumDirtySpotsEnabled() < MaxNumDirtySpotsToClean && !List_AvailableDirtySpots.empty()) {
        MakeDirty(*Random().Pick(List_AvailableDirtySpots));
    }
}

// Keeps a spot in just one of the two lists. The parameter refers to the spot itself and not to
// its list entry, so it stays valid when the entry is erased.
void CleaningManager::MakeDirty(DirtySpot& spot) {
    spot.SetDirtySpotIsActive(true);
    std::erase(List_AvailableDirtySpots, &spot);
    List_CurrentDirtySpotsSpawned.push_back(spot);
}

void CleaningManager::UpdateDirtinessLevelUI() {
    // Below 0.2 the bar follows the spots more than the level: 0.1 is shown as 0.2 while a spot is
    // still dirty and as 0 when none is. Only the display is adjusted; the stored level keeps its
    // value.
    float shown = CurrentDirtinessLevel;
    // The bar shows dirt only when there is something to sweep.
    if (shown > 0.01f && shown < LevelOfFirstSpot) shown = CurrentNumDirtySpotsEnabled() > 0 ? LevelOfFirstSpot : 0;
    tween::To(*this, *CurrentDirtinessLevel_FillAmount, &Image::FillAmount, shown, 0.5f);
}

void CleaningManager::ReInitializeDirtySpots() {
    for (DirtySpot* spot : List_AllDirtySpots) spot->SetDirtySpotIsActive(false);
    List_AvailableDirtySpots = List_AllDirtySpots;
    List_CurrentDirtySpotsSpawned.clear();
}

void CleaningManager::OnDirtySpotCleaned(DirtySpot& DirtySpotCleaned) {
    // Deselecting first ends the brushing, if this was the spot being swept.
    SetDirtySpotIsSelected(false, DirtySpotCleaned);
    AudioManager::instance->ObjectiveCompleted->Play();
    List_AvailableDirtySpots.push_back(DirtySpotCleaned);
    std::erase(List_CurrentDirtySpotsSpawned, &DirtySpotCleaned);
    // Each spot takes away an equal share, 1 divided by the wanted number: with two wanted, a
    // level of 0.6 falls to 0.1 and then to 0. The number is not recomputed here, so the share
    // stays the same from spot to spot. The max avoids a division by zero.
    CurrentDirtinessLevel = Clamp01(CurrentDirtinessLevel - 1 / float(std::max(MaxNumDirtySpotsToClean, 1)));
    UpdateDirtinessLevelUI();
}

void CleaningManager::LoadDirtinessData() {
    CurrentDirtinessLevel = Saves().LoadInRange(Key_DirtinessLevel.ToLoad(), 0.0f, 0.0f, 1.0f);
    MaxNumDirtySpotsToClean = Saves().LoadInRange(Key_MaxNumDirtySpotsToClean.ToLoad(), 0, 0, MostSpots);
    // Makes every spot available again, as the search below looks only there. MakeDirty then takes
    // each match out, which is why an id listed twice is not found the second time.
    ReInitializeDirtySpots();
    for (const int id : Saves().Load(Key_DirtySpots.ToLoad(), std::vector<int>{})) {
        const auto spot = std::ranges::find_if(List_AvailableDirtySpots,
                                               [id](DirtySpot* each) { return each->GetDirtySpotID() == id; });
        if (spot != List_AvailableDirtySpots.end()) {
            MakeDirty(**spot);
        } else {
            log::Warning("The saved dirty spot {} is unknown or listed twice, and is skipped", id);
        }
    }
    UpdateDirtinessLevelUI();
}

void CleaningManager::SaveDirtinessLevel(bool isEndOfDay) {
    std::vector<int> List_DirtySpotID_WithDirtEnabled;
    // Goes through all spots in id order, so the order in which they became dirty is not saved.
    for (const DirtySpot* spot : List_AllDirtySpots) {
        if (spot->GetIsActive()) List_DirtySpotID_WithDirtEnabled.push_back(spot->GetDirtySpotID());
    }
    Key_DirtinessLevel.Save(CurrentDirtinessLevel, isEndOfDay);
    Key_MaxNumDirtySpotsToClean.Save(MaxNumDirtySpotsToClean, isEndOfDay);
    Key_DirtySpots.Save(List_DirtySpotID_WithDirtEnabled, isEndOfDay);
}

void CleaningManager::SetDirtySpotIsSelected(bool isDirtySpotSelected, DirtySpot& dirtyspot) {
    if (isDirtySpotSelected) {
        CurrentDirtySpot = dirtyspot;
    } else if (CurrentDirtySpot == &dirtyspot) {  // Other spots report too, as they get dirty.
        CurrentDirtySpot = nullptr;
        StopBrushing();
    }
}

void CleaningManager::SetHasBroomInHand(bool hasBroomInHand, Broom* broom) {
    // Has to come before the broom is forgotten: SetIsBrushing makes the held broom visible again
    // through CurrentBroomInHand.
    if (!hasBroomInHand) StopBrushing();
    CurrentBroomInHand = hasBroomInHand ? broom : nullptr;
}

void CleaningManager::OnBrushingStarted() {
    // A time scale of 0 means that the game stands still, and brushing does not start then.
    if (CurrentDirtySpot && time::Scale() > 0) CheckIfShouldStartBrushing();
}

void CleaningManager::OnBrushingStopped() { StopBrushing(); }

void CleaningManager::CheckIfShouldStartBrushing() {
    if (CurrentBroomInHand) return StartBrushing();
    GameManager::instance->ShowWarningPrompt(Translate("Warning_YOU_NEED_A_BROOM"), 4);
}

void CleaningManager::StartBrushing() {
    if (!isBrushing) SetIsBrushing(true);
}

void CleaningManager::StopBrushing() {
    // Stopping is asked for from several places, and the check keeps repeated calls from
    // restarting or stopping the effects again.
    if (isBrushing) SetIsBrushing(false);
}

void CleaningManager::SetIsBrushing(bool brushing) {
    isBrushing = brushing;
    Broom_AnimatedParent->SetActive(brushing);
    if (CurrentBroomInHand) CurrentBroomInHand->SetIsVisible(!brushing);
    // Only a start needs the spot, and OnBrushingStarted has checked it. On a stop it may already
    // be null, as SetDirtySpotIsSelected clears it first.
    if (brushing) FX_DirtBrushing->Owner().SetPosition(CurrentDirtySpot->Owner().Position());
    SetFXisPlaying(brushing);
    Broom_Animator->SetBool(IsBrushing, brushing);
}

void CleaningManager::SetFXisPlaying(bool isPlaying) { isPlaying ? FX_DirtBrushing->Play() : FX_DirtBrushing->Stop(); }

void CleaningManager::OnAnimEvent_BrushingA() { AudioManager::instance->Cleaning_BrushingA->Play(); }

void CleaningManager::OnAnimEvent_BrushingB() { AudioManager::instance->Cleaning_BrushingB->Play(); }

void CleaningManager::Debug_CleanDirtySpot() {
    // The front of the list is the spot that has been dirty longest.
    if (!List_CurrentDirtySpotsSpawned.empty()) List_CurrentDirtySpotsSpawned.front()->CleanUp();
}

void CleaningManager::GetAllAvailableDirtySpotsAndAssignIDs() {
    List_AllDirtySpots.clear();
    for (DirtySpot* spot : Parent_PositionSpawns->GetAllBelow<DirtySpot>()) {
        // The id is the spot's index in the list, and saves hold these ids. Adding, removing or
        // reordering spots in the scene therefore changes which spot an old id means.
        spot->DirtySpotID = int(List_AllDirtySpots.size());
        List_AllDirtySpots.push_back(spot);
    }
    List_AvailableDirtySpots = List_AllDirtySpots;
}

}  // namespace game
