/*
 * Builds small scenes of boxes, capsules and bodies and checks ray and overlap queries,
 * simulation, callbacks and the character mover against distances worked out by hand. The
 * fixture's helpers place each kind of thing with its usual layer and shape, and Sensor writes the
 * callbacks it gets into a string. Bodies need Frames or Advance to move, whereas a CharacterMover
 * is moved directly by Walk, with no engine time passing. Sizes are chosen so that a pass and a
 * failure lie only millimetres or centimetres apart, so changing one number usually means working
 * out the others again.
 */
#include "engine/physics/physics.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Vec3 Slice{0.12f, 0.005f, 0.12f};
constexpr Vec3 Patty{0.13f, 0.03f, 0.13f};
constexpr Vec3 Cup{0.1f, 0.14f, 0.1f};
constexpr Vec3 Broom{0.3f, 1.3f, 0.06f};

// Keeps callbacks in the order they came: "+" for entering a trigger, "-" for leaving it and "!"
// for a collision, each followed by the other object's name.
struct Sensor : Component {
    std::string Heard;
    int Stays = 0;
    float ArrivalSpeed = 0;
    std::function<void(Collider&)> OnEnter;

    void OnTriggerEnter(Collider& other) override {
        // Written before OnEnter runs, because that function may destroy this sensor's own object.
        Heard += "+" + other.Owner().Name;
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Heard += "-" + other.Owner().Name; }
    void OnCollisionEnter(Collider& other) override {
        Heard += "!" + other.Owner().Name;
        // Read during the callback, so the test can tell whether the speed from before the impact
        // is still there. A collider without a body has no speed to give.
        if (other.Body()) ArrivalSpeed = glm::length(other.Body()->Velocity());
    }
};

class Physics : public EngineTest {
protected:
    static Object& Place(std::string name, Vec3 at, Layer layer, const Template& build) {
        return Instantiate(
            [&](Object& object) {
                // Layer and position come first, so the components that build adds find the object
                // already in its place.
                object.SetLayer(layer);
                object.SetPosition(at);
                build(object);
            },
            std::move(name));
    }

    static Object& Box(Vec3 at, Vec3 size, Layer layer = Layer::Default) {
        // On these two layers boxes are triggers; on the others they are solid.
        const bool isTrigger = layer == Layer::Zone || layer == Layer::Interactive;
        return Place("box", at, layer, [&](Object& box) { box.Add<BoxCollider>(Vec3(), size, isTrigger); });
    }

    // Its top lies at y = 0, so a thing at rest on it has a height of 0.
    static Object& Floor() { return Box({0, -0.05f, 0}, {40, 0.1f, 40}); }

    /// Its origin is under it, as with the game's items.
    static RigidBody& Item(Vec3 at, Vec3 size, std::string name = "item") {
        const auto build = [&](Object& item) {
            item.Add<BoxCollider>(Vec3(0, size.y / 2, 0), size);
            item.Add<RigidBody>();
        };
        return Place(std::move(name), at, Layer::Item, build).Require<RigidBody>();
    }

    static Object& Person(Vec3 at) {
        return Place("person", at, Layer::Character, [](Object& person) {
            // The centre is at half the height, which puts the origin at the feet; the walker
            // below is made the same way.
            person.Add<CapsuleCollider>(Vec3(0, 0.85f, 0), 0.25f, 1.7f);
            person.Add<RigidBody>().SetKinematic(true);
        });
    }

    static CharacterMover& Walker(Vec3 at = {}) {
        const auto build = [](Object& body) { body.Add<CharacterMover>(Vec3(0, 0.9f, 0), 0.28f, 1.8f); };
        return Place("walker", at, Layer::Player, build).Require<CharacterMover>();
    }

    /// Moves as the player does: along, then down. Returns where it ends.
    static Vec3 Walk(CharacterMover& walker, Vec3 velocity, float seconds, float frame = 1.0f / 60) {
        // The number of frames is rounded, since adding up fractions of a second could give one
        // too many or too few.
        for (long i = std::lround(seconds / frame); i > 0; --i) {
            walker.Move(velocity * frame);
            walker.Move(axis::Down * 2.0f * frame);
        }
        return walker.Owner().Position();
    }

