/*
 * Turns places and objects in the world into stick, look and button input for `hands`. To aim, it
 * gathers the places from which the crosshair's own cast would end on the target, goes to the
 * cheapest, settles the view, and then asks the game what the crosshair is really on before it
 * goes on to the next. Walking follows a planned way and plans again when blocked. A walk, look or
 * aim that fails throws Fumble.
 */
#include "autoplay/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sight_tree.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_movement.h"
#include "game/player/simple_interact_manager.h"

namespace autoplay {
namespace {

constexpr float DegreesPerSecond = 600;
// Limits both the plans made for one walk and the stances tried for one aim.
constexpr std::size_t MostTries = 6;

const SimpleInteractManager& Crosshair() { return *SimpleInteractManager::instance; }
const Object& Eye() { return *MouseLook::instance->VirtualCamera; }

/// All that could make the crosshair's cast give the object: its own colliders, with room for a point that the eye
/// rests on beside a reach to be taken for it, and whatever is drawn below it. A ray that passes by all of it within
/// its length cannot end on the object.
Bounds AimableBox(const Object& object) {
    Bounds box;
    for (const auto& component : object.Components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) box.Enclose(collider->WorldBounds());
    }
    box.Min -= Vec3(0.05f);
    box.Max += Vec3(0.05f);
    for (const MeshRenderer* part : const_cast<Object&>(object).GetAllBelow<MeshRenderer>(Inactive::Skip)) {
        box.Enclose(part->WorldBounds());
    }
    return box;
}

/// Whether the crosshair's ray, sent from there towards the point, would end on the object with room to spare.
bool Sees(Vec3 eye, Vec3 point, const Object& object, const Bounds& aimable) {
    const SimpleInteractManager& ray = Crosshair();
    const Vec3 forward = glm::normalize(point - eye);
    // A level view is 90 degrees from straight down, so the left side is how far the ray dips.
    // Were the limit 80, a dip of 78 would be refused, as 3 degrees are kept in reserve.
    if (90 - AngleBetween(forward, axis::Down) > MouseLook::instance->maxLookAngleDown - 3) return false;
    const float reach = ray.ReachAlong(forward);
    const Ray sight{eye - forward * 0.2f, forward};
    // A cheap refusal that spares the full cast. Slack comes off the reach here and in the cast
    // because Follow may stop that far short of the place.
    if (BoxProbe::Misses(BoxProbe(sight).Crossing(aimable), reach - Slack)) return false;
    const auto hit = ray.Cast(sight, reach - Slack);
    return hit && &hit->Collider->Owner() == &object;
}

bool IsUnderCrosshair(const Object& object) {
    return Crosshair().CurrentRaycastHasHitAnyObject && Crosshair().CurrentRaycastedObject == &object;
}

/// The middle of the box, then points towards its sides and corners.
std::vector<Vec3> PointsIn(const Bounds& box) {
    std::vector<Vec3> points;
    // Height is the outermost loop, so the first 9 of the 27 points lie at middle height, which
    // TryPutDownOn relies on. The very first is the center, which FindStances counts as the least
    // awkward.
    for (const float y : {0.0f, 0.6f, -0.6f}) {
        for (const float x : {0.0f, 0.6f, -0.6f}) {
            for (const float z : {0.0f, 0.6f, -0.6f}) points.push_back(box.Center() + box.Extents() * Vec3(x, y, z));
        }
    }
    return points;
}

std::vector<Vec3> PointsOn(const Base_InteractiveItem& target) {
    return PointsIn((target.TriggerCollider ? target.TriggerCollider : target.CollisionCollider)->WorldBounds());
}

}  // namespace

float Body::TurnTowards(Vec3 point) {
    const MouseLook& look = *MouseLook::instance;
    const Vec3 wanted = EulerAngles(LookRotation(point - Eye().Position()));
    // A pitch of 350 first becomes -10, a slight look up; clamped as it was, it would end at the
    // lowest look down.
    const float pitch = std::clamp(DeltaAngle(0, wanted.x), -look.maxLookAngleUp, look.maxLookAngleDown);
    const Vec2 turn{DeltaAngle(look.yaw, wanted.y), pitch - look.pitch};
    // Caps the speed without changing the direction. At 60 frames a second the cap is 10 degrees a
    // frame: a turn of 30 is divided by 3, and one of 4 goes out whole.
    hands.Turn(turn / std::max(1.0f, glm::length(turn) / (DegreesPerSecond * hands.FrameSeconds())));
    // Measured against the clamped view, so that a point steeper than the player can look counts
    // as reached at the limit. LookAt would otherwise never settle on it.
    return AngleBetween(Eye().Forward(), Euler(pitch, wanted.y, 0) * axis::Forward);
}

