/*
 * Fits out the player's hand and the component that handles aiming and interaction. AddHand hangs
 * GrabParent under the hand's anchor and gives it to GrabDropManager, then AddInteractionLoop
 * passes SimpleInteractManager the player's camera, the buttons, the layers and the crosshair.
 * Both read fields of Player and Controls, so those must be filled beforehand.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/hand_sway.h"
#include "game/player/simple_interact_manager.h"
#include "scenes/controls.h"
#include "scenes/game_scene.h"
#include "scenes/player.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

/// Small enough for the largest held thing to fit within the player's radius, large enough to clear the near plane.
constexpr float HandScale = 0.23f;

void AddInteractionLoop(const GameScene& scene) {
    const auto& player = scene.Manager<Player>();
    const auto& controls = scene.Manager<Controls>();
    auto& loop = scene.Manager<SimpleInteractManager>();
    loop.PlayerVirtualCam = player.Camera;
    loop.Outliner_MainCamera = player.Outliner;
    loop.Button_Interact = controls.Interact;
    loop.Button_InteractAlt = controls.InteractAlt;
    loop.Text_Button_InteractAlt = controls.AltLabel;
    loop.LayerMaskToDetectForInteraction = {Layer::Default, Layer::Interactive, Layer::Item, Layer::Character};
    // Items and characters can be hit for an interaction but are left out for a drop. The overlap
    // list below names them, and leaves out Interactive instead.
    loop.LayerToDetectForDrop = {Layer::Default, Layer::Interactive};
    loop.LayerMaskToDetectForOverlapDropSurface = {Layer::Default, Layer::Item, Layer::Character};

    loop.Sprite_Circle = LoadSprite("ui/crosshair_dot");
    loop.Sprite_Circle_Interaction = LoadSprite("ui/crosshair_ring");
    loop.Crosshair_Image = Named("Crosshair", AddImage(*controls.Group, Sized(10, 10), "ui/crosshair_dot"));
    loop.Crosshair_Image->Owner().Add<CanvasGroup>();
}

}  // namespace

void AddHand(const GameScene& scene) {
    Object& anchor = *scene.Manager<Player>().Hand;
    // Whatever hangs below inherits the scale, so a held thing 1 unit long appears 0.23 long.
    anchor.SetLocalScale(HandScale);
    auto& hand = scene.Manager<GrabDropManager>();
    hand.Owner().Add<AudioSource>();
    hand.GrabParent = anchor.AddChild("GrabParent");
    hand.LayerMaskToDetectForThrow = {Layer::Default, Layer::Character};

    // The sway sits on GrabParent and not on the anchor, so the anchor keeps its own place.
    auto& sway = hand.GrabParent->Add<SmoothHandObjectBobbingAndRotation>();
    sway.bobAmount = 0.015f;
    sway.rotationAmount = 1.2f;
    sway.motionLagAmount = 0.4f;
    AddInteractionLoop(scene);
}

}  // namespace scenes