    bool ComesToRest(const RigidBody& body, float seconds) {
        // A new body has no velocity until it has been simulated, so without these frames it would
        // count as resting at once.
        Frames(3);
        return AdvanceUntil([&] { return body.Velocity() == Vec3(); }, seconds);
    }
};

TEST_F(Physics, RayFindsTheFirstColliderThatItStartsOutside) {
    // The ray runs from the origin along +Z and starts inside this box, which must therefore never
    // be reported.
    Box({}, Vec3(1));
    Box({0, 0, 1}, Vec3(0.2f), Layer::Zone);
    Box({0, 0, 2}, Vec3(0.2f), Layer::Interactive);
    Box({0, 0, 4}, Vec3(1)).SetRotation(Euler(0, 30, 0));
    Person({0, -1, 3});

    const auto distance = [](auto... arguments) { return physics::Raycast({}, arguments...).value().Distance; };
    // The default layers pass over the zone at 0.9 and give the near face of the interactive box,
    // 2 - 0.1.
    EXPECT_NEAR(distance(9.0f), 1.9f, 1e-5f);
    EXPECT_NEAR(distance(9.0f, LayerMask{Layer::Zone}), 0.9f, 1e-5f);
    // With triggers ignored the person is next, at 3 less the capsule's radius of 0.25.
    EXPECT_NEAR(distance(Infinity, DefaultRayLayers, Triggers::Ignore), 2.75f, 1e-5f);
    EXPECT_FALSE(physics::Raycast({}, 1.89f));
    // The box is turned by 30 degrees, so its face leans away from the ray by as much.
    EXPECT_NEAR(AngleBetween(physics::Raycast({}, 9, {Layer::Default}).value().Normal, -axis::Forward), 30, 0.01f);
    // Looks down on the person's head: feet at -1 plus a height of 1.7.
    EXPECT_NEAR(physics::Raycast({{0, 2, 3}, axis::Down}, 9).value().Point.y, 0.7f, 1e-5f);
}

TEST_F(Physics, QueriesSeeChangesAtOnceWhileTimeIsStopped) {
    time::SetScale(0);
    Object& tray = Object::Create("tray");
    Object& box = Box({0, 0, 2}, Vec3(1));
    box.SetParent(&tray);
    tray.SetPosition({0, 0, 1});
    box.SetLocalScale(2);
    // The tray takes the box from z = 2 to 3, and scaling makes its half depth 1, so the face is
    // at 2. No frame has run to bring the query up to date.
    EXPECT_NEAR(physics::Raycast({}, 9).value().Distance, 2, 1e-5f);
    box.Require<Collider>().SetEnabled(false);
    EXPECT_FALSE(physics::Raycast({}, 9));
}

TEST_F(Physics, OverlapsGoByShapesAndNotByTheirBounds) {
    Box({}, Vec3(1)).SetRotation(Euler(0, 45, 0));
    Collider* found[2];
    const LayerMask all = DefaultRayLayers;
    // Along the diagonal the point lies 0.849 from the centre and the turned face 0.5, a gap of
    // 0.349. The box's bounds reach out to 0.707 on both axes and would have counted as a hit.
    EXPECT_EQ(physics::OverlapSphere({0.6f, 0, 0.6f}, 0.34f, found, all).size(), 0u);
    EXPECT_EQ(physics::OverlapSphere({0.6f, 0, 0.6f}, 0.36f, found, all).size(), 1u);
    // These are half extents: the corner reaches 0.24 * 1.414 = 0.339 towards the face and falls
    // short, while 0.26 gives 0.368 and touches.
    EXPECT_EQ(physics::OverlapBox({0.6f, 0, 0.6f}, Vec3(0.24f), NoRotation, found, all).size(), 0u);
    EXPECT_EQ(physics::OverlapBox({0.6f, 0, 0.6f}, Vec3(0.26f), NoRotation, found, all).size(), 1u);
    for (int i = 0; i < 3; ++i) Box({}, Vec3(1));
    // Four boxes overlap here, but the result is limited to the two places in the array.
    EXPECT_EQ(physics::OverlapSphere({}, 0.1f, found, all).size(), 2u);
}

