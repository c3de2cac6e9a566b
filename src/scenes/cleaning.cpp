/*
 * Builds the cleaning part of the restaurant: dirty spots on the floor, a broom in its rack, a
 * second broom that brushes in front of the player's eye, and the cleanliness bar on the HUD.
 * AddCleaning hands the pieces to the CleaningManager, which ties them together while the game
 * runs. It reads the interact button and the camera from the SimpleInteractManager and the notices
 * group from the GameManager, so those have to be set before it is called.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/management/cleaning_manager.h"
#include "game/management/dirt.h"
#include "game/player/returns_home.h"
#include "game/player/simple_interact_manager.h"
#include "scenes/game_scene.h"
#include "scenes/hud.h"
#include "scenes/items.h"

namespace scenes {
namespace {

void AddDirtySpot(Object& node) {
    // Tall, because the arm is too short to reach the floor ahead.
    node.SetLayer(Layer::Interactive);
    // Centred 0.3 up with a height of 0.6, so it stands on the node's own level instead of sinking
    // half into it.
    node.Add<BoxCollider>(Vec3(0, 0.3f, 0), Vec3(1, 0.6f, 1), true);

    Object& dirt = AddModel(node.AddChild("DirtMesh"), "items/Dirt");
    auto& decal = dirt.Add<DirtDecal>();
    // The decals are the direct children of the dirt model, so the model's hierarchy decides how
    // many pieces there are.
    decal.List_DirtDecalsGo = ChildrenOf(dirt);
    dirt.SetActive(false);

    auto& spot = AddTarget<DirtySpot>(node);
    // A spot begins without dirt: its mesh is hidden above and the target is off, so the two have
    // to be switched on together.
    spot.StartEnabled = false;
    spot.List_AcceptedItems = {ItemType::Broom};
    spot.DirtMesh = dirt;
    spot.DirtDecal = decal;
    spot.FX_Clean = node.AddChild("FX_Clean").Add<ParticleEffect>("sparkle");
    spot.AddLightVolumeReceiver();
}

void AddBroomInRack(Object& rack) {
    auto& slot = AddSlot<Broom_DropOff>(rack.Find("Slot"), ItemType::Broom);
    auto& broom = AddItem<Broom>(rack.AddChild("Broom"), ItemType::Broom);
    broom.MeshRenderer = broom.Default_Obj->Require<MeshRenderer>();
    // The broom is a child of the rack and not of the slot, so it has to take over the slot's pose
    // to start out hanging in it.
    broom.Owner().CopyPose(PoseOf(slot.Owner()));
    broom.Owner().Add<ReturnsHome>();
}

void AddBrushingBroom(Object& eye, CleaningManager& cleaning) {
    Object& broom = AddModel(eye.AddChild("BrushingBroom"), "items/BrushingBroom");
    // Raised, so that the bristles work under the crosshair.
    broom.SetLocalRotation(Euler(-11, 0, 0));
    cleaning.Broom_AnimatedParent = broom;
    cleaning.Broom_Animator = broom.Add<Animator>("brushing_broom");
    cleaning.Broom_Animator->OnClipEvent.Add(cleaning, [&cleaning](std::string_view stroke) {
        // The clip has two strokes. An event with a name other than "BrushingA" counts as the B
        // stroke, so a new event in this clip would also trigger it.
        stroke == "BrushingA" ? cleaning.OnAnimEvent_BrushingA() : cleaning.OnAnimEvent_BrushingB();
    });
    cleaning.FX_DirtBrushing = cleaning.Owner().AddChild("FX_DirtBrushing").Add<ParticleEffect>("dust");
}

/// The dirt creeps over the green from the right.
void AddCleanlinessBar(Widget hud, CleaningManager& cleaning) {
    auto& card = Named("Cleanliness", AddHudCard(hud, At(anchor::TopRight, {-102, -96}, {326, 46})));
    AddIcon(card, At(anchor::Left, {13, 0}, {30, 30}), "ui/icon_broom", palette::Ink);
    AddLabel(card, At(anchor::Left, {48, 0}, {132, 36}), Term("Interface_CLEANLINESS"), 23).Wraps = false;
    auto& clean = AddProgressBar(card, Fill(188, 14, 14, 14));
    // Lies over the green fill as its child and covers it as FillAmount rises: 0 shows a clean
    // bar, 0.25 hides its rightmost quarter.
    auto& dirt = AddImage(clean, Fill(), "ui/pill", Rgb(0x6B4A2F));
    dirt.FillAmount = 0;
    // Half a turn swaps the ends of the image, which makes the fill start at the right.
    RectOf(dirt).Angle = 180;
    cleaning.CurrentDirtinessLevel_FillAmount = dirt;
}

}  // namespace

void AddCleaning(const GameScene& scene) {
    const auto& interaction = scene.Manager<SimpleInteractManager>();
    auto& cleaning = scene.Manager<CleaningManager>();
    cleaning.Button_Interact = interaction.Button_Interact;
    cleaning.InteractAction = &(*input::FindActionMap("InGame"))["Interact"];
    AddCleanlinessBar(*scene.Manager<GameManager>().CanvasGroup_InGameUI_Notices, cleaning);

    cleaning.Parent_PositionSpawns = scene.Restaurant.Find("DirtySpots");
    for (const auto& node : cleaning.Parent_PositionSpawns->Children()) AddDirtySpot(*node);
    // Must follow the loop, because it gathers the spots that the loop has just put on the nodes.
    cleaning.GetAllAvailableDirtySpotsAndAssignIDs();

    AddBroomInRack(scene.Restaurant.Find("Station_broom_rack"));
    AddBrushingBroom(*interaction.PlayerVirtualCam, cleaning);
}

}  // namespace scenes
