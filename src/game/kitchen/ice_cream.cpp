/*
 * Pours ice cream into a cone when a lever is pulled. The lever passes the pull to its tap, which
 * looks at the cone slot and either starts a timed routine or rattles the lever as locked. The
 * routine drives lever, sound, stream and cone in step, and keeps the cone disabled until the pour
 * is over. Cones announce each grab and drop through shared events, by which the taps light their
 * placement highlights.
 */
#include "game/kitchen/ice_cream.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

constexpr AnimatorParameter IsFilling = "isFilling";
constexpr AnimatorParameter Animator_IsPressing = "isPressing";
constexpr AnimatorParameter Animator_Locked = "TryLocked";

}  // namespace

void IceCream_Cone::ResetAll() {
    Base_Grab::ResetAll();
    // Also hides the swirl, so a cone that is used again starts out empty.
    SetIsFull(false);
    IceCreamFlavorType = ItemType::None;
    Animator_IceCreamSwirl->SetBool(IsFilling, false);
}

void IceCream_Cone::OnGrab() {
    Base_Grab::OnGrab();
    OnGrab_IceCreamCone();
}

void IceCream_Cone::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                           bool isLoadedFromData) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    OnDrop_IceCreamCone();
}

void IceCream_Cone::SetIsFull(bool full) {
    isFull = full;
    Hologram_IceCreamSwirl->SetActive(full);
}

void IceCream_Cone::StartFillingAnimation(game::ItemType flavor, const SharedMaterial& material) {
    for (MeshRenderer* renderer : List_IceCream_Swirl_MeshRenderers) renderer->Material = material;
    IceCreamFlavorType = flavor;
    // The swirl is visible from here on, but isFull stays false until the pour has ended.
    Hologram_IceCreamSwirl->SetActive(true);
    Animator_IceCreamSwirl->SetBool(IsFilling, true);
}

void IceCream_Lever::OnInteract() { IceCream_Machine_Flavor->OnInteractWithLever(); }

void IceCream_Lever::DoTryLockedAnimation() {
    // Stays set until the animation's end event clears it, and meanwhile the tap ignores further
    // locked pulls.
    isTryingPressWhileLocked = true;
    Animator_Lever->SetTrigger(Animator_Locked);
}

void IceCream_Lever::StartPressAnimation() { Animator_Lever->SetBool(Animator_IsPressing, true); }

void IceCream_Lever::StopPressAnimation() { Animator_Lever->SetBool(Animator_IsPressing, false); }

void IceCream_Machine_Cone_DropOff::OnStart() {
    Slot_DropOff::OnStart();
    Hologram_IceCream_Cone_Swirl->SetActive(false);
}

void IceCream_Machine_Cone_DropOff::SetIsSelected(bool selected) {
    Slot_DropOff::SetIsSelected(selected);
    // Set on deselection too, while the cone is still held; a cone that is not full shows no
    // swirl.
    if (const auto* cone = Held<IceCream_Cone>()) Hologram_IceCream_Cone_Swirl->SetActive(cone->isFull);
}

void IceCream_Machine_Flavor::OnCreate() {
    AudioSource = Owner().Require<engine::AudioSource>();
    // The events are shared by all cones, so grabbing any one of them lights up this tap.
    IceCream_Cone::OnGrab_IceCreamCone.Add(*this, [this] { PlacementHighlight_Cone->SetActive(true); });
    IceCream_Cone::OnDrop_IceCreamCone.Add(*this, [this] { PlacementHighlight_Cone->SetActive(false); });
}

void IceCream_Machine_Flavor::OnStart() {
    IceCream_PouringMesh->SetActive(false);
    PlacementHighlight_Cone->SetActive(false);
}

void IceCream_Machine_Flavor::OnInteractWithLever() {
    if (Current_IceCream_Cone_DropOff->GetIsOccupied()) {
        auto* cone = dynamic_cast<IceCream_Cone*>(Current_IceCream_Cone_DropOff->CurrentItem_InsideThisDropOff.Get());
        // A pull during a pour, or with something other than a cone in the slot, does nothing at
        // all.
        if (isPressing || !cone) return;
        if (!cone->isFull) {
            // The routine works on this reference and not on the slot, so it must be set before
            // the start. The cone is disabled so that it cannot be taken during the pour.
            Current_IceCream_Cone = cone;
            cone->SetIsEnabled(false);
            Start(StartFillingIceCream());
            return;
        }
    }
    // Reached with an empty slot or a full cone.
    if (Current_IceCream_Lever->GetIsTryingPressWhileLocked()) return;
    AudioSource->PlayOneShot(Audio_LeverLocked);
    Current_IceCream_Lever->DoTryLockedAnimation();
}

Routine IceCream_Machine_Flavor::StartFillingIceCream() {
    isPressing = true;
    Current_IceCream_Lever->StartPressAnimation();
    AudioSource->PlayOneShot(Audio_LeverDown);
    // A whole pull takes about 5.8 seconds: 0.5 for the lever, 5 for pouring and 0.3 for closing.
    co_await Seconds{0.5f};

    OpenTap();
    Current_IceCream_Cone->StartFillingAnimation(IceCreamFlavorType, Current_IceCreamFlavor_Material);
    co_await Seconds{5};

    CloseTap();
    Current_IceCream_Lever->StopPressAnimation();
    AudioSource->PlayOneShot(Audio_LeverUp);
    Current_IceCream_Cone->SetIsFull(true);
    // As long as the longer of the two closing tweens, so the sound can fade before the cone is
    // released.
    co_await Seconds{0.3f};

    Current_IceCream_Cone->SetIsEnabled(true);
    isPressing = false;
}

void IceCream_Machine_Flavor::OpenTap() {
    // Volume and height both begin at zero, so that the sound fades in and the stream grows down
    // instead of appearing at once.
    AudioSource_PouringIceCreamLoop->Volume = 0;
    AudioSource_PouringIceCreamLoop->Play();
    tween::To(*this, *AudioSource_PouringIceCreamLoop, &engine::AudioSource::Volume, 1, 0.3f);
    IceCream_PouringMesh->SetLocalScale({1, 0, 1});
    IceCream_PouringMesh->SetActive(true);
    tween::Scale(*this, *IceCream_PouringMesh, 1, 0.3f);
}

void IceCream_Machine_Flavor::CloseTap() {
    // Stopping waits for the end of the fade, as it would otherwise cut the sound off.
    tween::To(*this, *AudioSource_PouringIceCreamLoop, &engine::AudioSource::Volume, 0, 0.3f).Then([this] {
        AudioSource_PouringIceCreamLoop->Stop();
    });
    // The stream keeps its full height and narrows to nothing, and is hidden only after that.
    tween::Scale(*this, *IceCream_PouringMesh, {0, 1, 0}, 0.2f).Then([this] {
        IceCream_PouringMesh->SetActive(false);
    });
}

}  // namespace game
