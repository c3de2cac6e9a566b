/*
 * Holds two independent helpers for looking at colliders. One finds a preview's box collider at
 * creation and outlines it in each late frame. The other lists colliders from the enter and exit
 * events, and UpdateFlag derives its flag from that list, so it has to follow a change to the
 * list.
 */
#include "game/devtools/physics_probes.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void OverlapBoxDebug::OnCreate() {
    if (!CurrentHologramDropOnSurface) {
        return log::Warning("CurrentHologramDropOnSurface is not assigned in the Inspector.");
    }
    hologramBox = CurrentHologramDropOnSurface->Get<BoxCollider>();
    if (!hologramBox) {
        log::Error("No BoxCollider found on {}. Please add one, or assign a different object.",
                   CurrentHologramDropOnSurface->Name);
    }
}

void OverlapBoxDebug::OnLateFrame() {
    if (!hologramBox) return;
    const Object& object = hologramBox->Owner();
    // The collider's centre and size are in the object's own space. A size of 1, 2, 1 at a world
    // scale of 2, 1, 1 is drawn as 2, 2, 1.
    graphics::DrawWireBox(object.TransformPoint(hologramBox->Center()), hologramBox->Size() * object.WorldScale(),
                          object.Rotation(), color::Green);
}

void TriggerDetectObjectAround::OnTriggerEnter(Collider& other) {
    log::Info("Trigger enter = {}", other.Owner().Name);
    List_CollidersDetectedAround.push_back(other);
    UpdateFlag();
}

void TriggerDetectObjectAround::OnTriggerExit(Collider& other) {
    log::Info("Trigger Exit = {}", other.Owner().Name);
    const auto listed = std::ranges::find(List_CollidersDetectedAround, &other, &Ref<Collider>::Get);
    // An exit may come for a collider that ForgetAll has already dropped, so one that is not
    // listed is passed over.
    if (listed != List_CollidersDetectedAround.end()) List_CollidersDetectedAround.erase(listed);
    UpdateFlag();
}

void TriggerDetectObjectAround::ForgetAll() {
    List_CollidersDetectedAround.clear();
    if (isDetectingObjectAround) UpdateFlag();
}

void TriggerDetectObjectAround::UpdateFlag() {
    isDetectingObjectAround = !List_CollidersDetectedAround.empty();
    log::Info("isDectectingObject Around = {}", isDetectingObjectAround);
}

void TriggerDetectObjectAround::SetCanDetectObjectsAround(bool canDetect) {
    // Looks the collider up when the field is still empty, as it is before OnCreate has run.
    if (!TriggerCollider_Detector) TriggerCollider_Detector = Owner().Require<BoxCollider>();
    log::Info("TriggerCollider_Detector = {} (BoxCollider)", Owner().Name);
    TriggerCollider_Detector->SetEnabled(canDetect);
    if (!canDetect) ForgetAll();
}

void TriggerDetectObjectAround::AddTriggerBoxCollider() {
    TriggerCollider_Detector = Owner().Get<BoxCollider>();
    // Reuses a box that is already there, so that repeated calls do not pile up colliders.
    if (!TriggerCollider_Detector) TriggerCollider_Detector = Owner().Add<BoxCollider>();
    TriggerCollider_Detector->SetTrigger(true);
    AdjustBoxCollider(*TriggerCollider_Detector);
}

void TriggerDetectObjectAround::AdjustBoxCollider(Collider& collider) {
    auto* box = dynamic_cast<BoxCollider*>(&collider);
    if (!box) return;
    // Starts empty and grows around each active model. Without a parent or models it stays empty,
    // and the box keeps its old shape.
    Bounds models;
    if (Object* parent = Owner().Parent()) {
        for (const MeshRenderer* each : parent->GetAllBelow<MeshRenderer>(Inactive::Skip)) {
            models.Enclose(each->WorldBounds());
        }
    }
    if (models.IsEmpty()) return log::Info("No MeshRenderers found in the children.");
    box->SetCenter(models.Center() - Owner().Position());
    box->SetSize(models.Size());
}

}  // namespace game
