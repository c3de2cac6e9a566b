/*
 * Finds where the player's body can stand and walk on its present floor. The height of the feet
 * picks one of two meshes, ground or loft, and each is built when first asked for. Ways come from
 * the mesh, and physics spheres at waist height then tell whether a way touches a character. If it
 * does, a search strings together clear stretches between stops around the customers, and falls
 * back on the direct way when no such chain exists.
 */
#include "autoplay/floor_plan.h"

#include <map>

#include "engine/ai/nav_mesh.h"
#include "engine/physics/physics.h"
#include "game/customers/customer.h"
#include "game/customers/customers_manager.h"
#include "game/player/on_trigger_events.h"
#include "game/player/player_manager.h"

namespace autoplay {
namespace {

using Way = FloorPlan::Way;

constexpr float BodyRadius = 0.28f;
constexpr float LoftHeight = 2.4f;

/// Not where someone stands, nor where stepping starts a climb or the way home.
bool IsFreeToStand(Vec3 feet) {
    Collider* found[8];
    // The radius is 0.28 + 2 * 0.06 = 0.4 m, more than the body needs, because a walk may end a
    // little off the planned spot.
    const auto near =
        physics::OverlapSphere(feet + axis::Up, BodyRadius + 2 * Slack, found, {Layer::Character, Layer::Zone});
    return std::ranges::none_of(near, [](const Collider* other) {
        return other->Owner().GetLayer() == Layer::Character || other->Owner().Get<OnTriggerEvents>();
    });
}

/// The start does not count, since the player may be touching someone already.
bool RunsIntoSomeone(const Way& way) {
    constexpr float Step = 0.12f;
    Collider* found[1];
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float length = glm::distance(way[i - 1], way[i]);
        // A stretch of 0.3 m is tested at 0.12 and 0.24 m. The step is shorter than the body's
        // radius, so neighbouring spheres overlap.
        for (float along = Step; along < length; along += Step) {
            const Vec3 waist = Lerp(way[i - 1], way[i], along / length) + axis::Up;
            if (!physics::OverlapSphere(waist, BodyRadius, found, {Layer::Character}).empty()) return true;
        }
    }
    return false;
}

float LengthOf(const Way& way) {
    // An empty way must lose against any real one, while a single corner is a walk of no length.
    float length = way.empty() ? Infinity : 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    return length;
}

}  // namespace

Vec3 Feet() { return PlayerManager::instance->Owner().Position(); }

// With room for a crouch, which sinks the body into the floor.
bool IsAtLoftHeight(Vec3 point) { return point.y > LoftHeight - 1; }

Vec3 Flat(Vec3 point) { return {point.x, IsAtLoftHeight(Feet()) ? LoftHeight : 0, point.z}; }

// The building never changes, so the meshes are kept from day to day.
const NavMesh& FloorPlan::Mesh() {
    // This refers to the member itself, so the build step below fills the slot of the floor the
    // player is on.
    Ref<NavMesh>& mesh = IsAtLoftHeight(Feet()) ? loft : groundFloor;
    if (mesh) return *mesh;
    const auto build = [&](Object& object) {
        object.KeepAcrossScenes();
        mesh = object.Add<NavMesh>();
        mesh->Area = {Flat({-6, 0, -6}), Flat({13, 0, 10})};
        mesh->CellSize = 0.05f;
        mesh->Clearance = BodyRadius + Slack;
    };
    Instantiate(build, "Floor plan");
    return *mesh;
}

// The shortest chain of clear stretches, with stops on a ring round each customer.
Way FloorPlan::WayRoundPeople(Vec3 from, Vec3 to) {
    const Way direct = Mesh().FindPath(from, to);
    // An empty way runs into nobody and is returned here, so direct has corners to read further
    // down.
    if (!RunsIntoSomeone(direct)) return direct;

    const Vec3 goal = direct.back();
    std::vector<Vec3> stops{goal};
    for (const Customer* customer : CustomersManager::instance->List_CurrentCustomersSpawned) {
        for (float angle = 0; angle < 360; angle += 45) {
            const auto stop = Mesh().Nearest(customer->Owner().Position() + Euler(0, angle, 0) * axis::Forward * 0.75f);
            if (stop && IsFreeToStand(*stop)) stops.push_back(*stop);
        }
    }
    // Ways are sorted by length, so the first one taken out that ends at the goal is the shortest
    // chain.
    std::multimap<float, Way> open{{0.0f, {direct.front()}}};
    while (!open.empty()) {
        const Way way = std::move(open.extract(open.begin()).mapped());
        if (way.back() == goal) return way;
        // A stop is struck off when first reached, and longer ways to it are dropped. The start
        // was never a stop, hence the size check.
        if (way.size() > 1 && std::erase(stops, way.back()) == 0) continue;
        for (const Vec3 stop : stops) {
            Way longer = Mesh().FindPath(way.back(), stop);
            if (longer.empty() || RunsIntoSomeone(longer)) continue;
            // The exact stop replaces the path's own last corner, since the goal test and the
            // erase compare for equality.
            longer.back() = stop;
            longer.insert(longer.begin(), way.begin(), way.end());
            open.emplace(LengthOf(longer), longer);
        }
    }
    return direct;
}

float FloorPlan::Effort(Vec3 from, Vec3 to) {
    // A clear walk of 9 m beats one of 4 m through a customer, which counts as 10.
    constexpr float Detour = 6;
    const Way way = Mesh().FindPath(from, to);
    return LengthOf(way) + (RunsIntoSomeone(way) ? Detour : 0);
}

std::vector<Vec3> FloorPlan::PlacesAround(Vec3 point) {
    std::vector<Vec3> places;
    for (const float radius : {0.4f, 0.7f, 1.0f, 1.3f}) {
        for (float angle = 0; angle < 360; angle += 22.5f) {
            const auto place = Mesh().Nearest(Flat(point) + Euler(0, angle, 0) * axis::Forward * radius);
            // Several directions can snap to the same spot on the mesh. The place is read only
            // after it is known to exist.
            const auto isNear = [&](Vec3 other) { return glm::distance(other, *place) < 0.1f; };
            if (place && std::ranges::none_of(places, isNear) && IsFreeToStand(*place)) places.push_back(*place);
        }
    }
    return places;
}

}  // namespace autoplay
