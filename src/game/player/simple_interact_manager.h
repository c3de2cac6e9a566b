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

    /// What the crosshair's ray meets: the target that the eye rests on, if it is within reach. The eye rests on the
    /// first thing drawn along the ray; that belongs to the nearest target above it, or else, where it belongs to
    /// none (the ring of a slot, the floor of a dirty spot), to the target whose reach holds the point. Where the eye
    /// rests on no target, the ray meets what it meets first.
    std::optional<RayHit> Cast(const Ray& ray, float length) const;

    void NewHologram(Base_Grab& CurrentGrabbedItem);
    /// Hides the preview and hands it back to its item.
    void DisableCurrentHologram();
    /// Nothing to do: every item brings a preview of its own.
    void UpdateCurrentHologramDropOnSurfaceMesh() {}

private:
    /// How far from a reach the point that the eye rests on may lie and still be the mark of its target: the floor of
    /// a tray lies just below its slots' reaches.
    static constexpr float MarkTolerance = 0.02f;
    /// How far past the ray's end the line of sight is followed to find what the crosshair is on.
    static constexpr float SightBeyondReach = 2;

    /// The reach of the target that the eye rests on there, preferring `met` where that holds the point; or null.
    static Collider* ReachShowing(const Sighting& sight, LayerMask layers, const Collider* met);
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
