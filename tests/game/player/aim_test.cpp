#include <fmt/ranges.h>

#include "autoplay/floor_plan.h"
#include "engine/physics/physics.h"
#include "game/core/pool_manager.h"
#include "game/kitchen/soda.h"
#include "game/management/dirt.h"
#include "game/orders/orders_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/simple_interact_manager.h"
#include "support/restaurant_test.h"

namespace game {
namespace {

constexpr float StandingEye = 1.62f;
constexpr float CrouchingEye = 0.82f;

const SimpleInteractManager& Crosshair() { return *SimpleInteractManager::instance; }

/// The mark of a place: where the bottom of what it takes comes to stand, which its ghost and its ring show.
Vec3 MarkOf(const Base_DropOff& dropOff) {
    const Object& pose = dropOff.CurrentHologram ? *dropOff.CurrentHologram->Parent() : dropOff.Owner();
    return pose.Position() + axis::Up * 0.002f;
}

float ReachAlong(Vec3 forward) {
    return Lerp(Crosshair().RaycastMaxDistanceWhenLookingDown, Crosshair().DefaultRaycastMaxDistance,
                AngleBetween(forward, axis::Down) / 90);
}

/// None: out of sight, or so near the end of the ray that either of the others might hold.
enum class Sight { None, InReach, OutOfReach };

/// Whether a person's eye there could put the crosshair on the point, where the look can turn that far down and nothing
/// solid stands in between, and whether the ray reaches it.
Sight SightOf(Vec3 eye, Vec3 point) {
    const Vec3 forward = glm::normalize(point - eye);
    if (AngleBetween(forward, axis::Down) < 90 - MouseLook::instance->maxLookAngleDown) return Sight::None;
    const float distance = glm::distance(eye, point);
    if (physics::Raycast({eye, forward}, distance - 0.01f, {Layer::Default}, Triggers::Ignore)) return Sight::None;
    const float reach = ReachAlong(forward) - 0.2f;
    if (distance > reach + 0.02f) return Sight::OutOfReach;
    return distance < reach - 0.02f ? Sight::InReach : Sight::None;
}

/// The restaurant on the third day, with a tray out and every dirty spot showing, so that every place is there.
class Aim : public RestaurantTest {
protected:
    void SetUp() override {
        SaveDay(3);
        Open();
        const Object& zone = *OrdersManager::instance->ParentServeZone;
        PoolManager::instance->SpawnFromPool(Name(ItemType::FoodTray), zone.Position(), zone.Rotation())
            ->SetParent(OrdersManager::instance->ParentServeZone.Get());
        for (DirtySpot* spot : engine::scene::FindAll<DirtySpot>(Inactive::Skip)) spot->SetDirtySpotIsActive(true);
        Frames();
    }

    /// A fresh one of that kind, or else the restaurant's own, in the hand.
    static Base_Grab& Hold(ItemType kind) {
        if (kind == ItemType::DeliveryPackage) return HoldPackage(ItemType::Cup);
        PoolManager& pools = *PoolManager::instance;
        Base_Grab* item = nullptr;
        if (pools.HasPool(Name(kind))) {
            item = &pools.SpawnFromPool(Name(kind))->Require<Base_Grab>();
        } else {
            for (Base_Grab* each : engine::scene::FindAll<Base_Grab>(Inactive::Skip)) {
                if (each->ItemType == kind) item = each;
            }
        }
        if (!item) throw std::runtime_error("nothing to hold of the kind " + Name(kind));
        item->OnGrab();
        return *item;
    }

    /// Puts a pooled item away, and the restaurant's own back where it was.
    static void Release(Base_Grab& item, Vec3 position, const Quat& rotation) {
        if (PoolManager::instance->HasPool(item.GetPoolTagName())) {
            GrabDropManager::instance->DropInContainer();
            PoolManager::instance->ReparentToPools(item.GetPoolTagName(), item.Owner());
        } else {
            GrabDropManager::instance->DropOnSurface(position, rotation);
        }
    }
};

TEST_F(Aim, TheCrosshairOnAPlacesMarkSelectsThatPlaceFromEverywhereItCanBeSeen) {
    autoplay::FloorPlan floor;
    int looks = 0, looksOutOfReach = 0;
    std::vector<std::string> misses;
    for (const Base_DropOff* dropOff : engine::scene::FindAll<Base_DropOff>(Inactive::Skip)) {
        if (dropOff->List_AcceptedItems.empty() || !dropOff->TriggerCollider) continue;
        Base_Grab& held = Hold(dropOff->List_AcceptedItems.front());
        const Vec3 wasAt = held.Owner().Position();
        const Quat wasTurned = held.Owner().Rotation();
        Frames();
        EXPECT_TRUE(dropOff->TriggerCollider->Enabled()) << dropOff->Owner().Path();
        const Vec3 mark = MarkOf(*dropOff);
        for (const float height : {StandingEye, CrouchingEye}) {
            for (const Vec3 feet : floor.PlacesAround(mark)) {
                const Vec3 eye = feet + axis::Up * height;
                const Sight sight = SightOf(eye, mark);
                if (sight == Sight::None) continue;
                const Vec3 forward = glm::normalize(mark - eye);
                const auto hit = Crosshair().Cast({eye - forward * 0.2f, forward}, ReachAlong(forward));
                const Object* got = hit ? &hit->Collider->Owner() : nullptr;
                // A mark out of reach may give nothing, but never another place.
                const bool isRight =
                    got == &dropOff->Owner() || (sight == Sight::OutOfReach && !(got && got->Get<Base_DropOff>()));
                ++(sight == Sight::InReach ? looks : looksOutOfReach);
                if (isRight) continue;
                misses.push_back(fmt::format("{} from ({:.2f}, {:.2f}, {:.2f}){} gives {}", dropOff->Owner().Path(),
                                             eye.x, eye.y, eye.z, sight == Sight::InReach ? "" : " out of reach",
                                             got ? got->Path() : "nothing"));
            }
        }
        Release(held, wasAt, wasTurned);
        Frames();
    }
    EXPECT_GT(looks, 1000);
    EXPECT_GT(looksOutOfReach, 100);
    EXPECT_EQ(fmt::format("{}", fmt::join(misses, "\n")), "")
        << misses.size() << " wrong of " << looks << " looks in reach and " << looksOutOfReach << " out of it";
}

TEST_F(Aim, ACupPutOnTheIceRingFromBesideTheRowGetsIce) {
    Object& ice = Find("Station_soda/Nozzle_Ice");
    auto& slot = ice.Find("Slot").Require<SodaDispenser_Cup_DropOff>();
    body.Use(Bin(ItemType::Cup));
    auto* cup = Held<Cup>();
    ASSERT_TRUE(cup);
    // Standing beside the cola nozzle, the crosshair on the ice ring crosses the cola cup's reach first.
    body.WalkTo({-1.53f, 0, -0.35f});
    body.LookAt(MarkOf(slot));
    EXPECT_EQ(Crosshair().CurrentRaycastedInteractiveItem.Get(), &slot);
    hands.Use();
    EXPECT_EQ(cup->CurrentDropOffThisItemIsIn.Get(), &slot);
    body.Use(ice.Find("Button").Require<Base_InteractiveItem>());
    EXPECT_TRUE(hands.WaitAtMost(5, [&] { return cup->GetIsFull_IceCubes(); }));
}

}  // namespace
}  // namespace game
