#pragma once

#include "game/player/drop_off.h"
#include "game/player/grab.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

namespace game {

/// The looks that a dirty spot can have.
class DirtDecal : public Component {
public:
    std::vector<Ref<Object>> List_DirtDecalsGo;

    void RandomizeTextureDirt();
};

/// A place on the floor that can get dirty. It accepts the broom only so that the interact press comes to it instead
/// of putting the broom down, and it is a target exactly while dirty, whatever the hand holds.
class DirtySpot : public Base_DropOff {
public:
    int DirtySpotID = 0;
    float MaxDirtinessAmount = 1;
    Ref<Object> DirtMesh;
    Ref<game::DirtDecal> DirtDecal;
    Ref<ParticleEffect> FX_Clean;

    float CurrentDirtinessAmount = 0;
    bool isActive = false;

    void SetIsSelected(bool selected) override;
    void OnInteract() override {}
    void GlobalEvent_OnGrabAnItem() override {}
    void GlobalEvent_OnDropAnItem() override {}

    void SetDirtySpotIsActive(bool active);
    void RemoveDirtinessAmount(float Value);
    void CleanUp();
    int GetDirtySpotID() const { return DirtySpotID; }
    bool GetIsActive() const { return isActive; }
};

class Broom : public Base_Grab {
public:
    Ref<engine::MeshRenderer> MeshRenderer;

    void OnGrab() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;
    void SetIsVisible(bool isVisible);
};

/// The broom's rack.
class Broom_DropOff : public Base_DropOff {};

}  // namespace game
