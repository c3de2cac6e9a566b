#include "game/tutorial/pointers.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/walk.h"

namespace game {
namespace {

/// In canvas units: from a marker to the screen's edge and to the interface beside it, and how far it bobs.
constexpr float EdgeMargin = 12;
constexpr float Gap = 12;
constexpr float Bob = 6;
/// How finely a marker slides along the edge to find room.
constexpr float SlideStep = 4;
/// When the whole edge is taken, a marker tries a band further in, as often as this.
constexpr int Bands = 3;
/// The share of the screen in which an arrow's tip counts as seen: not at its very edge, nor under the HUD.
constexpr Rect ClearView{{0.03f, 0}, {0.97f, 0.86f}};
/// Enough of an arrow shows to be read when its tip does and at least this share of its outline: the upright card
/// through its middle, as tall and as wide as the arrow at rest, facing the eye. A point of the card shows when it lies
/// in front of the eye, on the screen and clear of the HUD and the controls. The bob is left out, so that a marker
/// does not come and go with it.
constexpr float LeastShareSeen = 0.5f;
/// How many points of the card are looked at, across it and along it.
constexpr int Across = 5, Along = 9;

/// From -1 to 1, three times in two seconds.
float Pulse() { return float(std::sin(time::Now() * 3 * Pi)); }

const RectTransform& ParentOf(const RectTransform& rect) { return rect.Owner().Parent()->Require<RectTransform>(); }

/// The way to turn towards a point, on the screen. Whatever lies behind is reached by turning sideways.
Vec2 TurnTowards(const Object& eye, Vec3 point) {
    const Vec3 look = EulerAngles(eye.Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(point - eye.Position()));
    return glm::normalize(Vec2(DeltaAngle(look.y, wanted.y), DeltaAngle(wanted.x, look.x)));
}

/// The share of the arrow's card that shows.
float ShareSeen(const Camera& camera, const Object& arrow, const Bounds& shape, MarkerLayer& layer) {
    const Vec3 foot = arrow.TransformPoint({shape.Center().x, shape.Min.y, shape.Center().z});
    const Vec3 head = arrow.TransformPoint({shape.Center().x, shape.Max.y, shape.Center().z});
    const Vec3 side = camera.Owner().Right() * shape.Extents().x * arrow.WorldScale().x;
    const Rect screen{{}, application::ScreenSize()};
    int shown = 0;
    for (int along = 0; along < Along; ++along) {
        for (int across = 0; across < Across; ++across) {
            const Vec3 point =
                glm::mix(foot, head, (float(along) + 0.5f) / Along) + side * ((float(across) + 0.5f) / Across * 2 - 1);
            const Vec3 pixel = camera.WorldToScreen(point);
            shown += pixel.z > 0 && screen.Contains(Vec2(pixel)) && !layer.IsCovered(Vec2(pixel));
        }
    }
    return float(shown) / (Across * Along);
}

/// The edge of a rectangle, measured anticlockwise from its bottom left corner.
struct Edge {
    Rect Box;

    float Length() const { return 2 * (Box.Size().x + Box.Size().y); }

    Vec2 At(float along) const {
        const Vec2 size = Box.Size();
        if (Length() <= 0) return Box.Min;
        along -= Length() * std::floor(along / Length());
        if (along < size.x) return {Box.Min.x + along, Box.Min.y};
        if ((along -= size.x) < size.y) return {Box.Max.x, Box.Min.y + along};
        if ((along -= size.y) < size.x) return {Box.Max.x - along, Box.Max.y};
        return {Box.Min.x, Box.Max.y - (along - size.x)};
    }

