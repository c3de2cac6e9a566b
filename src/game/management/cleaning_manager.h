#pragma once

#include "game/core/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleEffect;
struct InputAction;
}  // namespace engine

namespace game {

class Broom;
class DirtySpot;

/// How dirty the restaurant is, which spots show it, and the sweeping of them.
class CleaningManager : public Component {
public:
    static inline Ref<CleaningManager> instance;

    Ref<Button> Button_Interact;
    InputAction* InteractAction = nullptr;
    /// The broom that is shown at work in the place of the held one.
    Ref<Object> Broom_AnimatedParent;
    Ref<Animator> Broom_Animator;
    Ref<ParticleEffect> FX_DirtBrushing;
    Ref<Object> Parent_PositionSpawns;
    std::vector<Ref<DirtySpot>> List_AllDirtySpots;
    Ref<Image> CurrentDirtinessLevel_FillAmount;
    float CleaningSpeed = 1;

    /// From 0 to 1.
    float CurrentDirtinessLevel = 0;
    /// How many spots the level calls for.
    int MaxNumDirtySpotsToClean = 0;
    /// In the order in which they became dirty.
    std::vector<Ref<DirtySpot>> List_CurrentDirtySpotsSpawned;
    bool isBrushing = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// What a leaving customer leaves behind.
    void AddRandomDirtinessLevel();
    void AddDirtinessLevel(float Amount);
    void UpdateDirtySpotsInScene();
    void SpawnNewDirtySpots();
    void UpdateDirtinessLevelUI();
    void ReInitializeDirtySpots();
    void OnDirtySpotCleaned(DirtySpot& DirtySpotCleaned);
    int CurrentNumDirtySpotsEnabled() const { return int(List_CurrentDirtySpotsSpawned.size()); }

    void LoadDirtinessData();
    void SaveDirtinessLevel(bool isEndOfDay);

    void SetDirtySpotIsSelected(bool isDirtySpotSelected, DirtySpot& dirtyspot);
    void SetHasBroomInHand(bool hasBroomInHand, Broom* broom);
    void OnAnimEvent_BrushingA();
    void OnAnimEvent_BrushingB();

    void Debug_AddDirtinessLevel_01() { AddDirtinessLevel(0.1f); }
    void Debug_ResetDirtinessLevel() { AddDirtinessLevel(-1); }
    void Debug_SetDirtinessLevelToMax() { AddDirtinessLevel(1); }
    void Debug_CleanDirtySpot();
    /// Lists the spots below Parent_PositionSpawns and numbers them from 0.
    void GetAllAvailableDirtySpotsAndAssignIDs();

private:
    void MakeDirty(DirtySpot& spot);
    void OnBrushingStarted();
    void OnBrushingStopped();
    void CheckIfShouldStartBrushing();
    void StartBrushing();
    void StopBrushing();
    void SetIsBrushing(bool brushing);
    void SetFXisPlaying(bool isPlaying);

    std::vector<Ref<DirtySpot>> List_AvailableDirtySpots;
    Ref<DirtySpot> CurrentDirtySpot;
    Ref<Broom> CurrentBroomInHand;
    bool UseMobileInput = false;
};

}  // namespace game
