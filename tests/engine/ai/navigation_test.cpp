/*
 * Checks path finding, walking and head turning in one small walled place built from box
 * colliders. The constructor builds the colliders and a NavMesh over them, and AddWalker puts
 * agents on that mesh. Tests give the agents goals, let time pass and look at where they stand, so
 * paths, avoidance and waiting are judged together by their outcome.
 */
#include "engine/ai/head_look.h"
#include "engine/ai/nav_mesh.h"
#include "engine/ai/path_agent.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Two rooms either side of z = 0, joined by a door at x = 2 that only one fits through, and a shut pen at (-3, -3).
class Navigation : public EngineTest {
protected:
    Ref<NavMesh> floor;

    Navigation() {
        Build([this] {
            Object& place = Object::Create("Place");
            place.Add<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
            // The wall's two halves end at x = 1.5 and x = 2.5, which leaves a door one metre
            // wide; the box above it starts at a height of 2.
            place.Add<BoxCollider>(Vec3(-1.75f, 1.5f, 0), Vec3(6.5f, 3, 0.4f));
            place.Add<BoxCollider>(Vec3(3.75f, 1.5f, 0), Vec3(2.5f, 3, 0.4f));
            place.Add<BoxCollider>(Vec3(2, 2.5f, 0), Vec3(1, 1, 0.4f));
            // A trigger fills the doorway, so the paths below exist only if triggers don't count
            // as obstacles.
            place.Add<BoxCollider>(Vec3(2, 1, 0), Vec3(1, 2, 1), true);
            // A fence 0.8 high that runs from the wall to the edge of the area and so closes the
            // pen.
            place.Add<BoxCollider>(Vec3(-2, 0.4f, -2.5f), Vec3(0.1f, 0.8f, 5));
            floor = place.Add<NavMesh>();
            floor->Area = {{-5, 0, -5}, {5, 0, 5}};
        });
    }

    PathAgent& AddWalker(Vec3 position) {
        auto& agent = Object::Create("Walker").Add<PathAgent>();
        agent.Floor = floor;
        agent.Owner().SetPosition(position);
        agent.SetCanMove(true);
        return agent;
    }
};

TEST_F(Navigation, PathsGoThroughTheDoorAndNotOverFences) {
    const auto path = floor->FindPath({0, 0, 2}, {0, 0, -2});
    // Must hold before the loop, since size() - 2 is unsigned and would wrap for a shorter path.
    ASSERT_GT(path.size(), 2u);
    // Leaves out the two ends; a corner within 0.3 of the wall's middle must lie near x = 2, in
    // the door.
    for (const Vec3 corner : std::span(path).subspan(1, path.size() - 2)) {
        EXPECT_TRUE(std::abs(corner.z) > 0.3f || std::abs(corner.x - 2) < 0.3f) << corner.x << ", " << corner.z;
    }
    EXPECT_GT(std::ranges::max(path, {}, [](Vec3 corner) { return corner.x; }).x, 1.7f);
    EXPECT_TRUE(floor->FindPath({0, 0, 2}, {-3, 0, -3}).empty());
}

TEST_F(Navigation, AWalkerGoesRoundSomeoneStandingWithoutPushingThem) {
    auto& standing = AddWalker({0, 0, 3});
    auto& walker = AddWalker({-3, 0, 3});
    ASSERT_TRUE(walker.WalkTo({3, 0, 3}));
    float closest = Infinity;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            // The condition doubles as a probe: it notes the smallest distance between the two
            // before it says whether the walk is over.
            closest = std::min(closest, glm::distance(walker.Owner().Position(), standing.Owner().Position()));
            return walker.DistanceLeft() < walker.ArrivalDistance;
        },
        8));
    EXPECT_GT(closest, 0.55f);
    // Compared exactly, as even a slight push would move the one who stands.
    EXPECT_EQ(standing.Owner().Position(), Vec3(0, 0, 3));
    EXPECT_GT(walker.Owner().Forward().x, 0.9f);
}

TEST_F(Navigation, TheSecondToOnePlaceWaitsUntilItIsFree) {
    auto& first = AddWalker({-2, 0, 3});
    // Starts 2.3 from the goal against the other's 2, so who comes first is not left to chance.
    auto& second = AddWalker({2.3f, 0, 3});
    first.WalkTo({0, 0, 3});
    second.WalkTo({0, 0, 3});
    Advance(5);
    EXPECT_LT(first.DistanceLeft(), 0.1f);
    EXPECT_GT(second.DistanceLeft(), 1);
    first.WalkTo({-3, 0, 3});
    EXPECT_TRUE(AdvanceUntil([&] { return second.DistanceLeft() < 0.1f; }, 3));
}

TEST_F(Navigation, TwoWhoMeetInANarrowDoorBothGetThrough) {
    auto& going = AddWalker({2, 0, 2});
    auto& coming = AddWalker({2, 0, -2});
    going.WalkTo({2, 0, -3});
    coming.WalkTo({2, 0, 3});
    EXPECT_TRUE(AdvanceUntil([&] { return going.DistanceLeft() + coming.DistanceLeft() < 0.3f; }, 20));
}

TEST_F(Navigation, AHeadFollowsWhatIsInFrontWithinItsLimits) {
    Object& body = Object::Create("Body");
    auto& look = body.Add<HeadLook>();
    look.Head = body.AddChild("Head");
    look.Target = Object::Create("Target");
    look.IsLooking = true;
    // The yaw towards (1, 0, 2) is atan(1 / 2), or 26.6 degrees. The second target lies at about
    // -87 and is held at -55. The last two give 0: one is behind, the other is at only 45 degrees
    // but almost 13 away.
    const std::pair<Vec3, float> cases[] = {{{1, 0, 2}, 26.6f}, {{-2, 0, 0.1f}, -55}, {{1, 0, -2}, 0}, {{9, 0, 9}, 0}};
    for (const auto& [place, yaw] : cases) {
        look.Target->SetPosition(place);
        Advance(2);
        EXPECT_NEAR(DeltaAngle(0, look.Head->LocalEulerAngles().y), yaw, 0.5f);
    }
}

}  // namespace