TEST_F(Physics, ThingsPutDownStayWhereTheyArePut) {
    Floor();
    for (const Vec3 size : {Slice, Patty, Cup, Broom}) {
        // Placed with its underside exactly on the floor, so any settling, tipping or creeping
        // shows up as distance.
        RigidBody& item = Item({1, 0, 1}, size);
        EXPECT_TRUE(ComesToRest(item, 0.6f)) << size.y;
        EXPECT_LT(glm::distance(item.Owner().Position(), Vec3(1, 0, 1)), 0.001f) << size.y;
        // Frees the spot for the next size.
        item.Owner().Destroy();
    }
}

TEST_F(Physics, ThrownThingsStayInAThinWalledRoomAndComeToRest) {
    for (int i = 0; i < 6; ++i) {
        Vec3 at{}, size(4.04f);
        // i / 2 picks the axis and i % 2 the side. Walls 0.02 thick around 2.01 have their inner
        // faces at exactly 2, and their width of 4.04 closes the corners.
        at[i / 2] = i % 2 ? 2.01f : -2.01f;
        size[i / 2] = 0.02f;
        Box(at, size);
    }
    // The fixed seed makes every run throw the same way.
    Generator dice(5);
    // Braces evaluate their parts from left to right, which fixes the draw that each axis gets.
    const auto any = [&] { return Vec3{dice.Float(-1, 1), dice.Float(-1, 1), dice.Float(-1, 1)}; };
    for (int i = 0; i < 60; ++i) {
        RigidBody& item = Item({}, std::array{Slice, Patty, Cup, Broom}[i % 4]);
        item.Owner().SetRotation(Euler(any() * 180.0f));
        // The last twenty go at 40 m/s, which covers about 0.67 m in a sixtieth of a second, over
        // thirty times the thickness of a wall.
        item.AddVelocity(glm::normalize(any()) * (i < 40 ? 11.0f : 40.0f));
        EXPECT_TRUE(ComesToRest(item, 5)) << i;
        const Bounds bounds = item.Owner().Require<Collider>().WorldBounds();
        // Uses the bounds because a thrown item may come to rest on any side; its lowest point has
        // to be on the floor's inner face.
        EXPECT_NEAR(bounds.Min.y, -2, 0.004f) << i;
        item.Owner().Destroy();
    }
}

TEST_F(Physics, ABodyMovesEvenlyBetweenSteps) {
    RigidBody& item = Item({}, Patty);
    item.UsesGravity = false;
    item.SetVelocity({3, 0, 0});
    Frames(4);
    for (int i = 0; i < 12; ++i) {
        const float before = item.Owner().Position().x;
        Frames();
        // 3 m/s over a sixtieth of a second is 0.05 m, and each frame has to show that much,
        // whether or not a physics step fell into it.
        EXPECT_NEAR(item.Owner().Position().x - before, 0.05f, 0.001f);
    }
}

TEST_F(Physics, BodiesThatCannotTurnAreStoppedUnturnedByWallsFloorsAndEachOther) {
    constexpr float Radius = 0.3f, WallFace = 1.9f;
    // Starts them off turned, so both added rotation and a reset to none would be noticed.
    const Quat turned = Euler(0, 30, 0);
    Floor();
    Box({0, 1, WallFace + 0.1f}, {6, 2, 0.2f});
    struct Case {
        const char* What;
        Vec3 At, Velocity;
        bool UsesGravity;
    };
    // The last two approach each other 0.2 apart in x, less than their two radii, so they meet off
    // centre, where a contact would tend to turn them.
    const Case cases[] = {
        {"floats into the wall", {-2, 0.5f, 0}, {0, 0, 3}, false},
        {"falls on the floor sliding", {0, 0.4f, 1}, {1.5f, 0, 0}, true},
        {"meets another", {2.2f, 0.5f, 0}, {0, 0, 2}, false},
        {"is met by it", {2, 0.5f, 1.4f}, {0, 0, -2}, false},
    };
    // Upright capsules, as a walker is.
    std::vector<Ref<Object>> bodies;
    for (const Case& each : cases) {
        Object& body = Place(each.What, each.At, Layer::Player, [&](Object& capsule) {
            capsule.Add<CapsuleCollider>(Vec3(0, 0.9f, 0), Radius, 1.8f);
            auto& rigid = capsule.Add<RigidBody>();
            rigid.UsesGravity = each.UsesGravity;
            rigid.FreezesRotation = true;
            rigid.SetVelocity(each.Velocity);
        });
        body.SetRotation(turned);
        bodies.emplace_back(body);
    }
    Advance(3);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Vec3 at = bodies[i]->Position();
        // The centre can come no nearer to the wall than the radius, 1.9 - 0.3 = 1.6, with 0.01 to
        // spare.
        EXPECT_LT(at.z, WallFace - Radius + 0.01f) << cases[i].What;
        // Only the falling one ends on the floor; the others must keep the height they float at.
        EXPECT_NEAR(at.y, cases[i].UsesGravity ? 0 : cases[i].At.y, 0.01f) << cases[i].What;
        EXPECT_LT(AngleBetween(bodies[i]->Forward(), turned * axis::Forward), 0.01f) << cases[i].What;
    }
}

