/*
 * Works the radio and the ladder through a player's own input. The radio tests aim at the set and
 * click, then judge by how many tracks have started and which clip is loaded. The ladder test
 * walks into each end and waits to arrive at the other.
 */
#include <set>

#include "engine/audio/audio.h"
#include "game/core/game_manager.h"
#include "game/player/ladder.h"
#include "game/player/radio.h"
#include "game/player/walk_test.h"

using namespace game;

namespace {

class Listening : public WalkTest {
protected:
    /// Aiming at the radio.
    void SetUp() override {
        StartDay();
        const Object& radio = Radio::instance->Owner();
        // Multiplying by (1, 0, 1) sets the height to zero. The body has to be placed before the
        // eyes are aimed, as their direction depends on where they stand.
        const Vec3 spot = (radio.Position() + radio.Forward() * 0.85f) * Vec3(1, 0, 1);
        GameManager::instance->TeleportPlayerToPositionAndRotation(spot, LookRotation(-radio.Forward()));
        Eyes().LookAt(radio.Position() + axis::Up * 0.15f);
        MouseLook::instance->FixCameraProblemSnap();
        Frames(3);
    }

    static int TracksStarted() {
        int count = 0;
        for (const AudioClip* track : Radio::instance->List_RadioTracks) count += audio::TimesPlayed(track->Name);
        return count;
    }
};

TEST_F(Listening, APressSkipsOneTrackEvenWhenItsClickIsShort) {
    const AudioClip click{"click", 0.05f};
    Radio::instance->Audio_ChangeStation = &click;
    ASSERT_EQ(TracksStarted(), 1);
    Tap(Key::MouseLeft);
    Advance(1);
    EXPECT_EQ(TracksStarted(), 2);
    EXPECT_EQ(Radio::instance->AudioSource->Clip, Radio::instance->List_RadioTracks[1]);
}

TEST_F(Listening, SwitchedOffRightAfterAPressItStaysSilentUntilSwitchedOn) {
    Tap(Key::MouseLeft);
    Tap(Key::MouseRight);
    Advance(2);
    EXPECT_FALSE(Radio::instance->AudioSource->IsPlaying());
    Tap(Key::MouseRight);
    Advance(2);
    EXPECT_TRUE(Radio::instance->AudioSource->IsPlaying());
    // One track started with the day, so the skip and the switching on may add only one between
    // them.
    EXPECT_EQ(TracksStarted(), 2);
}

TEST_F(Listening, EveryTrackPlaysOnceBeforeAnyComesAgain) {
    Radio::instance->AudioSource->Pitch = 200;
    const int tracks = int(Radio::instance->List_RadioTracks.size());
    for (int pass = 0; pass < 4; ++pass) {
        std::set<const AudioClip*> heard;
        for (int i = 1; i <= tracks; ++i) {
            // Starts are counted across passes: with 10 tracks, the third of pass 2 is start 23.
            // The set drops repeats, so it reaches full size only if no track came twice in the
            // pass.
            ASSERT_TRUE(AdvanceUntil([&] { return TracksStarted() == pass * tracks + i; }));
            heard.insert(Radio::instance->AudioSource->Clip);
        }
        EXPECT_EQ(std::ssize(heard), tracks);
    }
}

using Climbing = WalkTest;

TEST_F(Climbing, WalkingIntoEitherEndOfTheLadderLeadsToTheOtherAndNoFurther) {
    StartDay();
    const Ladder& ladder = *scene::FindAll<Ladder>().at(0);
    Body().CopyPose(*ladder.BottomExit);
    // The second trip starts where the first ended, so the expected exits are top, then bottom.
    for (const Object* exit : {ladder.TopExit, ladder.BottomExit}) {
        const Vec3 toward = (ladder.Owner().Position() - Body().Position()) * Vec3(1, 0, 1);
        GameManager::instance->TeleportPlayerToPositionAndRotation(Body().Position(), LookRotation(toward));
        host.Press(Key::W);
        ASSERT_TRUE(AdvanceUntil([&] { return ladder.isClimbing; }, 2));
        // With W still held, the player would walk on from the exit as soon as movement returned.
        host.Release(Key::W);
        Advance(1.6f);
        EXPECT_FALSE(Legs().canMove);
        Advance(1);
        EXPECT_TRUE(Legs().canMove);
        EXPECT_LT(glm::distance(Body().Position(), exit->Position()), 0.01f);
    }
    EXPECT_EQ(audio::TimesPlayed("player/ladder_climb"), 2);
}

}  // namespace
