/*
 * Builds a small walled yard in which one cabinet can be tried without the restaurant. A simple
 * walker does the moving and looking, while a second, disabled player exists for the cabinet's
 * interactor to act on. The cabinet comes last and gets a zone that is given the game, and an
 * interactor that takes its screen and camera points from the model.
 */
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/arcade/demo_rig.h"
#include "game/player/mouse_look.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"
#include "scenes/cabinet.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using namespace ArcadeMiniGames;

void AddSlab(Vec3 center, Vec3 size, Color tint) {
    Object& slab = Object::Create("Slab");
    slab.SetLocalPosition(center);
    slab.SetLocalScale(size);
    slab.Add<MeshRenderer>(CubeMesh(), MakeMaterial({.BaseColor = tint}));
    slab.Add<BoxCollider>();
}

/// Open to the sky, with the cabinet's back to one wall.
void AddRoom() {
    // The slab is 0.2 thick around a height of -0.1, so its top lies at 0, where the walker
    // stands.
    AddSlab({0, -0.1f, 3.5f}, {8, 0.2f, 8}, palette::Steel);
    for (const float side : {-1.0f, 1.0f}) {
        AddSlab({4.1f * side, 1.5f, 3.5f}, {0.2f, 3, 8}, palette::Biscuit);
        AddSlab({0, 1.5f, 3.5f + 4.1f * side}, {8, 3, 0.2f}, palette::Cream);
        // Half a step nearer the middle than the wall behind it: for side -1 the wall is centred
        // at z -0.6 and this band at -0.55. It thus stands out by 0.05 and does not share a face
        // with the wall.
        AddSlab({0, 0.55f, 3.5f + 4.05f * side}, {8, 1.1f, 0.2f}, palette::Teal);
    }
}

void AddWalker() {
    Object& walker = Object::Create("Walker");
    walker.SetLayer(Layer::Player);
    walker.SetLocalPosition({0, 0, 3.5f});
    walker.Add<CapsuleCollider>(Vec3(0, 0.95f, 0), 0.3f, 1.8f);
    auto& body = walker.Add<RigidBody>();
    // With gravity off and rotation frozen, the walker keeps its height and stays upright when it
    // bumps into things.
    body.UsesGravity = false;
    body.FreezesRotation = true;
    walker.Add<SimplePlayer>().speed = 2.5f;

    Object& eye = walker.AddChild("Eye");
    eye.SetLocalPose({0, 1.62f, 0}, Euler(0, 180, 0));
    eye.Add<SimpleMouseLook>().rotationY = 8;
    eye.Add<Camera>().FieldOfView = 55;
    eye.Add<AudioListener>();
}

/// The interactor freezes and frees the game's own player. Here that one only minds the cursor, and never stirs.
void AddStandInPlayer() {
    Object& player = Object::Create("Player");
    player.Add<CharacterMover>(Vec3(), 0.25f, 1.0f).SetEnabled(false);
    auto& look = player.Add<MouseLook>();
    // There is no camera on this player, so the player itself fills the field, as it does for the
    // head bob below.
    look.VirtualCamera = player;
    look.SetEnabled(false);

    auto& legs = player.Add<PlayerMovement>();
    // Dereferenced without a check: the "InGame" action map has to be there before this scene is
    // built.
    InputActionMap& actions = *input::FindActionMap("InGame");
    legs.MovementAction = &actions["Move"];
    legs.SprintAction = &actions["Sprint"];
    legs.CrouchAction = &actions["Crouch"];
    legs.HeadBobGo = player;
    legs.useFootsteps = legs.UseStamina = legs.hasAbilityToCrouch = false;
    legs.SetEnabled(false);
    player.Add<PlayerManager>();
}

}  // namespace

void BuildCabinetDemo() {
    AddRoom();
    AddWalker();
    AddStandInPlayer();

    Object& cabinet = AddModel(Object::Create("Cabinet"), "stations/cabinet");
    Object& zone = cabinet.AddChild("Zone");
    zone.SetLayer(Layer::Zone);
    // Centred at 0.8 and 2.4 deep, the zone reaches from z -0.4 to 2. The walker starts at 3.5,
    // outside it, and has to walk up.
    zone.Add<BoxCollider>(Vec3(0, 1, 0.8f), Vec3(3.4f, 2, 2.4f), true);
    zone.Add<TriggerActivator>().ArcadeController = AddFallingBlocks(cabinet);

    auto& interactor = cabinet.Add<ArcadeInteractor>();
    interactor.CenterPosition = cabinet.Find("Screen");
    interactor.radius = 1.6f;
    interactor.CameraPosition = cabinet.Find("Camera_ArcadeMachine");
    interactor.UseButtonDisplay = AddHudLabel(AddScreen("Prompt"), BottomBand(48, 12), "Press E to use", 34);
    cabinet.Add<DemoAttendant>();
}

}  // namespace scenes
