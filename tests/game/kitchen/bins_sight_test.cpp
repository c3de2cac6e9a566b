#include <fmt/ranges.h>

#include "autoplay/floor_plan.h"
#include "engine/render/mesh_renderer.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/fryer.h"
#include "game/management/trash.h"
#include "game/player/mouse_look.h"
#include "game/player/simple_interact_manager.h"
#include "support/eye.h"
#include "support/restaurant_test.h"

namespace game {
namespace {

using autoplay::CrouchingEye;
using autoplay::StandingEye;
/// How far apart the points looked at lie.
constexpr float Step = 0.02f;

const SimpleInteractManager& Crosshair() { return *SimpleInteractManager::instance; }

Mat4 WorldToLocal(const Object& object) { return glm::inverse(object.LocalToWorld()); }

Bounds LocalBounds(const Object& frame, const Bounds& world) { return world.Transformed(WorldToLocal(frame)); }

/// What is drawn below the object, opaque and shown, in the frame of another.
Bounds DrawnBounds(Object& object, const Object& frame) {
    Bounds drawn;
    for (const MeshRenderer* part : object.GetAllBelow<MeshRenderer>(Inactive::Skip)) {
        if (part->Enabled() && part->Material && !part->Material->IsTransparent) {
            drawn.Enclose(LocalBounds(frame, part->WorldBounds()));
        }
    }
    return drawn;
}

/// A thing that a player sees as one target: a box, in the frame of what it stands on, within which every point that
/// the eye rests on is that target's.
struct Shown {
    Base_InteractiveItem* Target;
    const Object* Frame;
    Bounds Box;
};

/// Each bin with the stretch of the worktop or shelf that it stands on: the tub's width, out to halfway to the bin
/// beside it or to the end a few centimetres off, over the whole depth. What the worktop meets at its ends and back,
/// a neighbour's worktop or the wall, lies a few millimetres off.
std::vector<Shown> BinsWithTheirCounters() {
    constexpr float Off = 0.003f;
    const std::vector<ContainerItem*> bins = engine::scene::FindAll<ContainerItem>(Inactive::Skip);
    std::vector<Shown> shown;
    for (ContainerItem* bin : bins) {
        const Object& station = *bin->Owner().Parent();
        const Bounds tub = DrawnBounds(bin->Owner().Find("Tub"), station);
        // The largest solid that the tub stands on.
        Bounds under;
        float largest = 0;
        for (const Collider* solid : const_cast<Object&>(station).GetAllBelow<Collider>(Inactive::Skip)) {
            if (solid->IsTrigger() || solid->Owner().IsBelow(bin->Owner())) continue;
            const Bounds box = LocalBounds(station, solid->WorldBounds());
            const Vec3 middle = tub.Center();
            const bool holds = box.Min.x < middle.x && middle.x < box.Max.x && box.Min.z < middle.z &&
                               middle.z < box.Max.z && box.Max.y > tub.Min.y - 0.01f && box.Max.y < tub.Min.y + 0.06f;
            if (holds && box.Size().x * box.Size().z > largest) {
                under = box;
                largest = box.Size().x * box.Size().z;
            }
        }
        if (under.IsEmpty()) continue;
        float left = under.Min.x > tub.Min.x - 0.05f ? under.Min.x + Off : tub.Min.x;
        float right = under.Max.x < tub.Max.x + 0.05f ? under.Max.x - Off : tub.Max.x;
        for (ContainerItem* other : bins) {
            if (other == bin || other->Owner().Parent() != &station) continue;
            const Bounds beside = DrawnBounds(other->Owner().Find("Tub"), station);
            if (std::abs(beside.Min.y - tub.Min.y) > 0.01f || beside.Max.z < tub.Min.z || beside.Min.z > tub.Max.z)
                continue;
            if (beside.Max.x <= tub.Min.x && beside.Max.x > tub.Min.x - 0.1f) left = (beside.Max.x + tub.Min.x) / 2;
            if (beside.Min.x >= tub.Max.x && beside.Min.x < tub.Max.x + 0.1f) right = (beside.Min.x + tub.Max.x) / 2;
        }
        shown.push_back(
            {bin,
             &station,
             {{left, under.Max.y - 0.06f, under.Min.z + Off}, {right, tub.Max.y + 0.15f, under.Max.z - Off}}});
    }
    return shown;
}

/// Each trash can, its rim and whatever lies inside it.
std::vector<Shown> TrashCans() {
    std::vector<Shown> shown;
    for (TrashCan* can : engine::scene::FindAll<TrashCan>(Inactive::Skip)) {
        const Object& station = *can->Owner().Parent();
        Bounds box = DrawnBounds(station.Find("Can"), station);
        box.Max.y += 0.01f;
        shown.push_back({can, &station, box});
    }
    return shown;
}

/// What the crosshair's cast gives for a look, and what the look is, for a message.
struct Look {
    const Object* Got;
    std::string Seen;
};

/// The test's own eye, which looks past the camera and all that it carries.
Eye PlayersEye() { return Eye(Crosshair().PlayerVirtualCam.Get()); }

/// The look along the ray, where the eye rests on the thing within reach of the crosshair.
std::optional<Look> LookAt(const Shown& thing, const Ray& ray, float length, const Eye& eye) {
    const auto sight = eye.Meets(ray, length);
    if (!sight || sight->Distance > length - 0.02f) return std::nullopt;
    if (!thing.Box.Contains(WorldToLocal(*thing.Frame) * Vec4(sight->Point, 1))) return std::nullopt;
    const auto hit = Crosshair().Cast(ray, length);
    const Vec3 from = ray.Origin + ray.Direction * 0.2f;
    return Look{hit ? &hit->Collider->Owner() : nullptr,
                fmt::format("{} at ({:.3f}, {:.3f}, {:.3f}) from ({:.2f}, {:.2f}, {:.2f}), {:.1f} degrees down",
                            thing.Target->Owner().Path(), sight->Point.x, sight->Point.y, sight->Point.z, from.x,
                            from.y, from.z, 90 - AngleBetween(ray.Direction, axis::Down))};
}

/// Tallies looks, and keeps the first few wrong ones.
struct Tally {
    int Looks = 0, Wrong = 0;
    std::vector<std::string> First;