    /// Where a line from the middle that way meets the edge.
    float Towards(Vec2 way) const {
        const Vec2 size = Box.Size();
        const Vec2 reach = size / 2.0f / glm::max(glm::abs(way), 1e-6f);
        const Vec2 point = Box.Center() + way * std::min(reach.x, reach.y);
        if (reach.y < reach.x) return way.y < 0 ? point.x - Box.Min.x : 2 * size.x + size.y - (point.x - Box.Min.x);
        return way.x > 0 ? size.x + point.y - Box.Min.y : Length() - (point.y - Box.Min.y);
    }
};

}  // namespace

const std::vector<Rect>& MarkerLayer::Covered() {
    if (std::exchange(coveredInFrame, time::Frame()) == time::Frame()) return covered;
    covered.clear();
    for (const Ref<Object>& piece : KeepClearOf) {
        const Canvas* root = piece ? RootCanvasOf(*piece) : nullptr;
        if (!root || !piece->IsActive()) continue;
        // A panel is whatever is drawn with all that is drawn on it: a marker does not tuck itself in beside a button
        // and under its label.
        const Object* panel = nullptr;
        auto gather = [&](const Object& object, const Placement& placement, const Inherited& inherited) {
            if (&object == &Owner() || inherited.Alpha < LeastVisibleAlpha) return false;
            const auto* graphic = object.Get<Graphic>();
            if (!graphic || DrawsNothing(*graphic, glm::length(placement.Axes[1]) * ScreenScale())) return true;
            const Rect extent = placement.Extent();
            const Rect pixels{CanvasToScreen(*root, extent.Min), CanvasToScreen(*root, extent.Max)};
            if (panel && object.IsBelow(*panel)) {
                covered.back() = {glm::min(covered.back().Min, pixels.Min), glm::max(covered.back().Max, pixels.Max)};
            } else {
                covered.push_back(pixels);
                panel = &object;
            }
            return true;
        };
        Walk(*piece, PlacementOf(*piece), Inherited::At(*piece), gather);
    }
    return covered;
}

std::vector<Rect>& MarkerLayer::Placed() {
    if (std::exchange(placedInFrame, time::Frame()) != time::Frame()) placed.clear();
    return placed;
}

bool MarkerLayer::IsFree(const Rect& room) {
    const auto overlaps = [&](const Rect& taken) { return room.Overlaps(taken); };
    return std::ranges::none_of(Covered(), overlaps) && std::ranges::none_of(Placed(), overlaps);
}

bool MarkerLayer::IsCovered(Vec2 pixel) {
    return std::ranges::any_of(Covered(), [&](const Rect& taken) { return taken.Contains(pixel); });
}

Vec2 MarkerLayer::PlaceFor(Vec2 way, Vec2 size) {
    const float scale = ScreenScale();
    const Vec2 screen = application::ScreenSize();
    const Vec2 half = size * scale / 2.0f;
    const Vec2 room = half + Gap * scale;
    const auto take = [&](Vec2 place) {
        // What it covers as it bobs.
        Placed().push_back({place - half - Bob * scale, place + half + Bob * scale});
        return Owner().Require<RectTransform>().ScreenToLocal(place);
    };
    const auto edgeOfBand = [&](int band) {
        const Vec2 inset = half + (EdgeMargin + float(band) * (size + Gap)) * scale;
        return Edge{{inset, glm::max(screen - inset, inset)}};
    };
    for (int band = 0; band < Bands; ++band) {
        const Edge edge = edgeOfBand(band);
        const float start = edge.Towards(way);
        // Slides along the edge both ways at once, so that it stops at the nearest place with room.
        for (float slid = 0; slid <= edge.Length() / 2; slid += SlideStep * scale) {
            for (const float along : {start + slid, start - slid}) {
                const Vec2 place = edge.At(along);
                if (IsFree({place - room, place + room})) return take(place);
            }
        }
    }
    const Edge edge = edgeOfBand(0);
    return take(edge.At(edge.Towards(way)));
}

void TutorialArrow::OnLateFrame() {
    const Camera& camera = *Camera::Main();
    const Vec3 tip = Owner().Position();
    const float distance = glm::distance(tip, camera.Owner().Position());
    Owner().SetLocalScale(std::max(std::clamp(0.75f * distance, 0.65f, 2.0f), 0.45f * distance));

    const Vec3 seen = camera.WorldToScreen(tip);
    const bool isInView = seen.z > 0 && ClearView.Contains(Vec2(seen) / application::ScreenSize()) &&
                          !Layer->IsCovered(Vec2(seen)) && ShareSeen(camera, Owner(), Shape, *Layer) >= LeastShareSeen;
    Marker->Owner().SetActive(!isInView);
    if (isInView) return;
    const Vec2 turn = TurnTowards(camera.Owner(), tip);
    Marker->AnchoredPosition = Layer->PlaceFor(turn, Marker->Size()) + turn * Bob * Pulse();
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
