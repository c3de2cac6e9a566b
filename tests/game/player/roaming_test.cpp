/*
 * Drives a character capsule through the restaurant model in random straight legs and stops after
 * each one. The capsule must then stand near floor level and overlap no solid, and a small box
 * thrown from there must come to rest without dropping through the floor. One walker and one box
 * serve the whole run, so a leg starts where the last one ended.
 */
#include "engine/physics/physics.h"
#include "engine/render/model.h"
#include "engine/scene/random.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Roaming = EngineTest;

TEST_F(Roaming, AWanderThroughTheRestaurantNeverEntersASolidAndLosesNothingThrown) {
    Ref<CharacterMover> walker;
    Ref<RigidBody> slice;
    Build([&] {
        Object& body = Object::Create("Walker");
        body.CopyPose(AddModel(Object::Create("Restaurant"), "restaurant").Find("StartSpawn"));
        body.SetLayer(Layer::Player);
        walker = body.Add<CharacterMover>(Vec3(0, 0.9f, 0), 0.28f, 1.8f);
        Object& item = Object::Create("Slice");
        item.SetLayer(Layer::Item);
        item.Add<BoxCollider>(Vec3(), Vec3(0.12f, 0.01f, 0.12f));
        slice = item.Add<RigidBody>();
    });

    Generator dice(3);
    host.FrameSeconds = 0.1f;
    for (int leg = 0; leg < 1000; ++leg) {
        const Vec3 heading = Euler(0, dice.Float(0, 360), 0) * axis::Forward;
        for (int frame = 0; frame < 60; ++frame) {
            walker->Move(heading * 0.04f);
            walker->Move(axis::Down * 0.035f);
        }
        const Vec3 feet = walker->Owner().Position();
        const std::string where = fmt::format("from {} {} {}", feet.x, feet.y, feet.z);
        ASSERT_NEAR(feet.y, 0, walker->StepHeight) << where;
        Collider* found[1];
        // Centres of the capsule's lowest ball, its middle and its topmost ball: 0.28 is the
        // radius, 0.9 half the height, and 1.52 is 1.8 - 0.28. The probe is 0.005 smaller than the
        // capsule, so merely touching a wall does not count.
        for (const float height : {0.28f, 0.9f, 1.52f}) {
            const Vec3 center = feet + axis::Up * height;
            EXPECT_TRUE(physics::OverlapSphere(center, 0.275f, found, {Layer::Default}, Triggers::Ignore).empty())
                << where;
        }

        slice->Owner().SetPosition(feet + axis::Up * 1.5f);
        slice->SetVelocity(Euler(dice.Float(-80, 80), dice.Float(0, 360), 0) * axis::Forward * 11.0f);
        EXPECT_TRUE(AdvanceUntil([&] { return slice->Velocity() == Vec3(); }, 6)) << where;
        EXPECT_GT(slice->Owner().Position().y, -0.25f) << where;
    }
}

}  // namespace
