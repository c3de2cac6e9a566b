#pragma once

#include "engine/physics/physics.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace game {

/// A mouse-driven prototype of putting things down. A preview follows the mouse, and a click drops the held object
/// where a surface bears the whole of the preview's footprint.
class GrabAndDropFeatureComplete final : public Component {
public:
    Ref<Camera> fpsCamera;
    Ref<Object> objectGrabParent;
    Template hologramTemplate;
    LayerMask placementMask;
    float maxLineTraceDistance = 140;
    Color hologramValidColor = color::Green;
    Color hologramInvalidColor = color::Red;
    bool showDebugLineTrace = true;

    Ref<Object> hologram;
    bool isGrabbingObject = false;
    bool isPlacementValid = false;
    bool isSurfaceFullySupported = false;

    void OnStart() override;
    void OnFrame() override;

    void GrabObject(Object& objectToGrab);
    void DropObject(Vec3 position);
    void HandleDropOffItem(Object& dropOffItem);
    void SetHologramColor(Color tint);

private:
    Ray MouseRay() const;
    void UpdatePreview();
    bool IsFootprintSupported() const;
    void TryDrop();

    Ref<Object> grabbedObject;
    Ref<Collider> grabbedObjectCollider;
    Ref<MeshRenderer> hologramRenderer;
};

}  // namespace game
