#pragma once

#include "game/player/grab.h"

namespace engine {
class Animator;
}

namespace game {

class TrashBagFull : public Base_Grab {
public:
    static constexpr std::string_view PoolTag = "TrashBag";

    const AudioClip* Audio_HitLid = nullptr;

    void OnCollisionEnter(Collider& other) override;
};

/// Takes unwanted things, from the hand or thrown in, back to their pools. What has no pool is refused.
class TrashCan : public Base_InteractiveItem {
public:
    Ref<Object> TrashBagOpenMesh;
    std::vector<Ref<Object>> List_GarbageMeshes;
    std::vector<game::ItemType> List_ItemsThatCantBeTrashed;
    const AudioClip* Audio_ThrowIn = nullptr;
    const AudioClip* Audio_PutBackTrashBag = nullptr;

    int CurrentAmountOfTrash = 0;
    bool hasTrashBagInside = false;

    void OnCreate() override;
    void OnStart() override;
    void OnInteract() override;

    void OnEvent_TriggerEnter_Interior(Collider& ObjectDetected);
    void TryThrowItem(Base_Grab& ItemToThrow, bool ByThrowIn);
    bool CheckIfItemCanBeTrashed(game::ItemType ItemTypeToCheck) const;
    /// Whether a press with the item in hand acts here: takes it, empties it, or refuses it with the buzzer, as a
    /// package that is still refilling or a basket with nothing in it. A refused kind and a thing of no pool are left
    /// alone, without a sound.
    bool TakesFromTheHand(const Base_Grab& item) const;
    void TakeOutTrashBag();
    void PutBackTrashBag(TrashBagFull& trashbagfull);
    void Debug_AddTrash() { AddTrash(); }

private:
    void OnGrab() { SetIsEnabled(true); }
    void OnDrop() { SetIsEnabled(false); }
    void ThrowAwayCurrentGrabbedItem(Base_Grab& ItemToThrow, bool ByThrowIn);
    void AddTrash();
    void SetHasTrashBagInside(bool isInside);
    void UpdateGarbageMesh();

    Ref<engine::AudioSource> AudioSource;
};

/// The opening of a can.
class TriggerTrashCan : public Component {
public:
    Ref<game::TrashCan> TrashCan;

    void OnTriggerEnter(Collider& other) override { TrashCan->OnEvent_TriggerEnter_Interior(other); }
};

/// The bin in the yard, on the object that has its opening's trigger. Its lid falls on the first full bag.
class BigTrashBin : public Component {
public:
    Ref<engine::Animator> Animator;
    const AudioClip* ImpactBottom = nullptr;
    const AudioClip* ClosedLid = nullptr;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void AnimEvent_EndCloseLid();

private:
    Ref<Collider> Opening;
    Ref<engine::AudioSource> AudioSource;
};

}  // namespace game