void Body::SteerTowards(Vec3 point) {
    const Object& body = MouseLook::instance->Owner();
    const Vec3 way = point - Feet();
    // Split along the body's own right and forward, so the walk keeps its course while the view
    // turns elsewhere.
    const Vec2 stick{glm::dot(way, body.Right()), glm::dot(way, body.Forward())};
    // The lower limit avoids a division by 0 when the feet are on the point already.
    hands.Steer(stick / std::max(glm::length(stick), 0.001f));
}

void Body::LookAt(Vec3 point) {
    const bool hasSettled = hands.WaitAtMost(3, [&] { return TurnTowards(point) < 0.3f; });
    hands.Frame();
    hands.LetGo();
    // The crosshair looks at an unchanged target only every other frame.
    hands.Frame();
    hands.Frame();
    // Thrown only after the hands have let go, so that no input stays held for whoever catches it.
    if (!hasSettled) throw Fumble("the view does not turn");
}

void Body::WalkTo(Vec3 point) { Walk(point, std::nullopt); }

bool Body::Follow(const std::vector<Vec3>& way, std::optional<Vec3> watched) {
    constexpr float PatienceSeconds = 0.5f;
    for (const Vec3& corner : way) {
        // Corners on the way may be cut a little; only the last has to be met closely.
        const float closeEnough = &corner == &way.back() ? Slack : 2 * Slack;
        float nearest = Infinity;
        float stalled = 0;
        for (float left; (left = glm::distance(Flat(Feet()), corner)) > closeEnough; hands.Frame()) {
            // Only beating the nearest distance so far by 0.01 counts as progress, so sliding to
            // and fro along an obstacle is a stall just like standing still. The first frame
            // always counts, as it is compared with infinity.
            stalled = left < nearest - 0.01f ? 0 : stalled + hands.FrameSeconds();
            if (stalled == 0) nearest = left;
            if (stalled > PatienceSeconds) return false;
            // Close to the goal the view already turns to what will be aimed at, which leaves less
            // for LookAt to do.
            const bool isClose = watched && glm::distance(Flat(Feet()), way.back()) < 1.5f;
            // The point looked at sinks by 0.2 for each unit left: 1.42 above the floor at 1 away,
            // 0.82 at 4. That keeps the view about 11 degrees below level at any distance.
            TurnTowards(isClose ? *watched : corner + axis::Up * (StandingEye - 0.2f * left));
            SteerTowards(corner);
        }
    }
    hands.Steer({});
    return true;
}

void Body::Walk(Vec3 goal, std::optional<Vec3> watched) {
    // Each round plans from where the feet are now, as people may have moved into the old way. It
    // ends early when the player may not move or no way exists.
    for (std::size_t attempt = 0; attempt < MostTries && PlayerMovement::instance->canMove; ++attempt) {
        const std::vector<Vec3> way = floor.WayRoundPeople(Feet(), goal);
        if (way.empty()) break;
        if (Follow(way, watched)) return;
        hands.LetGo();
        hands.Frame();
    }
    throw Fumble(fmt::format("no way from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", Feet().x, Feet().z, goal.x, goal.z));
}

void Body::WalkInto(Vec3 point, const std::function<bool()>& hasArrived) {
    const bool isThere = hands.WaitAtMost(5, [&] {
        SteerTowards(point);
        return hasArrived();
    });
    hands.LetGo();
    if (!isThere) throw Fumble(fmt::format("nothing happens on walking to ({:.2f}, {:.2f})", point.x, point.z));
}

void Body::SetCrouching(bool isCrouching) {
    const PlayerMovement& legs = *PlayerMovement::instance;
    // The input only toggles, so pressing it in the wanted state would undo that state.
    if (legs.isCrouching == isCrouching) return;
    hands.WaitFor("firm ground", [&] { return legs.isGrounded; });
    hands.ToggleCrouch();
    hands.WaitFor(
        isCrouching ? "a crouch" : "standing up", [&] { return legs.isCrouching == isCrouching; }, 1);
    hands.Wait(0.3f);
}