TEST_F(Physics, BodiesThatCannotTurnKeepAValidPoseAgainstBodiesOfAnyWeight) {
    constexpr Vec3 Size{0.6f, 1, 0.6f};
    struct Case {
        const char* What;
        float Mass;
        bool IsBox;
    };
    // Nothing weightless can turn, whatever its shape, for it is given no inertia.
    const Case cases[] = {{"a weightless box", 0, true}, {"a weightless capsule", 0, false}, {"a box", 1, true}};
    std::vector<std::pair<Ref<Object>, Ref<Object>>> meetings;
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case& each = cases[i];
        // The pairs stand 2 m apart, so each meeting goes undisturbed by its neighbours. Walker
        // and obstacle start with a gap of 0.4 between their surfaces, which 2 m/s closes in 0.2
        // s.
        Object& walker = Place("walker", {2.0f * i, 0.5f, 0}, Layer::Player, [](Object& capsule) {
            capsule.Add<CapsuleCollider>(Vec3(0, 0.9f, 0), 0.3f, 1.8f);
            auto& rigid = capsule.Add<RigidBody>();
            rigid.UsesGravity = false;
            rigid.FreezesRotation = true;
            rigid.SetVelocity({0, 0, 2});
        });
        Object& other = Place(each.What, {2.0f * i, 0.5f, 1}, Layer::Default, [&](Object& body) {
            if (each.IsBox) {
                body.Add<BoxCollider>(Vec3(0, Size.y / 2, 0), Size);
            } else {
                body.Add<CapsuleCollider>(Vec3(0, Size.y / 2, 0), Size.x / 2, Size.y);
            }
            auto& rigid = body.Add<RigidBody>();
            rigid.Mass = each.Mass;
            rigid.UsesGravity = false;
        });
        meetings.emplace_back(walker, other);
    }
    const auto isValid = [](const Object& body) {
        const Vec3 at = body.Position();
        const Quat turn = body.Rotation();
        // One NaN or infinity among the parts makes the whole sum not finite, so a single test
        // covers them all.
        return std::isfinite(at.x + at.y + at.z) && std::isfinite(turn.w + turn.x + turn.y + turn.z);
    };
    Advance(2);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto& [walker, other] = meetings[i];
        EXPECT_TRUE(isValid(*walker) && isValid(*other)) << cases[i].What;
        EXPECT_LT(AngleBetween(walker->Forward(), axis::Forward), 0.01f) << cases[i].What;
        // The walker's centre has to stay on its own side of the obstacle's near face, even if it
        // pushes the obstacle along.
        EXPECT_LT(walker->Position().z, other->Position().z - Size.z / 2) << cases[i].What;
    }
}

TEST_F(Physics, ASleepingBodyFollowsCodeAndFallsWhenItsSupportGoes) {
    Floor();
    RigidBody& cup = Item({}, Cup);
    RigidBody& patty = Item({0, Cup.y, 0}, Patty);
    // The patty must be at rest on the cup first, or the test would not show that a resting body
    // wakes.
    ASSERT_TRUE(ComesToRest(patty, 1));
    cup.Owner().SetPosition({2, 1, 0});
    // Kinematic, so the cup stays in the air where it was put and can be compared exactly.
    cup.SetKinematic(true);
    Advance(1);
    EXPECT_NEAR(patty.Owner().Position().y, 0, 0.002f);
    EXPECT_EQ(cup.Owner().Position(), Vec3(2, 1, 0));

    patty.Owner().SetParent(&cup.Owner());
    patty.Owner().SetLocalPosition({0, 0.3f, 0});
    ASSERT_TRUE(ComesToRest(patty, 2));
    // From 1.3 the patty drops onto the cup's top at 1.14: being a child of the cup doesn't stop
    // it from falling.
    EXPECT_LT(glm::distance(patty.Owner().Position(), Vec3(2, 1 + Cup.y, 0)), 0.01f);
}