    /// A thing that the hand cannot use now gives no target at all, not the one beside it.
    void Add(const Shown& thing, const Look& look) {
        ++Looks;
        const bool isUsable = thing.Target->TriggerCollider->Enabled();
        if (isUsable ? look.Got == &thing.Target->Owner() : !(look.Got && look.Got->Tag == tags::Interactables)) return;
        if (++Wrong <= 12) First.push_back(look.Seen + " gives " + (look.Got ? look.Got->Path() : "nothing"));
    }
    std::string Wrongs() const { return fmt::format("{}", fmt::join(First, "\n")); }
    void Print(std::string_view what) const { fmt::print("{}: {} wrong of {} looks\n", what, Wrong, Looks); }
};

/// From every place round it, standing and crouched, the crosshair on points of the thing on a grid 2 cm apart.
void LookRound(const Shown& thing, autoplay::FloorPlan& floor, Tally& tally, const Eye& eye) {
    const Mat4 toWorld = thing.Frame->LocalToWorld();
    const Bounds& box = thing.Box;
    for (const float height : {StandingEye, CrouchingEye}) {
        for (const Vec3 feet : floor.PlacesAround(toWorld * Vec4(box.Center(), 1))) {
            const Vec3 from = feet + axis::Up * height;
            for (float x = box.Min.x + Step / 2; x < box.Max.x; x += Step) {
                for (float z = box.Min.z + Step / 2; z < box.Max.z; z += Step) {
                    const Vec3 forward = glm::normalize(Vec3(toWorld * Vec4(x, box.Min.y + 0.06f, z, 1)) - from);
                    if (AngleBetween(forward, axis::Down) < 90 - MouseLook::instance->maxLookAngleDown) continue;
                    const float length = Crosshair().ReachAlong(forward);
                    if (const auto look = LookAt(thing, {from - forward * 0.2f, forward}, length, eye)) {
                        tally.Add(thing, *look);
                    }
                }
            }
        }
    }
}

/// What a trash can takes, in the hand.
struct Hand {
    const char* Name;
    ItemType Kind;
    bool IsSpoilt;
};
constexpr Hand TrashedHands[] = {{"a fresh bun", ItemType::Buns, false},
                                 {"a burnt bun", ItemType::Buns, true},
                                 {"a filled basket", ItemType::FriesBasket, true},
                                 {"an empty fries box", ItemType::FriesBox, false}};

class BinsSight : public RestaurantTest {
protected:
    void SetUp() override {
        SaveDay(3);
        Open();
        Frames();
    }

