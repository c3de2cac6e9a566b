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

constexpr int Calls = 4000;
constexpr int ExtraCups = 400;
/// How far the crosshair's cast follows the line of sight when its ray has met something on the way.
constexpr float SightBeyondReach = 2;

template <class Query>
double MedianMicroseconds(Query query) {
    std::vector<double> times;
    times.reserve(Calls);
    for (int i = 0; i < Calls; ++i) {
        const auto start = std::chrono::steady_clock::now();
        query();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(times, times.begin() + Calls / 2);
    return times[Calls / 2];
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
    const Object* hand = GrabDropManager::instance->GrabParent.Get();

    LookCosts costs;
    for (std::size_t turn = 0; turn < 2; ++turn) {
        if (turn == 1) ParkCups();
        costs.Look[turn] = MedianMicroseconds([&] { (void)graphics::FirstSeen(ray, length + SightBeyondReach, hand); });
        costs.Ray[turn] = MedianMicroseconds([&] { (void)physics::Raycast(ray, length, layers); });
    }
    return costs;
}

}  // namespace bench
