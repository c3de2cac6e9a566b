/*
 * Shows where a held item would land and decides whether it may be put down there. NewHologram
 * takes the preview from its item, UpdateHologramPosition poses it at the last raycast's hit and
 * leaves the verdict in canDropOnSurface, and DisableCurrentHologram gives it back. Both placement
 * tests read the preview's bounds, so it must be posed before they run.
 */
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/hologram.h"
#include "game/player/simple_interact_manager.h"

namespace game {
namespace {

constexpr Vec3 OutOfSight{0, -10, 0};

bool IsSurface(const Collider* collider) { return collider->Owner().Tag == tags::Surface; }

}  // namespace

void SimpleInteractManager::NewHologram(Base_Grab& CurrentGrabbedItem) {
    DisableCurrentHologram();
    CurrentHologramDropOnSurface = CurrentGrabbedItem.HologramDropOnSurface;
    if (!CurrentHologramDropOnSurface) return;
    CurrentHologramDropOnSurface->Owner().SetParent(nullptr);
    CurrentHologramDropOnSurface->Owner().SetLocalScale(1);
}

void SimpleInteractManager::DisableCurrentHologram() {
    if (CurrentHologramDropOnSurface) CurrentHologramDropOnSurface->ReturnToOwner();
    canDropOnSurface = false;
}

void SimpleInteractManager::UpdateHologramPosition() {
    if (!CurrentHologramDropOnSurface) return;
    // The hit flag is tested first because the two surface checks read the hit's collider and
    // normal.
    const bool isOnSurface = CurrentRaycastHasHitAnyObject && CheckIfObjectIsSurface() && CheckIfSurfaceIsHorizontal();
    if (!isOnSurface || CurrentRaycastedInteractiveItem) return HideHologram();

    Hologram& hologram = *CurrentHologramDropOnSurface;
    hologram.Owner().SetActive(true);
    hologram.SetIsOnGrill(CurrentRaycastedObject->Get<Grill_Cooking_Surface>() != nullptr);
    // A basket turns its handle to the player, everything else its front.
    const Vec3 toPlayer = (PlayerVirtualCam->Position() - CurrentRaycastHitInfo.Point) * Vec3(1, 0, 1);
    hologram.Owner().SetPose(CurrentRaycastHitInfo.Point, LookRotation(Held<FriesBasket>() ? -toPlayer : toPlayer));

    canDropOnSurface = CheckIfPlacementIsValid_WithNoObjectsAround() && CheckIfSurfaceIsFullySupported();
    hologram.SetHologramIsValid(canDropOnSurface);
}

void SimpleInteractManager::HideHologram() {
    CurrentHologramDropOnSurface->SetHologramIsValid(true);
    CurrentHologramDropOnSurface->Owner().SetPosition(OutOfSight);
    canDropOnSurface = false;
}

bool SimpleInteractManager::CheckIfObjectIsSurface() const { return IsSurface(CurrentRaycastHitInfo.Collider); }

bool SimpleInteractManager::CheckIfSurfaceIsHorizontal() const {
    // With a unit normal this allows a tilt of just under 26 degrees, where the cosine is 0.9. A
    // ceiling gives -1 and is refused.
    return std::abs(glm::dot(CurrentRaycastHitInfo.Normal, axis::Up) - 1) <= 0.1f;
}

bool SimpleInteractManager::CheckIfPlacementIsValid_WithNoObjectsAround() const {
    const Vec3 extents = CurrentHologramDropOnSurface->GetBounds().Extents();
    // The grill is a surface on a surface, and those two must not crowd an obstacle out of the answer.
    Collider* found[4];
    // The longest half side is the radius, so half sides of 0.1, 0.05 and 0.2 ask for 0.2 clear
    // all round.
    const auto around = physics::OverlapSphere(CurrentRaycastHitInfo.Point, std::max({extents.x, extents.y, extents.z}),
                                               found, LayerMaskToDetectForOverlapDropSurface, Triggers::Ignore);
    return std::ranges::all_of(around, IsSurface);
}

bool SimpleInteractManager::CheckIfSurfaceIsFullySupported() const {
    const Bounds bounds = CurrentHologramDropOnSurface->GetBounds();
    // Half sides of 0.25 by 0.25 and a half height of 0.125 give a step of 0.125, so 5 by 5 rays.
    // The step must be above zero or the loops would not end.
    const float step = std::max(bounds.Extents().x, bounds.Extents().y) / 2;
    for (float x = bounds.Min.x; x <= bounds.Max.x; x += step) {
        for (float z = bounds.Min.z; z <= bounds.Max.z; z += step) {
            // Starts 0.2 above the underside and reaches 0.02 below it. A single miss, as over a
            // table's edge, refuses the place.
            const Ray down{{x, bounds.Min.y + 0.2f, z}, axis::Down};
            if (!physics::Raycast(down, 0.22f, LayerMaskToDetectForInteraction, Triggers::Ignore)) return false;
        }
    }
    return true;
}

}  // namespace game