TEST_F(Physics, APersonLearnsHowFastAThingArrivedAndThePlayerIsMissed) {
    // Stands right in the item's path, which has to pass through the player to reach the person.
    Walker({0, 0, 1});
    auto& sensor = Person({0, 0, 2}).Add<Sensor>();
    RigidBody& item = Item({0, 1.2f, 0}, Patty);
    item.UsesGravity = false;
    item.SetVelocity({0, 0, 5});
    Advance(1);
    EXPECT_EQ(sensor.Heard, "!item");
    // Without gravity the item keeps its 5 m/s up to the impact, and the callback must still see
    // it although the impact then takes it away.
    EXPECT_NEAR(sensor.ArrivalSpeed, 5, 0.1f);
    EXPECT_LT(item.Velocity().z, 0.5f);
}

TEST_F(Physics, TriggersNoticeMoversAndEvenFastBodiesOnce) {
    auto& sensor = Box({0, 1, 1}, {1, 1, 0.01f}, Layer::Zone).Add<Sensor>();
    // A second trigger in the same place, which must not show up in what the sensor hears.
    Box({0, 1, 1}, Vec3(0.1f), Layer::Interactive);
    // Fast and small against a zone 0.01 thick: at 10 m/s it crosses from outside to outside in
    // about 5 ms, so testing for overlap at the end of steps could miss it.
    RigidBody& item = Item({0, 1, 0.07f}, Vec3(0.04f));
    auto& own = item.Owner().Add<Sensor>();
    item.SetVelocity({0, 0, 10});
    Advance(0.5f);
    // Emptied by the exchange, so the walker's part below starts from nothing.
    EXPECT_EQ(std::exchange(sensor.Heard, ""), "+item-item");
    EXPECT_TRUE(own.Heard.starts_with("+box"));

    Object& walker = Walker({0, 0, 1}).Owner();
    sensor.Stays = 0;
    Advance(1);
    walker.SetPosition({});
    Advance(0.1f);
    EXPECT_EQ(sensor.Heard, "+walker-walker");
    // The walker stands still in the zone for one second, which is some fifty physics steps.
    EXPECT_NEAR(sensor.Stays, 50, 1);
}

TEST_F(Physics, CallbacksComeInOrderAndMayRemoveAnything) {
    auto& sensor = Box({}, Vec3(3), Layer::Zone).Add<Sensor>();
    std::vector<Ref<Object>> items;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        // Spaced 0.2 apart, wider than a patty, so the items don't push one another.
        items.emplace_back(Item({0.2f * float(items.size()), 0, 0}, Patty, name).Owner());
    }
    std::string heard;
    sensor.OnEnter = [&](Collider& other) {
        heard += other.Owner().Name;
        // Entering "a" removes "b" before its turn, "c" switches itself off, and "d" destroys the
        // sensor, so "e" is not heard.
        if (heard == "a") items[1]->Destroy();
        if (heard == "ac") other.Owner().SetActive(false);
        if (heard == "acd") sensor.Owner().Destroy();
    };
    Advance(0.2f);
    EXPECT_EQ(heard, "acd");
}

