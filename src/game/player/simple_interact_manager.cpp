#include "game/player/simple_interact_manager.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight.h"
#include "engine/text/localization.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/global_variables.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/dressing.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/management/delivery_package.h"
#include "game/management/trash.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/hologram.h"
#include "game/player/radio.h"

namespace game {
namespace {

/// The term for what the alternative button does to a target with an empty hand, or null.
const char* AltActionOf(const Base_InteractiveItem& target) {
    if (auto* radio = dynamic_cast<const Radio*>(&target)) {
        return radio->GetisRadioOn() ? "Interaction_TURN_OFF" : "Interaction_TURN_ON";
    }
    return dynamic_cast<const DressingBurger_DropOff*>(&target) ? "Interaction_REMOVE" : nullptr;
}

Base_InteractiveItem* TargetOn(const Object& object) {
    if (object.Tag == tags::Interactables) return object.Get<Base_InteractiveItem>();
    return object.Tag == tags::Surface ? object.Get<Grill_Placement_DropOff>() : nullptr;
}

/// Whether anything solid-looking is drawn there or below.
bool ShowsItself(Object& object) {
    bool isShown = false;
    object.Visit(
        [&](Object& each) {
            const auto* part = each.Get<MeshRenderer>();
            isShown = isShown || (part && part->Enabled() && part->Material && !part->Material->IsTransparent);
        },
        Inactive::Skip);
    return isShown;
}

/// The reach by which the ray may find the object's target now, or null.
Collider* ReachOf(const Object& object, LayerMask layers) {
    const Base_InteractiveItem* target = TargetOn(object);
    Collider* reach = target ? target->TriggerCollider.Get() : nullptr;
    return reach && reach->Enabled() && layers.Has(object.GetLayer()) ? reach : nullptr;
}

/// The reach of the nearest target that what is drawn there belongs to, or null.
Collider* ReachAbove(const Object& drawn, LayerMask layers) {
    for (const Object* each = &drawn; each; each = each->Parent()) {
        if (Collider* reach = ReachOf(*each, layers)) return reach;
    }
    return nullptr;
}

/// The nearest thing above what is drawn there that could be a target on these layers, whether it is one now or not.
const Object* ThingAbove(const Object& drawn, LayerMask layers) {
    for (const Object* each = &drawn; each; each = each->Parent()) {
        if (each->Get<Base_InteractiveItem>() && layers.Has(each->GetLayer())) return each;
    }
    return nullptr;
}

}  // namespace

void SimpleInteractManager::OnStart() {
    Outliner_MainCamera->SetEnabled(true);
    UseMobileInput = GlobalVariablesManager::IsOnPhone();
    isInteractionEnabled = true;
    Button_Interact->Owner().SetActive(false);
    isButtonInteractAlreadyShowing = true;
    Set_Button_InteractAlt_IsShowing(false);
    Crosshair_OriginalScale = Crosshair_Image->Owner().LocalScale();
    RaycastDistance = DefaultRaycastMaxDistance;
    Start(Loop());
}

void SimpleInteractManager::OnFrame() {
    if (!isInteractionEnabled || time::Scale() == 0) return;
    if (UseMobileInput) {
        if (Button_Interact->WasPressed()) OnInteraction();
        if (Button_InteractAlt->WasPressed()) OnInteraction_Alt();
    } else if (input::Cursor() == CursorMode::Locked) {
        // A free cursor points at a menu or a screen, not along the crosshair.
        if (input::Pressed(Key::MouseLeft)) OnInteraction();
        if (input::Pressed(Key::MouseRight)) OnInteraction_Alt();
    }
}

void SimpleInteractManager::OnInteraction() {
    GrabDropManager& hand = *GrabDropManager::instance;
    if (!hand.isGrabbing || canDropOff_OnItem_OrInteractWithGrabbedItem) {
        if (CurrentRaycastedInteractiveItem) CurrentRaycastedInteractiveItem->OnInteract();
    } else if (canDropOnSurface) {
        const Quat rotation = CurrentHologramDropOnSurface->Owner().Rotation();
        if (auto* grill = CurrentRaycastedObject->Get<Grill_Cooking_Surface>()) {
            hand.DropOnGrillCookingSurface(CurrentRaycastHitInfo.Point, rotation, *grill);
        } else {
            hand.DropOnSurface(CurrentRaycastHitInfo.Point, rotation);
        }
    }
    ForceRecheckInteraction();
}

void SimpleInteractManager::OnInteraction_Alt() {
    GrabDropManager& hand = *GrabDropManager::instance;
    if (hand.isGrabbing && hand.canThrow) {
        hand.TryThrowGrabbedItem();
    } else if (CurrentRaycastedInteractiveItem) {
        CurrentRaycastedInteractiveItem->OnInteractAlt();
    }
    ForceRecheckInteraction();
}

void SimpleInteractManager::ForceRecheckInteraction() {
    ForceRecheckCurrentInteractiveItem = true;
    PreviousRaycastedInteractiveItem = nullptr;
    canDropOff_OnItem_OrInteractWithGrabbedItem = false;
}

void SimpleInteractManager::SetIsInteractionEnabled(bool isEnabled) {
    isInteractionEnabled = isEnabled;
    Crosshair_Image->Owner().Require<CanvasGroup>().Alpha = isEnabled ? 1.0f : 0.0f;
}

void SimpleInteractManager::Set_Button_InteractAlt_IsShowing(bool isShown, std::string_view TextToDisplay) {
    Text_Button_InteractAlt->Term.clear();
    Text_Button_InteractAlt->Text = TextToDisplay;
    if (isShown != isButtonInteractAlreadyShowing) Button_InteractAlt->Owner().SetActive(isShown);
    isButtonInteractAlreadyShowing = isShown;
}

void SimpleInteractManager::ShowAltAction(const char* term) {
    Set_Button_InteractAlt_IsShowing(term != nullptr);
    if (term) Text_Button_InteractAlt->Term = term;
}

Routine SimpleInteractManager::Loop() {
    bool isResting = false;
    while (true) {
        // An unchanged target is looked at again only every other frame, but a press asks for a fresh look at once.
        if (isInteractionEnabled && !(std::exchange(isResting, false) && !ForceRecheckCurrentInteractiveItem)) {
            ForceRecheckCurrentInteractiveItem = false;
            DoRaycastHit();
            if (Held()) UpdateHologramPosition();
            if (!CurrentRaycastedInteractiveItem) {
                OfferNoTarget();
            } else if (CurrentRaycastedInteractiveItem.Get() != PreviousRaycastedInteractiveItem.Get()) {
                OfferTarget(*CurrentRaycastedInteractiveItem);
            } else {
                isResting = true;
            }
        }
        co_await NextFrame{};
    }
}

std::optional<RayHit> SimpleInteractManager::Cast(const Ray& ray, float length) const {
    const LayerMask layers = Held() ? LayerToDetectForDrop : LayerMaskToDetectForInteraction;
    const auto hit = physics::Raycast(ray, length, layers);
    const auto isPartOfATarget = [layers](const MeshRenderer& glass) {
        return ReachAbove(glass.Owner(), layers) != nullptr;
    };
    // Past the ray's end, what the eye rests on matters only where the ray met something on its way there.
    const auto sight =
        graphics::FirstSeen(ray, hit ? length + SightBeyondReach : length, PlayerVirtualCam.Get(), isPartOfATarget);
    if (!sight) return hit;
    if (Collider* shown = ReachShowing(*sight, layers, hit ? hit->Collider.Get() : nullptr)) {
        const auto within = WithinReach(*shown, *sight, ray, length);
        // Out of reach, the target is not to be had, nor is what the ray passed through on its way there.
        if (!within || !hit || &hit->Collider->Owner() != &shown->Owner()) return within;
        return hit;
    }
    // The eye rests on no target. An empty place is seen through, and is where the crosshair is. So, to an empty hand,
    // is a thing whose reach the ray meets first, as a broom beside the sign of its rack, unless the eye rests on
    // another thing that is not to be had now. A full hand meets what the eye rests on beyond it, to put down there.
    if (!hit || !hit->Collider->IsTrigger() || !ShowsItself(hit->Collider->Owner())) return hit;
    if (!Held() && !ThingAbove(sight->Renderer->Owner(), layers)) return hit;
    return physics::Raycast(ray, length, layers, Triggers::Ignore);
}

std::optional<RayHit> SimpleInteractManager::WithinReach(const Collider& reach, const Sighting& sight, const Ray& ray,
                                                         float length) {
    if (sight.Distance <= length) {
        return RayHit{const_cast<Collider&>(reach), sight.Point, sight.Normal, sight.Distance};
    }
    // What it shows may lie beyond the ray's end while its reach stands within it: the floor of a dirty spot, the far
    // side of a bin.
    return physics::Raycast(ray, length, reach);
}

Collider* SimpleInteractManager::ReachShowing(const Sighting& sight, LayerMask layers, const Collider* met) {
    const Object& drawn = sight.Renderer->Owner();
    if (Collider* reach = ReachAbove(drawn, layers)) return reach;
    // A thing that is not to be had now, as a bin that takes nothing from an empty hand, stands for what lies in it,
    // but for none of its neighbours.
    const Object* thing = ThingAbove(drawn, layers);
    std::array<Collider*, 8> found;
    Collider* nearest = nullptr;
    float nearestDistance = Infinity;
    for (Collider* each : physics::OverlapSphere(sight.Point, MarkTolerance, found, layers)) {
        if (ReachOf(each->Owner(), layers) != each || (thing && !each->Owner().IsBelow(*thing))) continue;
        if (met && &each->Owner() == &met->Owner()) return each;
        const Vec3 off = each->WorldBounds().Center() - sight.Point;
        const float distance = glm::length(Vec2(off.x, off.z));
        if (distance < nearestDistance) {
            nearest = each;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float SimpleInteractManager::ReachAlong(Vec3 forward) const {
    return Lerp(RaycastMaxDistanceWhenLookingDown, DefaultRaycastMaxDistance, AngleBetween(forward, axis::Down) / 90);
}

void SimpleInteractManager::DoRaycastHit() {
    const Vec3 forward = PlayerVirtualCam->Forward();
    RaycastDistance = ReachAlong(forward);
    const auto hit = Cast({PlayerVirtualCam->Position() - forward * 0.2f, forward}, RaycastDistance);
    CurrentRaycastHasHitAnyObject = hit.has_value();
    CurrentRaycastedInteractiveItem = nullptr;
    if (!hit) return;

    CurrentRaycastHitInfo = *hit;
    CurrentRaycastedObject = hit->Collider->Owner();
    if (isDebugInteraction) log::Debug("#Interaction# {}", CurrentRaycastedObject->Name);
    CurrentRaycastedInteractiveItem = TargetOn(*CurrentRaycastedObject);
}

void SimpleInteractManager::OfferTarget(Base_InteractiveItem& target) {
    ShowAltAction(Held() ? nullptr : AltActionOf(target));
    if (!Held()) {
        EventHIT_NewInteractiveItem_Or_InteractionDropOnSurface();
    } else if (auto* dropOff = dynamic_cast<Base_DropOff*>(&target)) {
        Handle_NormalDropOff(*dropOff);
    } else if (auto* bin = dynamic_cast<ContainerItem*>(&target)) {
        Handle_ContainerItem(*bin);
    } else if (auto* station = dynamic_cast<FriesStation_DropOff*>(&target)) {
        Handle_FriesStation(*station);
    } else {
        const auto* can = dynamic_cast<TrashCan*>(&target);
        SetCanDropOff_OnItem_OrInteractWithGrabbedItem(can && can->TakesFromTheHand(*Held()));
    }
    PreviousRaycastedInteractiveItem = target;
}

void SimpleInteractManager::OfferNoTarget() {
    ShowAltAction(Held() ? "Interaction_THROW" : nullptr);
    PreviousRaycastedInteractiveItem = nullptr;
    if (Held() && canDropOnSurface) {
        SetCanDropOff_OnItem_OrInteractWithGrabbedItem(false);
        EventHIT_NewInteractiveItem_Or_InteractionDropOnSurface();
    } else {
        EventNOHIT_NOInteractableItem();
    }
}

void SimpleInteractManager::Handle_NormalDropOff(const Base_DropOff& dropOff) {
    if (dropOff.List_AcceptedItems.empty()) log::Debug("Theres is No Accepted Items in the list!");
    SetCanDropOff_OnItem_OrInteractWithGrabbedItem(CheckItemIsAccepted(dropOff));
}

bool SimpleInteractManager::CheckItemIsAccepted(const Base_DropOff& dropOff) {
    return std::ranges::count(dropOff.List_AcceptedItems, Held()->ItemType) > 0;
}

void SimpleInteractManager::Handle_ContainerItem(const ContainerItem& bin) {
    // What lights is what a press acts on: a bin leaves a filled basket alone.
    const auto* package = Held<DeliveryPackage>();
    const auto* basket = Held<FriesBasket>();
    const ItemType kind = package ? package->ItemTypeInDeliveryPackage : Held()->ItemType;
    SetCanDropOff_OnItem_OrInteractWithGrabbedItem(basket ? bin.BasketFill() != FriesBasket_FillType::None &&
                                                                !basket->GetIsFilled()
                                                          : kind == bin.ItemTypeInContainer);
}

void SimpleInteractManager::Handle_FriesStation(const FriesStation_DropOff& station) {
    const auto* basket = Held<FriesBasket>();
    const auto* box = Held<FriesBox>();
    // A full station leaves a basket alone, so it does not light for one.
    const int portions = station.GetAmountOfFriesPackedAmount();
    SetCanDropOff_OnItem_OrInteractWithGrabbedItem((basket && basket->GetIsFilled() && !station.isFilled) ||
                                                   (box && !box->isFilled && portions > 0));
}

void SimpleInteractManager::SetCanDropOff_OnItem_OrInteractWithGrabbedItem(bool canDropOff) {
    canDropOff_OnItem_OrInteractWithGrabbedItem = canDropOff;
    if (canDropOff) {
        EventHIT_NewInteractiveItem_Or_InteractionDropOnSurface();
    } else {
        // A press here does nothing but, at most, put the held item down where its preview stands, so only that may
        // keep the button and the ring.
        Select(nullptr);
        ShowInteraction(Held() && canDropOnSurface);
    }
}

void SimpleInteractManager::EventHIT_NewInteractiveItem_Or_InteractionDropOnSurface() {
    ShowInteraction(true);
    Select(CurrentRaycastedInteractiveItem);
}

void SimpleInteractManager::EventNOHIT_NOInteractableItem() {
    ShowInteraction(false);
    SetCanDropOff_OnItem_OrInteractWithGrabbedItem(false);
}

void SimpleInteractManager::ShowInteraction(bool isShown) {
    if (std::exchange(isButtonInteractShowing, isShown) != isShown) Button_Interact->Owner().SetActive(isShown);
    SetCrosshairInteraction(isShown);
}

void SimpleInteractManager::Select(Base_InteractiveItem* item) {
    if (selectedItem && selectedItem != item) selectedItem->SetIsSelected(false);
    selectedItem = item;
    if (item) item->SetIsSelected(true);
}

void SimpleInteractManager::SetCrosshairInteraction(bool isInteraction) {
    if (std::exchange(PreviousCrosshairState, isInteraction) == isInteraction) return;
    Crosshair_Image->Sprite = isInteraction ? Sprite_Circle_Interaction : Sprite_Circle;
    tween::Scale(*this, Crosshair_Image->Owner(), Crosshair_OriginalScale * (isInteraction ? 4.0f : 1.0f), 0.2f)
        .Eased(Ease::InOutSine);
}

}  // namespace game
