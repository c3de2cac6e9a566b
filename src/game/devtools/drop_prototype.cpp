/*
 * Carries one object at a time and shows where it would land. GrabObject starts the carrying; from
 * then on each frame first moves and judges the preview, and only then looks for a click, so
 * TryDrop relies on flags set in the same frame. DropObject ends the carrying and hides the
 * preview.
 */
#include "game/devtools/drop_prototype.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/interactive_item.h"

namespace game {

void GrabAndDropFeatureComplete::OnStart() {
    hologram = Instantiate(hologramTemplate, "Hologram");
    const auto renderers = hologram->GetAllBelow<MeshRenderer>();
    // Only the first renderer is tinted and measured. Without one, the preview keeps its colours
    // and its footprint counts as supported.
    if (!renderers.empty()) hologramRenderer = renderers.front();
    hologram->SetActive(false);
}

void GrabAndDropFeatureComplete::OnFrame() {
    if (!isGrabbingObject) return;
    UpdatePreview();
    if (input::Pressed(Key::MouseLeft)) TryDrop();
}

void GrabAndDropFeatureComplete::GrabObject(Object& objectToGrab) {
    grabbedObject = objectToGrab;
    grabbedObjectCollider = objectToGrab.Get<Collider>();
    // Switched off while carried, so that the placement rays cannot hit the held object itself.
    // DropObject switches it on again.
    if (grabbedObjectCollider) grabbedObjectCollider->SetEnabled(false);
    objectToGrab.SetParent(objectGrabParent);
    objectToGrab.SetLocalPose({}, NoRotation);
    hologram->SetActive(true);
    isGrabbingObject = true;
}

void GrabAndDropFeatureComplete::DropObject(Vec3 position) {
    if (!grabbedObject) return;
    grabbedObject->SetParent(nullptr);
    grabbedObject->SetPosition(position);
    if (grabbedObjectCollider) grabbedObjectCollider->SetEnabled(true);
    grabbedObject = nullptr;
    hologram->SetActive(false);
    isGrabbingObject = false;
    log::Info("Object dropped on surface.");
}

void GrabAndDropFeatureComplete::HandleDropOffItem(Object&) {
    log::Info("Object dropped into drop-off zone.");
    DropObject(hologram->Position());
}

void GrabAndDropFeatureComplete::SetHologramColor(Color tint) {
    if (hologramRenderer) hologramRenderer->OwnMaterial().BaseColor = tint;
}

Ray GrabAndDropFeatureComplete::MouseRay() const { return fpsCamera->ScreenToRay(input::MousePosition()); }

void GrabAndDropFeatureComplete::UpdatePreview() {
    const Ray ray = MouseRay();
    const auto hit = physics::Raycast(ray, maxLineTraceDistance, placementMask);
    hologram->SetActive(hit.has_value());
    // A miss makes this false, which is enough to stop TryDrop. The support flag then keeps its
    // last value, as the return below comes before its update.
    isPlacementValid = hit && hit->Collider->Owner().Tag == tags::Surface;
    if (!hit) return;
    hologram->SetPosition(hit->Point);
    isSurfaceFullySupported = IsFootprintSupported();
    SetHologramColor(isPlacementValid && isSurfaceFullySupported ? hologramValidColor : hologramInvalidColor);
    if (showDebugLineTrace) graphics::DrawLine(ray.Origin, hit->Point, color::Blue);
}

// Casts a grid of rays down through the preview's world bounds, and a single ray that meets
// nothing fails the whole footprint.
bool GrabAndDropFeatureComplete::IsFootprintSupported() const {
    if (!hologramRenderer) return true;
    const Bounds box = hologramRenderer->WorldBounds();
    const float step = 0.25f * std::max(box.Extents().x, box.Extents().y);
    if (box.IsEmpty() || step <= 0) return true;
    // Counted, since adding up steps can fall just past the far edge and leave it untested.
    const auto stepsIn = [=](float length) { return int(length / step + 0.001f); };
    for (int x = 0; x <= stepsIn(box.Size().x); ++x) {
        for (int z = 0; z <= stepsIn(box.Size().z); ++z) {
            // Each ray starts 0.5 above the middle of the bounds and is 1 long, so ground more
            // than 0.5 below the middle counts as no support.
            const Vec3 from{box.Min.x + float(x) * step, box.Center().y + 0.5f, box.Min.z + float(z) * step};
            if (!physics::Raycast({from, axis::Down}, 1, placementMask)) return false;
        }
    }
    return true;
}

void GrabAndDropFeatureComplete::TryDrop() {
    if (!isPlacementValid || !isSurfaceFullySupported) return log::Info("Invalid drop placement.");
    // Cast afresh because UpdatePreview keeps only its verdict, not the point it hit.
    const auto hit = physics::Raycast(MouseRay(), maxLineTraceDistance, placementMask);
    if (!hit) return;
    Object& target = hit->Collider->Owner();
    if (target.Tag == tags::Surface) {
        DropObject(hit->Point);
    } else if (target.Tag == "DropOffItem") {
        HandleDropOffItem(target);
    } else {
        log::Info("Cannot drop here.");
    }
}

}  // namespace game
