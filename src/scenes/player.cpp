/*
 * Builds the player as a chain of objects, body, head, camera and hand, and a separate main camera
 * that does the rendering and hearing. AddPlayer stores the chain in the Player component first,
 * because AddEyes and AddLegs read Body and Camera from there and connect them to the widgets of
 * Controls. Looking and walking sit on the body, zooming on the camera.
 */
#include "scenes/player.h"

#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"
#include "game/player/zoom_manager.h"
#include "scenes/controls.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

constexpr float BodyRadius = 0.28f;
constexpr float EyeHeight = 1.62f;

// The button must have a child named Icon that carries an Image.
Image& IconOf(const Button& button) { return button.Owner().Find("Icon").Require<Image>(); }

// Loads three takes of one step: "concrete_left" gives player/step_concrete_left_1 to
// player/step_concrete_left_3. Six calls below thus need 18 clips.
PlayerMovement::Clips Steps(std::string_view kind) {
    PlayerMovement::Clips clips;
    for (int take = 1; take <= 3; ++take) clips.push_back(LoadClip(fmt::format("player/step_{}_{}", kind, take)));
    return clips;
}

void AddFootsteps(PlayerMovement& legs) {
    legs.AudioSource_Footsteps = legs.Owner().AddChild("Feet").Add<AudioSource>();
    legs.footstepsSoundsLeft_Concrete = Steps("concrete_left");
    legs.footstepsSoundsRight_Concrete = Steps("concrete_right");
    legs.footstepsSoundsLeft_ShallowWater = Steps("shallow_water_left");
    legs.footstepsSoundsRight_ShallowWater = Steps("shallow_water_right");
    legs.footstepsSoundsLeft_DeepWater = Steps("deep_water_left");
    legs.footstepsSoundsRight_DeepWater = Steps("deep_water_right");
}

void AddLegs(const Player& player, const Controls& controls) {
    auto& legs = player.Body->Add<PlayerMovement>();
    // The mover takes its size from the standing values of the legs, so the legs have to be added
    // first.
    player.Body->Add<CharacterMover>(legs.StandingCenter, BodyRadius, legs.StandingHeight);
    // The map has to exist, as the result is dereferenced at once. The legs keep pointers to its
    // actions, so it must also outlive them.
    InputActionMap& actions = *input::FindActionMap("InGame");
    legs.MovementAction = &actions["Move"];
    legs.SprintAction = &actions["Sprint"];
    legs.CrouchAction = &actions["Crouch"];
    legs.Joystick = controls.Joystick;
    legs.PlayerVirtualCam = player.Camera;
    // This is the HeadBob node between body and camera; moving it carries the camera along but
    // leaves the camera's own local pose alone.
    legs.HeadBobGo = player.Camera->Parent();
    legs.CrouchImageIcon = IconOf(*controls.Crouch);
    legs.StaminaBar_Fill = controls.StaminaFill;
    // The group is found as the parent of the fill, so nothing may be put between the two in the
    // hierarchy.
    legs.StaminaBarGrp = controls.StaminaFill->Owner().Parent();
    // Sprinting needs both the press and the release, as it lasts while the button is held;
    // crouching listens to the press alone.
    controls.Sprint->OnPress.Add(legs, &PlayerMovement::OnButtonHoverStart_Sprint);
    controls.Sprint->OnRelease.Add(legs, &PlayerMovement::OnButtonHoverStop_Sprint);
    controls.Crouch->OnPress.Add(legs, &PlayerMovement::OnButtonCrouch);
    AddFootsteps(legs);
}

void AddEyes(const Player& player, const Controls& controls) {
    auto& look = player.Body->Add<MouseLook>();
    look.VirtualCamera = player.Camera;
    look.Touchpad = controls.LookPad;
    // A finger's samples come unevenly; a mouse wants no lag at all.
    look.UseCameraLagSmooth = application::Facts().IsMobile;

    player.Camera->Add<AudioSource>();
    auto& zoom = player.Camera->Add<ZoomManager>();
    zoom.PlayerCam_VirtualCamComponent = player.Camera->Add<VirtualCamera>();
    zoom.PlayerCam_VirtualCamComponent->Priority = 10;
    zoom.EyeIcon = IconOf(*controls.Zoom);
    zoom.Audio_ZoomIn = LoadClip("player/zoom_in");
    zoom.Audio_ZoomOut = LoadClip("player/zoom_out");
    controls.Zoom->OnPress.Add(zoom, &ZoomManager::OnClick_Zoom);
}

}  // namespace

Player& AddPlayer(const GameScene& scene) {
    auto& player = scene.Manager<Player>();
    player.Body = Object::Create("Player");
    player.Body->Tag = "Player";
    player.Body->SetLayer(Layer::Player);
    player.Body->CopyPose(scene.Restaurant.Find("StartSpawn"));
    Object& head = player.Body->AddChild("HeadBob");
    // The eye height is set on the head and not on the camera, so camera and hand keep a local
    // position of zero.
    head.SetLocalPosition({0, EyeHeight, 0});
    player.Camera = head.AddChild("PlayerCamera");
    player.Hand = player.Camera->AddChild("Hand");

    const auto& controls = scene.Manager<Controls>();
    AddEyes(player, controls);
    AddLegs(player, controls);
    player.Body->Add<PlayerManager>();
    scene.Manager<GameManager>().Player = player.Body;

    Object& view = Object::Create("MainCamera");
    // The body already has its spawn pose here, so the view starts at the player's eyes.
    view.CopyPose(*player.Camera);
    view.Add<Camera>();
    view.Add<AudioListener>();
    player.Outliner = view.Add<Outliner>();
    return player;
}

}  // namespace scenes
