/*
 * Switches the camera between its normal field of view and a narrower one, with the icon, sound
 * and look sensitivity changed in the same call to SetZoom. OnClick_Zoom toggles only when zooming
 * is allowed and time is running, while ZoomIn and ZoomOut check neither. OnStart must come first,
 * as it reads the normal view from the camera.
 */
#include "game/player/zoom_manager.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/core/debug_manager.h"
#include "game/player/mouse_look.h"

namespace game {
namespace {

// Divides the field of view: 65 degrees becomes 26.
constexpr float Magnification = 2.5f;
constexpr float ZoomSeconds = 0.5f;

}  // namespace

void ZoomManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Require<engine::AudioSource>();
}

void ZoomManager::OnStart() {
    canZoom = true;
    NormalFOV = PlayerCam_VirtualCamComponent->FieldOfView;
    EyeIcon->Color = color::White;
}

void ZoomManager::OnFrame() {
    if (DebugManager::instance && input::Pressed(Key::MouseRight)) OnClick_Zoom();
}

void ZoomManager::OnClick_Zoom() {
    if (UseZoom && canZoom && time::Scale() > 0) SetZoom(!isZoomedIn);
}

void ZoomManager::ZoomIn() { SetZoom(true); }

void ZoomManager::ZoomOut() { SetZoom(false); }

void ZoomManager::EnableDisableZoom(bool Enable) {
    // Zooms out first, since the button could not undo the zoom once canZoom is false.
    if (!Enable && isZoomedIn) ZoomOut();
    canZoom = Enable;
}

void ZoomManager::SetZoom(bool isIn) {
    isZoomedIn = isIn;
    const float fieldOfView = isIn ? NormalFOV / Magnification : NormalFOV;
    tween::To(*this, *PlayerCam_VirtualCamComponent, &VirtualCamera::FieldOfView, fieldOfView, ZoomSeconds)
        .Eased(Ease::InOutQuad);
    EyeIcon->Color = isIn ? color::Grey : color::White;
    AudioSource->PlayOneShot(isIn ? Audio_ZoomIn : Audio_ZoomOut);
    MouseLook::instance->SensitivityZoomMultiplier = isIn ? 0.5f : 1;
}

}  // namespace game
