/*
 * Builds a workbench for trying out how a crate is picked up, previewed and put down.
 * GrabAndDropFeatureComplete does the work, with its camera, hand and preview taken from the bench
 * model. Two labels at the top read its state every frame, so each of its decisions can be seen.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/devtools/drop_prototype.h"
#include "game/devtools/physics_probes.h"
#include "scenes/developer/developer.h"

namespace scenes {
namespace {

void BuildPreview(Object& preview) {
    AddModel(preview, "developer/crate_ghost");
    preview.Add<OverlapBoxDebug>().CurrentHologramDropOnSurface = preview;
    // The probe is a child, so it moves with the preview. Its Zone layer is not in the placement
    // mask, which holds only Default.
    Object& probe = preview.AddChild("Probe");
    probe.SetLayer(Layer::Zone);
    probe.Add<TriggerDetectObjectAround>().AddTriggerBoxCollider();
}

const char* StateOf(const GrabAndDropFeatureComplete& hand) {
    // The order matters: each line assumes that the ones above have passed, and the hologram is
    // looked at only while something is held.
    if (!hand.isGrabbingObject) return "Pick the crate up, then click where it should go";
    if (!hand.hologram->IsActive()) return "Nothing under the mouse";
    if (!hand.isPlacementValid) return "Not a surface";
    return hand.isSurfaceFullySupported ? "Click to put it down" : "It would hang over the edge";
}

const char* ProbeStateOf(const GrabAndDropFeatureComplete& hand) {
    const auto& probe = hand.hologram->Find("Probe").Require<TriggerDetectObjectAround>();
    return probe.isDetectingObjectAround ? "The probe touches another crate" : "";
}

}  // namespace

void BuildDropPrototype() {
    Object& bench = AddModel(Object::Create("Workbench"), "developer/workbench");
    // Kinematic bodies are not moved by gravity or pushes, so the crates stay where the model has
    // them.
    for (const auto& crate : bench.Find("Crates").Children()) crate->Add<RigidBody>().SetKinematic(true);

    auto& hand = bench.Add<GrabAndDropFeatureComplete>();
    hand.fpsCamera = bench.Find("View").Add<Camera>();
    hand.fpsCamera->FieldOfView = 50;
    hand.objectGrabParent = bench.Find("Hand");
    // This is the building function itself and not a finished object, so the hand can make the
    // preview when it needs one.
    hand.hologramTemplate = BuildPreview;
    hand.placementMask = {Layer::Default};

    Canvas& screen = AddScreen("Drop prototype");
    ShowReading(AddHudLabel(screen, TopBand(52, 14), "", 36), [&hand] { return StateOf(hand); });
    ShowReading(AddHudLabel(screen, TopBand(44, 66), "", 28, palette::Mustard), [&hand] { return ProbeStateOf(hand); });
    // The crate is looked up once, when the button is made, so this always grabs the same one,
    // wherever it has been put since.
    AddButton(screen, At(anchor::BottomLeft, {16, 16}, {260, 84}), "Pick up", palette::Lettuce, "ui/icon_hand")
        .OnClick.Add(hand, [&hand, &crate = bench.Find("Crates/Crate")] { hand.GrabObject(crate); });
}

}  // namespace scenes
