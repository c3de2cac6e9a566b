#include "bench/look.h"

#include <chrono>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/sight.h"
#include "game/core/enum_names.h"
#include "game/core/pool_manager.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/simple_interact_manager.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;

/// Each, after a tenth as many that are not counted.
constexpr int Calls = 4000;
constexpr int ExtraCups = 400;

template <class Query>
double Microseconds(Query query) {
    const auto start = std::chrono::steady_clock::now();
    query();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double>& times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

/// Cups in rows far below the floor, where no eye in the restaurant looks.
void ParkCups() {
    for (int i = 0; i < ExtraCups; ++i) {
        const Vec3 place{float(i % 20) * 0.5f - 5, -30, float(i / 20) * 0.5f - 5};
        PoolManager::instance->SpawnFromPool(Name(ItemType::Cup), place);
    }
}

}  // namespace

LookCosts TimeLooks() {
    const SimpleInteractManager& crosshair = *SimpleInteractManager::instance;
    const Object& eye = *crosshair.PlayerVirtualCam;
    const Ray ray{eye.Position() - eye.Forward() * 0.2f, eye.Forward()};
    const float length = crosshair.RaycastDistance;
    const LayerMask layers = GrabDropManager::instance->isGrabbing ? crosshair.LayerToDetectForDrop
                                                                   : crosshair.LayerMaskToDetectForInteraction;
    // The camera carries the hand and what it shows.
    const Object* hand = crosshair.PlayerVirtualCam.Get();

    LookCosts costs;
    for (std::size_t turn = 0; turn < 2; ++turn) {
        if (turn == 1) ParkCups();
        // Taking turns, so that whatever else the machine does weighs on both alike.
        std::vector<double> looks, rays;
        for (int i = -Calls / 10; i < Calls; ++i) {
            const double look = Microseconds(
                [&] { (void)graphics::FirstSeen(ray, length + SimpleInteractManager::SightBeyondReach, hand); });
            const double physical = Microseconds([&] { (void)physics::Raycast(ray, length, layers); });
            if (i < 0) continue;
            looks.push_back(look);
            rays.push_back(physical);
        }
        costs.Look[turn] = Median(looks);
        costs.Ray[turn] = Median(rays);
    }
    return costs;
}

}  // namespace bench