TEST_F(Physics, MoverSlidesOverSeamsAndThroughItemsWithoutLosingSpeed) {
    for (float z = 0; z < 6; z += 0.5f) {
        Box({0, -0.05f, z}, {4, 0.1f, 0.5f});
        // The wall's face is at 0.5 - 0.22 = 0.28, the walker's radius, so it slides along the
        // wall and its seams from the first move.
        Box({0.5f, 0.45f, z}, {0.44f, 0.9f, 0.5f});
    }
    Item({0, 0, 2}, Vec3(0.4f));
    CharacterMover& walker = Walker();
    // The sideways part of the velocity is blocked throughout, yet 5 s at 1 m/s forward must give
    // the full 5 m, through the item at z = 2 as well.
    EXPECT_LT(glm::distance(Walk(walker, {1, 0, 1}, 5), Vec3(0, 0, 5)), 0.01f);
    EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(Physics, MoverClimbsStepsAndIsStoppedByAllElse) {
    struct Case {
        const char* What;
        std::vector<std::pair<Vec3, Vec3>> Boxes;
        float Height;
        bool Passes;
    };
    // The walker is 1.8 high and 0.56 wide. It climbs steps of 0.2 but not the bench's 0.27; the
    // beam leaves 1.75 and the gap 0.54. The door is 0.6 wide but centred on x = 0.1, so the
    // walker has to slip aside to pass.
    const Case cases[] = {
        {"stairs", {{{0, 0.1f, 6}, {2, 0.2f, 10}}, {{0, 0.2f, 6.3f}, {2, 0.4f, 10}}}, 0.4f, true},
        {"a bench", {{{0, 0.135f, 6}, {2, 0.27f, 10}}}, 0, false},
        {"a pane", {{{0, 1, 1}, {2, 2, 0.01f}}}, 0, false},
        {"a beam", {{{0, 2, 1.5f}, {2, 0.5f, 1}}}, 0, false},
        {"a narrow gap", {{{-0.77f, 1, 1.5f}, {1, 2, 1}}, {{0.77f, 1, 1.5f}, {1, 2, 1}}}, 0, false},
        {"a door", {{{-0.7f, 1, 1.5f}, {1, 2, 1}}, {{0.9f, 1, 1.5f}, {1, 2, 1}}}, 0, true},
    };
    for (const Case& each : cases) {
        // The long frame moves 0.24 m at a time, far more than the pane's 0.01.
        for (const float frame : {1.0f / 60, 0.1f}) {
            Build([] { Floor(); });
            for (const auto& [at, size] : each.Boxes) Box(at, size);
            const Vec3 end = Walk(Walker(), {0, 0, 2.4f}, 3, frame);
            EXPECT_EQ(end.z > 1, each.Passes) << each.What << " at " << frame << " s: " << end.z;
            EXPECT_NEAR(end.y, each.Height, 0.005f) << each.What;
        }
    }
}

TEST_F(Physics, APersonBlocksTheMoverButNeitherLiftsItNorPushesItThroughAWall) {
    Floor();
    Box({0, 1, -0.3f}, {4, 2, 0.02f});
    Object& person = Person({0, 0, 2});
    CharacterMover& walker = Walker();
    // The two radii, 0.28 and 0.25, keep the centres 0.53 apart.
    EXPECT_NEAR(Walk(walker, {0, 0, 2}, 2).z, 2 - 0.53f, 0.005f);
    // The person presses on until it overlaps the walker, whose back is to the wall, so there is
    // nowhere left to yield to.
    for (float z = 2; z > -0.25f; z -= 0.02f) {
        person.SetPosition({0, 0, z});
        const Vec3 at = Walk(walker, {}, 1.0f / 60);
        // Touching the wall's face at -0.29 puts the walker's centre at -0.01.
        ASSERT_GT(at.z, -0.02f);
        ASSERT_NEAR(at.y, 0, 0.001f);
    }
}

TEST_F(Physics, MoverRisesOutOfAThinFloorWhenItGrowsDownward) {
    Floor();
    CharacterMover& walker = Walker();
    walker.SetHeight(0.8f);
    // Crouched, the capsule's lower end is 1.2 - 0.4 = 0.8 above the origin, so the origin sinks
    // to -0.8 once the walker has come down onto the floor.
    walker.SetCenter({0, 1.2f, 0});
    EXPECT_NEAR(Walk(walker, {}, 1).y, -0.8f, 0.001f);
    walker.SetHeight(1.8f);
    walker.SetCenter({0, 0.9f, 0});
    // Standing up puts the feet 0.8 below the floor's top, right through its 0.1, and a single
    // frame has to bring them back up.
    EXPECT_NEAR(Walk(walker, {}, 1.0f / 60).y, 0, 0.001f);
}

}  // namespace
