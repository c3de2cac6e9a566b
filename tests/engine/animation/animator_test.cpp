/*
 * Drives an Animator with state machines written as JSON and compares node positions with values
 * worked out by hand. Begin reads the machine, gives its named states clips made in memory and
 * puts the Animator on a two-node model. Tests then set parameters, run a counted number of frames
 * and read the position through X and the clip events from one string. The clips and the machine
 * belong to the fixture and have to outlive the engine that plays them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_machine.h"
#include "engine/storage/assets.h"
#include "engine/storage/data.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Plays hand-made clips of one second, each of which slides the nodes Hips and Arm along X between two values.
class Animation : public EngineTest {
protected:
    // A deque, because states keep pointers to its elements and push_back leaves those in place; a
    // vector could move them.
    std::deque<AnimationClip> clips;
    StateMachine machine;
    Ref<Animator> animator;
    std::string events;

    // Members of this class are destroyed before those of its base, so the engine is ended here,
    // while the clips and the machine still exist.
    ~Animation() override { running.reset(); }

    static StateMachine Read(std::string_view json) { return StateMachine::Read(Data::Parse(json, "test"), "test"); }

    void Begin(std::string_view json, const std::map<std::string, Vec2>& slides) {
        constexpr auto Position = AnimationTrack::Property::Position;
        machine = Read(json);
        machine.Channels = {{"Hips", Position}, {"Arm", Position}};
        for (auto& layer : machine.Layers) {
            for (auto& state : layer.States) {
                // A state without a slide keeps no clip, which is how tests get a state that moves
                // nothing.
                if (!slides.contains(state.Name)) continue;
                const Vec2 slide = slides.at(state.Name);
                const std::vector<Vec4> keys{{slide.x, 0, 0, 0}, {slide.y, 0, 0, 0}};
                clips.push_back({state.Name, 1, {{"Hips", Position, {0, 1}, keys}, {"Arm", Position, {0, 1}, keys}}});
                state.Clip = &clips.back();
                // Indices into machine.Channels, in the order of the clip's tracks: 0 is Hips and
                // 1 is Arm.
                state.Channels = {0, 1};
            }
        }
        // A sixteenth of a second is exact in binary, and a slide from 0 to 16 then moves by
        // exactly 1 a frame.
        host.FrameSeconds = 0.0625f;
        animator = Instantiate(
                       [&](Object& model) {
                           // The model's own pose is -1, which no clip here shows at its start, so
                           // a return to rest can be told from a clip at 0.
                           model.AddChild("Hips").AddChild("Arm").SetLocalPosition({-1, 0, 0});
                           model.Add<Animator>(machine);
                       },
                       "Model")
                       .Require<Animator>();
        animator->OnClipEvent.Add(*animator, [this](std::string_view name) { events += name; });
    }

    float X(const char* node = "Arm") const { return animator->Owner().Find(node).LocalPosition().x; }
};

TEST_F(Animation, ATriggerPlaysAClipOnceWithItsEventsAndReturnsToRest) {
    Begin(R"({"model": "", "parameters": {"Go": "trigger"}, "states": {
        "Rest": {"transitions": [{"to": "Push", "when": ["Go"]}]},
        "Push": {"events": [{"at": 0, "name": "a"}, {"at": 0.5, "name": "b"}, {"at": 1, "name": "c"}],
                 "transitions": [{"to": "Rest", "exit": 1}]}}})",
          {{"Push", {0, 16}}});
    animator->SetTrigger("Go");
    // One frame takes the transition and four play the clip: 4 / 16 of the way from 0 to 16 is 4.
    Frames(1 + 4);
    EXPECT_FLOAT_EQ(X(), 4);
    Frames(40);
    EXPECT_EQ(events, "abc");
    EXPECT_EQ(animator->CurrentState(), "Rest");
    EXPECT_FLOAT_EQ(X(), -1);
}

TEST_F(Animation, AFinishedClipHoldsUntilAParameterOrDeactivationMovesItOn) {
    Begin(R"({"model": "", "parameters": {"Full": false}, "states": {
        "Empty": {"transitions": [{"to": "Fill", "when": ["Full"]}]},
        "Fill": {"transitions": [{"to": "Drain", "when": ["!Full"]}]}, "Drain": {"speed": -2}}})",
          {{"Fill", {0, 16}}, {"Drain", {0, 16}}});
    animator->SetBool("Full", true);
    Frames(30);
    // Thirty frames are well past the clip's sixteen, so this is the held last key.
    EXPECT_FLOAT_EQ(X(), 16);
    animator->SetBool("Full", false);
    Frames(1 + 2);
    // Drain runs backwards at double speed, so it starts from its end: 16 - 2 * 2 = 12.
    EXPECT_FLOAT_EQ(X(), 12);

    animator->SetBool("Full", true);
    animator->Owner().SetActive(false);
    // Deactivation puts the parameter back to the value in the file and the node back to the
    // model's pose.
    EXPECT_FALSE(animator->GetBool("Full"));
    EXPECT_FLOAT_EQ(X(), -1);
}

TEST_F(Animation, ALoopFollowsItsSpeedParameterAndRaisesItsEventEveryTurn) {
    Begin(R"({"model": "", "parameters": {"Pace": 3}, "states": {
        "Walk": {"loop": true, "speed_parameter": "Pace", "events": [{"at": 0, "name": "s"}]}}})",
          {{"Walk", {0, 16}}});
    Frames(15);
    // 15 frames at three times the speed make 45 / 16 = 2.8125 turns. The event at 0 is raised as
    // each of the three turns starts, and 0.8125 * 16 gives the 13 below.
    EXPECT_EQ(events, "sss");
    EXPECT_FLOAT_EQ(X(), 13);
    animator->SetFloat("Pace", 0);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 13);
}

TEST_F(Animation, AFadeCutShortByAnotherDoesNotJump) {
    Begin(R"({"model": "", "parameters": {"Pose": 0}, "states": {"A": {}, "B": {}, "C": {}},
        "any": [{"to": "B", "when": ["Pose == 1"], "fade": 1}, {"to": "C", "when": ["Pose > 1.5"], "fade": 1}]})",
          {{"A", {0, 0}}, {"B", {16, 16}}, {"C", {-16, -16}}});
    animator->SetInteger("Pose", 1);
    Frames(1 + 8);
    // Eight of sixteen frames into the fade from 0 to 16. The condition for B stays true all this
    // while, yet doesn't start the fade anew.
    EXPECT_FLOAT_EQ(X(), 8);
    animator->SetInteger("Pose", 2);
    Frames();
    // The frame that takes the transition still moves the old fade on, from 8 to 9; the new one
    // sets out from that mixed pose and needs sixteen more frames to reach -16.
    EXPECT_FLOAT_EQ(X(), 9);
    Frames(16);
    EXPECT_FLOAT_EQ(X(), -16);
}

TEST_F(Animation, ALayerMovesOnlyItsMaskAndShowsWhatIsBelowWhenEmpty) {
    Begin(R"({"model": "", "parameters": {"Carries": false}, "states": {"Walk": {}}, "layers": [
        {"mask": "Arm", "states": {"Free": {}, "Carry": {}}, "any": [{"to": "Carry", "when": ["Carries"]}]}]})",
          {{"Walk", {2, 2}}, {"Carry", {7, 7}}});
    // Free has no clip, so the Arm shows what Walk gives it from the layer below.
    EXPECT_FLOAT_EQ(X(), 2);
    animator->SetBool("Carries", true);
    Frames();
    EXPECT_FLOAT_EQ(X(), 7);
    EXPECT_FLOAT_EQ(X("Hips"), 2);
}

TEST_F(Animation, AnEventsListenerMayDestroyTheAnimator) {
    Begin(R"({"model": "", "states": {"A": {"events": [{"at": 0.01, "name": "a"}, {"at": 0.02, "name": "b"}]}}})",
          {{"A", {0, 1}}});
    // Both events fall within the first frame of 0.0625 s, so the second is already due when the
    // first destroys the animator, and it must not be raised.
    animator->OnClipEvent.Add(*animator, [this](std::string_view) { animator->Owner().Destroy(); });
    Frames(2);
    EXPECT_EQ(events, "a");
}

TEST_F(Animation, AFaultyFileIsRefused) {
    // In turn: no states, a clip the model lacks, a transition to a missing state, an undeclared
    // parameter, and a comparison with something that isn't a number.
    for (const char* states : {R"({})", R"({"A": {"clip": "Nope"}})", R"({"A": {"transitions": [{"to": "B"}]}})",
                               R"({"A": {"transitions": [{"to": "A", "when": ["Nope"]}]}})",
                               R"({"A": {"transitions": [{"to": "A", "when": ["P > x"]}]}})"}) {
        EXPECT_THROW(
            Read(fmt::format(R"({{"model": "stations/radio", "parameters": {{"P": 0}}, "states": {}}})", states)),
            LoadError)
            << states;
    }
}

}  // namespace
