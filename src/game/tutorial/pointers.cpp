#include "game/tutorial/pointers.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

/// Half the ellipse that markers lie on, in canvas units: inside the HUD and the thumbs.
constexpr Vec2 MarkerOrbit{480, 190};
/// The share of the screen in which an arrow counts as seen: not at its very edge, nor under the HUD.
constexpr Rect ClearView{{0.03f, 0}, {0.97f, 0.86f}};

/// From -1 to 1, three times in two seconds.
float Pulse() { return float(std::sin(time::Now() * 3 * Pi)); }

const RectTransform& ParentOf(const RectTransform& rect) { return rect.Owner().Parent()->Require<RectTransform>(); }

/// The way to turn towards a point, on the screen. Whatever lies behind is reached by turning sideways.
Vec2 TurnTowards(const Object& eye, Vec3 point) {
    const Vec3 look = EulerAngles(eye.Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(point - eye.Position()));
    return glm::normalize(Vec2(DeltaAngle(look.y, wanted.y), DeltaAngle(wanted.x, look.x)));
}

}  // namespace

void TutorialArrow::OnLateFrame() {
    const Camera& camera = *Camera::Main();
    const Vec3 tip = Owner().Position();
    const float distance = glm::distance(tip, camera.Owner().Position());
    Owner().SetLocalScale(std::max(std::clamp(0.75f * distance, 0.65f, 2.0f), 0.45f * distance));

    const Vec3 seen = camera.WorldToScreen(tip);
    const bool isInView = seen.z > 0 && ClearView.Contains(Vec2(seen) / application::ScreenSize());
    Marker->Owner().SetActive(!isInView);
    if (isInView) return;
    const Vec2 turn = TurnTowards(camera.Owner(), tip);
    Marker->AnchoredPosition = turn * (MarkerOrbit + 8 * Pulse());
    Marker->Angle = glm::degrees(std::atan2(turn.x, -turn.y));
}

void TutorialArrow::OnDisable() {
    if (Marker) Marker->Owner().SetActive(false);
}

void WidgetHighlight::OnLateFrame() {
    auto& rect = Owner().Require<RectTransform>();
    const Rect pixels = Target->ScreenRect();
    const Rect area{ParentOf(rect).ScreenToLocal(pixels.Min), ParentOf(rect).ScreenToLocal(pixels.Max)};
    rect.AnchoredPosition = area.Center();
    rect.SizeDelta = area.Size() + 20.0f + 6 * Pulse();
}

}  // namespace game
