/*
 * Drives the player with simulated keys, mouse and touches on a flat box far above the level, and
 * compares speed, view angles, eye height and step sounds with fixed numbers. Each test calls
 * Begin first, since it starts the day and puts the player on the deck. Measuring speed itself
 * runs half a second of game time, which the timings have to count in.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/player/walk_test.h"
#include "scenes/controls.h"

using namespace game;

namespace {

/// On an open deck high above the restaurant, facing +Z.
class Movement : public WalkTest {
protected:
    static constexpr float Deck = 50;

    void Begin(bool onPhone = false) {
        StartDay(onPhone);
        // The box is 0.1 thick and centred 0.05 below Deck, so its top lies at Deck, the height
        // from which EyeHeight measures.
        AddBox({0, Deck - 0.05f, 0}, {100, 0.1f, 100});
        GameManager::instance->TeleportPlayerToPositionAndRotation({0, Deck, 0}, NoRotation);
        Frames(3);
    }

    static Object& AddBox(Vec3 at, Vec3 size) {
        return Instantiate([&](Object& box) { box.Add<BoxCollider>(at, size); }, "Box");
    }

    /// Over the next half second.
    Vec3 Velocity() {
        const Vec3 from = Body().Position();
        Frames(30);
        return (Body().Position() - from) * 2.0f;
    }

    static scenes::Controls& Controls() { return *scene::FindAll<scenes::Controls>().at(0); }
    static Vec2 CenterOf(const Component* control) { return scenes::RectOf(*control).ScreenRect().Center(); }
    static float EyeHeight() { return Eyes().Position().y - Deck; }
    static float Pitch() { return DeltaAngle(0, Eyes().LocalEulerAngles().x); }
    static float Yaw() { return DeltaAngle(0, Body().LocalEulerAngles().y); }

    static int StepsHeard() {
        int steps = 0;
        for (const auto* clips : {&Legs().footstepsSoundsLeft_Concrete, &Legs().footstepsSoundsRight_Concrete}) {
            for (const AudioClip* clip : *clips) steps += audio::TimesPlayed(clip->Name);
        }
        return steps;
    }
};

TEST_F(Movement, KeysWalkAtOneSpeedInEveryDirectionButBackwards) {
    Begin();
    const float diagonal = 1.5f / std::sqrt(2.0f);
    // A diagonal splits 1.5 over two axes, about 1.06 each, so two keys are no faster than one.
    // Walking backwards scales that by 0.75, to about 0.8 each. The empty case shows that the
    // player stops once the keys are released.
    const std::pair<std::vector<Key>, Vec3> cases[] = {{{Key::W}, {0, 0, 1.5f}},
                                                       {{Key::A}, {-1.5f, 0, 0}},
                                                       {{Key::W, Key::D}, {diagonal, 0, diagonal}},
                                                       {{Key::S, Key::D}, Vec3(diagonal, 0, -diagonal) * 0.75f},
                                                       {{}, {}}};
    for (const auto& [keys, expected] : cases) {
        for (const Key key : keys) host.Press(key);
        EXPECT_LT(glm::distance(Velocity(), expected), 0.01f) << expected.x << ", " << expected.z;
        for (const Key key : keys) host.Release(key);
    }
}

TEST_F(Movement, ASprintLastsUntilTheBarIsEmptyAndTheBarHidesWhenFull) {
    Begin();
    host.Press(Key::W);
    Frames(2);
    host.Press(Key::Shift);
    EXPECT_NEAR(Velocity().z, 2.4f, 0.01f);
    const int steps = StepsHeard();
    // The speed check has used 0.5 seconds, so this ends 6.1 seconds into the sprint with the bar
    // almost empty. Another 0.2 empties it, and walking speed returns although Shift is still
    // held.
    Advance(5.6f);
    EXPECT_TRUE(Legs().isSprinting);
    EXPECT_NEAR(StepsHeard() - steps, 5.6f / 0.36f, 1.5f);
    EXPECT_NEAR(Legs().StaminaBar_Fill->FillAmount, 0.02f, 0.01f);
    Advance(0.2f);
    EXPECT_NEAR(Velocity().z, 1.5f, 0.01f);

    Advance(6.4f);
    EXPECT_TRUE(Legs().StaminaBarGrp->IsActive());
    Advance(0.4f);
    EXPECT_FALSE(Legs().StaminaBarGrp->IsActive());
}

TEST_F(Movement, SprintPressedWhileStandingGivesNoSprintAndLeavesNoBarOnScreen) {
    Begin();
    host.Press(Key::Shift);
    Frames(2);
    host.Press(Key::W);
    EXPECT_NEAR(Velocity().z, 1.5f, 0.01f);
    EXPECT_FALSE(Legs().StaminaBarGrp->IsActive());
}

TEST_F(Movement, ACrouchLowersTheEyesWhichRiseAgainWhereThereIsRoom) {
    Begin();
    Tap(Key::C);
    Advance(0.6f);
    EXPECT_NEAR(EyeHeight(), 0.82f, 0.02f);

    // The slab's underside is 1.15 above the deck, over the crouched eyes at 0.82 but below the
    // standing eyes at 1.62, so the second tap must leave the player crouched.
    AddBox({0, Deck + 1.2f, 0}, {1, 0.1f, 1});
    Tap(Key::C);
    Advance(0.6f);
    EXPECT_TRUE(Legs().isCrouching);

    host.Press(Key::W);
    EXPECT_NEAR(Velocity().z, 1, 0.01f);
    // The measurement covered half a metre at speed 1; this covers another, taking the player past
    // the slab's edge at 0.5.
    Advance(0.5f);
    Tap(Key::C);
    Advance(0.3f);
    EXPECT_NEAR(EyeHeight(), 1.62f, 0.02f);
    EXPECT_NEAR(Velocity().z, 1.5f, 0.01f);
}

TEST_F(Movement, AFrozenPlayerHangsInTheAirAndLandsWithAStepWhenFreed) {
    Begin();
    Advance(2);
    PlayerManager::instance->SetPlayerMovement(false);
    EXPECT_EQ(input::Cursor(), CursorMode::Confined);
    Body().SetPosition({0, Deck + 1, 0});
    host.Press(Key::W);
    host.MoveMouseBy({100, 0});
    EXPECT_EQ(Velocity(), Vec3());
    EXPECT_EQ(Yaw(), 0);
    // W goes up before movement returns, so that the landing is the one step left to hear.
    host.Release(Key::W);

    const int steps = StepsHeard();
    PlayerManager::instance->SetPlayerMovement(true);
    EXPECT_EQ(input::Cursor(), CursorMode::Locked);
    Advance(1);
    EXPECT_NEAR(Body().Position().y, Deck, 0.001f);
    EXPECT_EQ(StepsHeard(), steps + 1);
}

TEST_F(Movement, TheMouseTurnsTheViewWithinItsLimitsWhateverTheOptionsSay) {
    Begin();
    MouseLook::instance->SetOptionsSensitivity_Multiplier(3);
    // Moving 240 turns 30 degrees, or 0.125 per unit, even with the multiplier at 3. The 5000 is
    // far beyond either limit, so pitch stops at -85 and then at 80.
    host.MoveMouseBy({240, 5000});
    Frames();
    EXPECT_NEAR(Yaw(), 30, 0.01f);
    EXPECT_NEAR(Pitch(), -85, 0.01f);
    host.MoveMouseBy({0, -5000});
    Frames();
    EXPECT_NEAR(Pitch(), 80, 0.01f);
    EXPECT_LT(AngleBetween(Camera::Main()->Owner().Forward(), Eyes().Forward()), 0.1f);
}

TEST_F(Movement, APausedGameIgnoresLookCrouchAndZoom) {
    Begin();
    Tap(Key::P);
    host.MoveMouseBy({240, 0});
    for (const Key key : {Key::C, Key::Z, Key::P}) Tap(key);
    Advance(1);
    // If the last P had not resumed the game, the checks below could hold merely because it was
    // still paused.
    ASSERT_EQ(time::Scale(), 1);
    EXPECT_EQ(Yaw(), 0);
    EXPECT_FALSE(Legs().isCrouching);
    EXPECT_EQ(Camera::Main()->FieldOfView, 65);
}

TEST_F(Movement, ZoomNarrowsTheViewAndHalvesTheLookPad) {
    Begin(true);
    const auto swipe = [this] {
        const float before = Yaw();
        host.TouchDown(1, {700, 400});
        Frames();
        host.TouchMove(1, {880, 400});
        Frames();
        host.TouchUp(1, {880, 400});
        Advance(0.6f);
        return Yaw() - before;
    };
    const float turn = swipe();
    // Without this floor, a pad that never turned the view would pass the halving check too, as
    // half of zero is zero.
    EXPECT_GT(turn, 15);
    TapAt(CenterOf(Controls().Zoom));
    EXPECT_NEAR(swipe(), turn / 2, 0.1f);
    EXPECT_NEAR(Camera::Main()->FieldOfView, 26, 0.01f);
    TapAt(CenterOf(Controls().Zoom));
    EXPECT_NEAR(swipe(), turn, 0.1f);
    EXPECT_NEAR(Camera::Main()->FieldOfView, 65, 0.01f);
}

TEST_F(Movement, OneFingerWalksWhileAnotherLooksAndAThirdHoldsAButton) {
    Begin(true);
    const Vec2 stick = CenterOf(Controls().Joystick);
    host.TouchDown(1, stick + Vec2(Controls().Joystick->Radius / 2, 0));
    EXPECT_LT(glm::distance(Velocity(), Vec3(0.75f, 0, 0)), 0.03f);

    host.TouchMove(1, stick + Vec2(300, 0));
    host.TouchDown(2, {700, 400});
    host.TouchDown(3, CenterOf(Controls().Sprint));
    Frames();
    host.TouchMove(2, {700, 300});
    // The stick points only right, so the forward half of this diagonal comes from holding Sprint.
    // Once that finger lifts, sideways walking at 1.5 remains.
    EXPECT_LT(glm::distance(Velocity(), Vec3(1, 0, 1) * 2.4f / std::sqrt(2.0f)), 0.01f);
    EXPECT_GT(Pitch(), 10);

    host.TouchUp(3, CenterOf(Controls().Sprint));
    EXPECT_LT(glm::distance(Velocity(), Vec3(1.5f, 0, 0)), 0.01f);
}

}  // namespace
