/*
 * Declares the cone, the lever, the cone's slot and the tap that joins them. The lever and the tap
 * refer to each other: a pull goes from the lever to the tap, and the tap answers by playing the
 * lever's animations. The tap fills the cone it finds in its slot and gives it a flavour and a
 * material. Both references and the slot have to be assigned before the first pull.
 */
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/drop_off.h"
#include "game/player/grab.h"

namespace engine {
class Animator;
}

namespace game {

class IceCream_Machine_Flavor;

class IceCream_Cone final : public Base_Grab {
public:
    // Static, so a listener hears of every cone without knowing any of them.
    static inline Event<> OnGrab_IceCreamCone, OnDrop_IceCreamCone;

    Ref<Animator> Animator_IceCreamSwirl;
    /// The ice cream itself.
    Ref<Object> Hologram_IceCreamSwirl;
    // True only once a pour is complete, although the swirl can be seen from its beginning.
    bool isFull = false;
    std::vector<Ref<MeshRenderer>> List_IceCream_Swirl_MeshRenderers;

    void ResetAll() override;
    void OnGrab() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

    void SetIsFull(bool full);
    void StartFillingAnimation(game::ItemType flavor, const SharedMaterial& material);
    bool GetIsFull() const { return isFull; }
    game::ItemType GetIceCreamFlavorType() const { return IceCreamFlavorType; }

private:
    // The type is qualified because Base_Grab has a member called ItemType, which hides the plain
    // name.
    game::ItemType IceCreamFlavorType = ItemType::None;
};

class IceCream_Lever final : public Base_InteractiveItem {
public:
    Ref<Animator> Animator_Lever;
    // Qualified as well, since the member bears the name of its class.
    Ref<game::IceCream_Machine_Flavor> IceCream_Machine_Flavor;

    void OnInteract() override;

    /// Rattles until the animation's end event.
    void DoTryLockedAnimation();
    void AnimEvent_EndOfTryLockedAnimation() { isTryingPressWhileLocked = false; }
    bool GetIsTryingPressWhileLocked() const { return isTryingPressWhileLocked; }
    void StartPressAnimation();
    void StopPressAnimation();

private:
    // The locked animation must raise its end event, or the tap would go on ignoring locked pulls.
    bool isTryingPressWhileLocked = false;
};

class IceCream_Machine_Cone_DropOff final : public Slot_DropOff {
public:
    /// Part of the preview, for a full cone.
    Ref<Object> Hologram_IceCream_Cone_Swirl;

    void OnStart() override;
    void SetIsSelected(bool selected) override;
    void AddCone() { AddItem(); }
    void RemoveCone() { RemoveItem(); }
};

/// A tap, which fills the cone below it with one flavour.
class IceCream_Machine_Flavor final : public Component {
public:
    ItemType IceCreamFlavorType = ItemType::None;
    Ref<IceCream_Lever> Current_IceCream_Lever;
    Ref<IceCream_Machine_Cone_DropOff> Current_IceCream_Cone_DropOff;
    Ref<Object> IceCream_PouringMesh;
    SharedMaterial Current_IceCreamFlavor_Material;
    Ref<engine::AudioSource> AudioSource_PouringIceCreamLoop;
    const AudioClip* Audio_LeverDown = nullptr;
    const AudioClip* Audio_LeverUp = nullptr;
    const AudioClip* Audio_LeverLocked = nullptr;
    Ref<Object> PlacementHighlight_Cone;

    void OnCreate() override;
    void OnStart() override;
    void OnInteractWithLever();

private:
    Routine StartFillingIceCream();
    void OpenTap();
    void CloseTap();

    // True from the moment the lever goes down until the cone is enabled again.
    bool isPressing = false;
    // The cone of the latest pour. It is not cleared afterwards, so it does not tell whether a
    // cone is in the slot.
    Ref<IceCream_Cone> Current_IceCream_Cone;
    Ref<engine::AudioSource> AudioSource;
};

}  // namespace game
