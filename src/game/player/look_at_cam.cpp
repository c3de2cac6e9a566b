/*
 * Faces the player's camera each frame while updating is on. With OnlyY the target is at its own
 * height, so it never tilts.
 */
#include "game/player/look_at_cam.h"

#include "game/core/global_variables.h"

namespace game {

void LookAtCam::OnStart() { cameraTransform = GlobalVariablesManager::PlayerCamera; }

void LookAtCam::OnFrame() {
    if (!isUpdating || !cameraTransform) return;
    const Vec3 here = Owner().Position();
    const Vec3 camera = cameraTransform->Position();
    Owner().LookAt({camera.x, OnlyY ? here.y : camera.y, camera.z});
    // At 0.5 m the scale is 1, at 1.5 m it is 1.5, and beyond 1.75 m it stays 1.75.
    if (ScaleBasedOnDistance) Owner().SetLocalScale(std::clamp(glm::distance(here, camera), minScale, maxScale));
}

}  // namespace game