std::vector<Body::Stance> Body::FindStances(const Object& object, std::span<const Vec3> points) {
    std::multimap<float, Stance> byEffort;
    const Bounds aimable = AimableBox(object);
    std::vector<Vec3> places = floor.PlacesAround(points.front());
    // The present place is weighed too, so that a target already in reach need not cost a step.
    places.insert(places.begin(), Flat(Feet()));
    // Crouching is considered only if no standing place works, however far off that one is.
    for (const bool isCrouching : {false, true}) {
        for (const Vec3 feet : places) {
            const Vec3 eye = feet + axis::Up * (isCrouching ? CrouchingEye : StandingEye);
            const auto point =
                std::ranges::find_if(points, [&](Vec3 each) { return Sees(eye, each, object, aimable); });
            if (point == points.end()) continue;
            // Like a person, it would rather take another step than reach for a corner or lean in from the side.
            const float awkwardness = (point == points.begin() ? 0 : 1) + 2 * glm::distance(feet, Flat(points.front()));
            // An effort of 3 to a place 1 away from the target makes 3 + 2 = 5 with the first
            // point in sight, and 6 with only a later one. A place that cannot be walked to is
            // infinitely dear and drops out.
            const float effort = floor.Effort(Feet(), feet) + awkwardness;
            if (effort < Infinity) byEffort.emplace(effort, Stance{feet, *point, isCrouching});
        }
        if (!byEffort.empty()) break;
    }
    std::vector<Stance> stances;
    for (const auto& [effort, stance] : byEffort) stances.push_back(stance);
    stances.resize(std::min(stances.size(), MostTries));
    return stances;
}

void Body::Take(const Stance& stance) {
    if (glm::distance(Flat(Feet()), stance.Feet) > 0.01f) {
        // Walks are made upright, since Follow points the view from standing height.
        SetCrouching(false);
        Walk(stance.Feet, stance.Point);
    }
    SetCrouching(stance.IsCrouching);
    LookAt(stance.Point);
}

bool Body::CanReach(const Base_InteractiveItem& target) {
    return !FindStances(target.Owner(), PointsOn(target)).empty();
}

void Body::Aim(const Base_InteractiveItem& target) {
    const Object& object = target.Owner();
    for (const Stance& stance : FindStances(object, PointsOn(target))) {
        Take(stance);
        // The stance was only a forecast; the body may have stopped slightly beside it. The game's
        // own crosshair decides, and if it disagrees the next stance gets its turn.
        if (!IsUnderCrosshair(object)) continue;
        if (OnAimed) OnAimed(object);
        return;
    }
    const Vec3 at = object.Position();
    throw Fumble(
        fmt::format("cannot get the crosshair onto {} at ({:.2f}, {:.2f}, {:.2f})", object.Name, at.x, at.y, at.z));
}

void Body::Use(const Base_InteractiveItem& target) {
    Aim(target);
    hands.Use();
}

bool Body::TryPutDownAt(Vec3 point) {
    // Finds a surface from 0.05 above the point to 0.45 below it.
    const auto below =
        physics::Raycast({point + axis::Up * 0.05f, axis::Down}, 0.5f, {Layer::Default}, Triggers::Ignore);
    if (!below || below->Collider->Owner().Tag != tags::Surface) return false;
    const Object& surface = below->Collider->Owner();
    const std::vector<Stance> stances = FindStances(surface, {&below->Point, 1});
    if (stances.empty()) return false;
    Take(stances.front());
    if (!IsUnderCrosshair(surface) || !Crosshair().canDropOnSurface) return false;
    if (OnAimed) OnAimed(surface);
    hands.Use();
    // The empty hand is the proof, since pressing the button alone does not show that the item was
    // put down.
    return !Held();
}

bool Body::TryPutDownOn(const Object& surface) {
    Bounds top = surface.Require<Collider>().WorldBounds();
    // With no height left, the three layers of PointsIn fall together, so only the first 9 points
    // are tried below.
    top.Min.y = top.Max.y;
    const std::vector<Vec3> patches = PointsIn(top);
    return std::ranges::any_of(std::span(patches).first(patches.size() / 3),
                               [this](Vec3 patch) { return TryPutDownAt(patch); });
}

void Body::PutDownOn(const Object& surface) {
    if (!TryPutDownOn(surface)) throw Fumble("no room on " + surface.Path());
}

}  // namespace autoplay