    using RestaurantTest::Hold;
    Base_Grab& Hold(const Hand& hand) {
        Base_Grab& held = Hold(hand.Kind);
        if (auto* food = dynamic_cast<Base_Cooking*>(&held); food && hand.IsSpoilt) {
            food->SetCookingState(CookingState::isBurning);
        }
        if (auto* basket = dynamic_cast<FriesBasket*>(&held); basket && hand.IsSpoilt) {
            basket->SetBasketIsFilled(FriesBasket_FillType::Filled_With_Fries);
        }
        Frames(2);
        return held;
    }
};

// Where the eye rests on a bin, its tub and what is in it, its label, or the worktop round it out to halfway to the
// next, the crosshair gives that bin, never the one beside it or the trash can at the counter's end.
TEST_F(BinsSight, TheEyeOnABinOrTheWorktopRoundItGivesThatBin) {
    autoplay::FloorPlan floor;
    const std::vector<Shown> bins = BinsWithTheirCounters();
    EXPECT_EQ(bins.size(), 13u);
    for (const ItemType kind : {ItemType::None, ItemType::FriesBox}) {
        Base_Grab* held = kind == ItemType::None ? nullptr : &Hold(kind);
        Frames(2);
        Tally tally;
        const Eye eye = PlayersEye();
        for (const Shown& bin : bins) LookRound(bin, floor, tally, eye);
        tally.Print("holding " + Name(kind));
        EXPECT_GT(tally.Looks, 50000);
        EXPECT_EQ(tally.Wrongs(), "") << "holding " << Name(kind) << ": " << tally.Wrong << " wrong of " << tally.Looks;
        if (held) Release(*held);
        Frames();
    }
}

// Where the eye rests on a trash can's rim or inside it, the crosshair gives the can for anything it takes.
TEST_F(BinsSight, TheEyeOnATrashCansRimGivesTheCan) {
    autoplay::FloorPlan floor;
    const std::vector<Shown> cans = TrashCans();
    EXPECT_EQ(cans.size(), 2u);
    for (const Hand& hand : TrashedHands) {
        Base_Grab& held = Hold(hand);
        Tally tally;
        const Eye eye = PlayersEye();
        for (const Shown& can : cans) LookRound(can, floor, tally, eye);
        tally.Print(std::string("holding ") + hand.Name);
        EXPECT_GT(tally.Looks, 5000);
        EXPECT_EQ(tally.Wrongs(), "") << "holding " << hand.Name << ": " << tally.Wrong << " wrong of " << tally.Looks;
        Release(held);
        Frames();
    }
}

// Standing before the bun bin, 0.7 m from the trash can at the counter's end, and looking about 45 degrees down
// across the corner where the counter meets the can's rim: each look gives what the eye rests on, the bun bin up to
// the counter's edge and the can beyond it.
TEST_F(BinsSight, AcrossTheCornerOfTheBunBinsCounterAndTheCanEachLookGivesWhatItRestsOn) {
    const std::vector<Shown> bins = BinsWithTheirCounters(), cans = TrashCans();
    const auto bin = std::ranges::find(bins, Find("Bin_Buns").Get<ContainerItem>(), &Shown::Target);
    ASSERT_NE(bin, bins.end());
    const auto can = std::ranges::min_element(cans, {}, [&](const Shown& each) {
        return glm::distance(each.Target->Owner().Position(), bin->Target->Owner().Position());
    });
    const Vec3 middle = can->Target->Owner().Position();
    const Vec3 tub = bin->Frame->TransformPoint(bin->Box.Center());
    // 10 cm from the middle of the bun bin towards the can, and 0.7 m from the can.
    constexpr float FromTheCan = 0.7f;
    const float x = tub.x + (middle.x > tub.x ? 0.1f : -0.1f);
    const Vec3 eye{x, StandingEye, middle.z + std::sqrt(FromTheCan * FromTheCan - (middle.x - x) * (middle.x - x))};
    for (const Hand& hand : TrashedHands) {
        Base_Grab& held = Hold(hand);
        const Eye sees = PlayersEye();
        Tally atTheBin, atTheCan;
        for (float down = 40; down <= 52; down += 1) {
            for (float left = -10; left <= 45; left += 0.5f) {
                // Facing the back wall, the can is on the left.
                const float across = glm::radians(left), below = glm::radians(down);
                const Vec3 forward{std::sin(across) * std::cos(below), -std::sin(below),
                                   -std::cos(across) * std::cos(below)};
                const float length = Crosshair().ReachAlong(forward);
                const Ray ray{eye - forward * 0.2f, forward};
                if (const auto look = LookAt(*bin, ray, length, sees)) atTheBin.Add(*bin, *look);
                if (const auto look = LookAt(*can, ray, length, sees)) atTheCan.Add(*can, *look);
            }
        }
        atTheBin.Print(std::string("at the bun bin, holding ") + hand.Name);
        atTheCan.Print(std::string("at the can, holding ") + hand.Name);
        EXPECT_GT(atTheBin.Looks, 100);
        EXPECT_GT(atTheCan.Looks, 100);
        EXPECT_EQ(atTheBin.Wrongs(), "") << "holding " << hand.Name << ": " << atTheBin.Wrong << " wrong of "
                                         << atTheBin.Looks;
        EXPECT_EQ(atTheCan.Wrongs(), "") << "holding " << hand.Name << ": " << atTheCan.Wrong << " wrong of "
                                         << atTheCan.Looks;
        Release(held);
        Frames();
    }
}

}  // namespace
}  // namespace game
