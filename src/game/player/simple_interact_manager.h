#pragma once

#include <string_view>

#include "engine/physics/physics.h"
#include "game/core/prelude.h"

namespace engine {
struct Sighting;
class Button;
class Image;
class Label;
class Outliner;
struct Sprite;
}  // namespace engine

namespace game {

class Base_DropOff;
class Base_Grab;
class Base_InteractiveItem;
class ContainerItem;
class FriesStation_DropOff;
class Hologram;

/// The interaction loop: finds what the player aims at, shows what the two buttons would do there, and does it.
class SimpleInteractManager final : public Component {
public:
    static inline Ref<SimpleInteractManager> instance;

    bool UseMobileInput = false;
    Ref<Button> Button_Interact, Button_InteractAlt;
    Ref<Label> Text_Button_InteractAlt;

    Ref<Object> CurrentRaycastedObject;
    Ref<Base_InteractiveItem> CurrentRaycastedInteractiveItem, PreviousRaycastedInteractiveItem;
    RayHit CurrentRaycastHitInfo;
    bool CurrentRaycastHasHitAnyObject = false;

    Ref<Object> PlayerVirtualCam;
    /// What the ray meets with an empty hand, what it meets with a full one, and what a preview must keep clear of.
    LayerMask LayerMaskToDetectForInteraction, LayerToDetectForDrop, LayerMaskToDetectForOverlapDropSurface;
    float DefaultRaycastMaxDistance = 1.3f;
    float RaycastMaxDistanceWhenLookingDown = 2;
    float RaycastDistance = 0;

    bool isInteractionEnabled = false;
    /// A press asked for a fresh look at once, even at an unchanged target.
    bool ForceRecheckCurrentInteractiveItem = false;
    /// Whether the target takes the held item.
    bool canDropOff_OnItem_OrInteractWithGrabbedItem = false;
    bool canDropOnSurface = false;
    bool isButtonInteractShowing = false;
    /// Of the alternative button.
    bool isButtonInteractAlreadyShowing = false;

    /// Its object also has a CanvasGroup.
    Ref<Image> Crosshair_Image;
    const Sprite* Sprite_Circle = nullptr;
    const Sprite* Sprite_Circle_Interaction = nullptr;

    Ref<Hologram> CurrentHologramDropOnSurface;
    Ref<Outliner> Outliner_MainCamera;
    bool isDebugInteraction = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    void OnInteraction();
    void OnInteraction_Alt();
    /// The text is shown as it stands.
    void Set_Button_InteractAlt_IsShowing(bool isShown, std::string_view TextToDisplay = {});
    void SetIsInteractionEnabled(bool isEnabled);
    void ForceRecheckInteraction();

    /// What the crosshair's ray meets: the target that the eye rests on, where it is within reach. The eye rests on
    /// the nearest front face of an opaque mesh along the ray, or of the glass of a target, looking past whatever the
    /// camera carries (the hand and what it shows). That face belongs to the nearest target above its mesh or else,
    /// where it belongs to none (the ring of a slot, the floor round a dirty spot, a bin that takes nothing from this
    /// hand), to the target whose reach lies within `MarkTolerance` of the point, the one met by the ray first or else
    /// the nearest across, and below the bin if there is one. Within reach, see `WithinReach`. Where the eye rests on
    /// no target, the ray meets the first reach or solid on its way; but a full hand, or an eye on a thing not to be
    /// had now, meets the first solid past a reach that draws something of its own.
    std::optional<RayHit> Cast(const Ray& ray, float length) const;
    /// How far past the ray's end the line of sight is followed to find what the crosshair is on.
    static constexpr float SightBeyondReach = 2;
    /// The ray's length along that direction: longest looking straight down, shortest at the horizon and above.
    float ReachAlong(Vec3 forward) const;

    void NewHologram(Base_Grab& CurrentGrabbedItem);
    /// Hides the preview and hands it back to its item.
    void DisableCurrentHologram();
    /// Nothing to do: every item brings a preview of its own.
    void UpdateCurrentHologramDropOnSurfaceMesh() {}

private:
    /// How far from a reach the point that the eye rests on may lie and still be the mark of its target: the floor of
    /// a tray lies just below its slots' reaches.
    static constexpr float MarkTolerance = 0.02f;

    /// The reach of the target that the eye rests on there, preferring `met` where that holds the point; or null.
    static Collider* ReachShowing(const Sighting& sight, LayerMask layers, const Collider* met);
    /// A target is within reach where the eye meets what it shows within the ray's length, or where the ray meets its
    /// reach within that length. This is where it is met.
    static std::optional<RayHit> WithinReach(const Collider& reach, const Sighting& sight, const Ray& ray,
                                             float length);
    Routine Loop();
    void DoRaycastHit();
    void OfferTarget(Base_InteractiveItem& target);
    void OfferNoTarget();
    void ShowAltAction(const char* term);
    void Select(Base_InteractiveItem* item);

    void Handle_NormalDropOff(const Base_DropOff& dropOff);
    void Handle_ContainerItem(const ContainerItem& bin);
    void Handle_FriesStation(const FriesStation_DropOff& station);
    static bool CheckItemIsAccepted(const Base_DropOff& dropOff);

    void SetCanDropOff_OnItem_OrInteractWithGrabbedItem(bool canDropOff);
    void EventHIT_NewInteractiveItem_Or_InteractionDropOnSurface();
    void EventNOHIT_NOInteractableItem();
    void SetCrosshairInteraction(bool isInteraction);
    /// The interact button and the crosshair's ring, which show that a press does something here.
    void ShowInteraction(bool isShown);

    void UpdateHologramPosition();
    void HideHologram();
    bool CheckIfObjectIsSurface() const;
    bool CheckIfSurfaceIsHorizontal() const;
    bool CheckIfPlacementIsValid_WithNoObjectsAround() const;
    bool CheckIfSurfaceIsFullySupported() const;

    /// Kept apart from the previous target, which a press forgets, so that no outline is ever left behind.
    Ref<Base_InteractiveItem> selectedItem;
    Vec3 Crosshair_OriginalScale{1};
    bool PreviousCrosshairState = false;
};

}  // namespace game
