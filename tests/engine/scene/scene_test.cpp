/*
 * Steps small scenes frame by frame to check when components, routines, events and tweens run and
 * when they stop. Diarist writes its hooks into a string owned by the Scene fixture, so one
 * comparison shows what happened, in what order, and what did not. Most tests build a scene or
 * call AddAwake, advance frames and then read that diary. The plain tests at the end cover angles,
 * random numbers and data errors without a scene.
 */
#include "engine/animation/tween.h"
#include "engine/scene/event.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"
#include "engine/storage/data.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Writes what happens to it into a shared diary.
struct Diarist : Component {
    Diarist(std::string& diary, std::string name) : Diary(diary), Name(std::move(name)) {}
    void Note(const std::string& what) { Diary += Name + "." + what + " "; }
    void OnCreate() override {
        Note("create");
        if (WhenCreated) WhenCreated();
    }
    void OnStart() override { Note("start"); }
    void Hear() { Note("hear"); }

    // Refers to the fixture's string, which must outlive the component. Sharing it is what makes
    // the order between objects visible.
    std::string& Diary;
    std::string Name;
    std::function<void()> WhenCreated;
};

// The wait is taken by value so that it lives in the coroutine's frame. It is moved into co_await
// because it may itself be a Routine, as in the nested use below.
template <class Wait>
Routine WaitThen(Wait wait, std::function<void()> call) {
    co_await std::move(wait);
    call();
}

// The step that destroys its own object still runs on to the next co_await, so the first note is
// written. The routine is never resumed after that, so the second is not.
Routine DestroyOwnObject(Ref<Diarist> self) {
    Diarist& diarist = *self;
    co_await NextFrame{};
    diarist.Owner().Destroy();
    diarist.Note("finishes step");
    co_await NextFrame{};
    diarist.Note("too far");
}

class Scene : public EngineTest {
protected:
    std::string diary;

    Diarist& Add(const std::string& name) { return Object::Create(name).Add<Diarist>(diary, name); }
    // Runs one frame so that the create and start notes are out of the way, then clears them.
    // Tests using it see only what they cause.
    Diarist& AddAwake(const std::string& name) {
        Diarist& diarist = Add(name);
        Frames();
        diary.clear();
        return diarist;
    }
};

TEST_F(Scene, EveryCreationHookRunsBeforeAnyStartHook) {
    Ref<Object> late;
    Build([&] {
        Object& woken = Add("woken").Owner();
        woken.SetActive(false);
        late = Add("late").Owner();
        late->SetActive(false);
        // Wakes another object in the middle of creation. Its create note lands between those of a
        // and b, yet its start note still waits until b has been created.
        Add("a").WhenCreated = [&] { woken.SetActive(true); };
        Add("b");
    });
    EXPECT_EQ(std::exchange(diary, {}), "a.create woken.create b.create woken.start a.start b.start ");

    // No frame runs here, so activation itself must call the hooks, and being switched on a second
    // time must not repeat them.
    late->SetActive(true);
    late->SetActive(false);
    late->SetActive(true);
    EXPECT_EQ(diary, "late.create late.start ");
}

TEST_F(Scene, OnlyKeptObjectsSurviveAChangeOfScene) {
    Ref<Diarist> kept, lost;
    Build([&] {
        (kept = Add("kept"))->Owner().KeepAcrossScenes();
        lost = Add("lost");
    });
    // A second scene replaces the first. Its new object might reuse the memory of the lost one,
    // and the old Ref must still read as empty.
    Build([&] { Add("takes the freed place"); });
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_THROW(scene::Load("Nowhere"), LoadError);
}

TEST_F(Scene, AnObjectMayBeDestroyedFromItsOwnRoutineEventOrTween) {
    Diarist& a = AddAwake("a");
    const RoutineHandle routine = a.Start(DestroyOwnObject(a));
    Frames(3);
    EXPECT_FALSE(routine);
    EXPECT_EQ(diary, "a.finishes step ");

    Diarist& b = AddAwake("b");
    Event<> event;
    event.Add(b, [&] { b.Owner().Destroy(); });
    // Belongs to the same owner as the handler before it, so it must be skipped once that one has
    // destroyed the owner, even within the same call.
    event.Add(b, &Diarist::Hear);
    event();
    EXPECT_EQ(diary, "");

    Diarist& c = AddAwake("c");
    // Both tweens last 0.1 seconds. The first to finish destroys the object, which must also
    // cancel the second one's callback.
    tween::Scale(c, c.Owner(), 2, 0.1f).Then([&] { c.Owner().Destroy(); });
    tween::Move(c, c.Owner(), Vec3(1), 0.1f).Then([&] { c.Note("too far"); });
    Advance(1);
    EXPECT_EQ(diary, "");
}

TEST_F(Scene, EventsCallASnapshotAndKeepOneCopyOfAHandler) {
    Diarist& a = AddAwake("a");
    Diarist& b = AddAwake("b");
    Event<> event;
    // The first call still reaches a's Hear, although it has just been removed, and not b's, which
    // has just been added. The second call reaches b once despite the double Add. The lambda uses
    // its captures after removing itself, so the running call must keep it alive.
    event.Add(a, [&] {
        event.RemoveAll(a);
        event.Add(b, &Diarist::Hear);
        event.Add(b, &Diarist::Hear);
    });
    event.Add(a, &Diarist::Hear);
    event();
    event();
    event.Remove(b, &Diarist::Hear);
    event();
    EXPECT_EQ(diary, "a.hear b.hear ");
}

TEST_F(Scene, StoppedTimeHoldsOnlyWaitsForGameSeconds) {
    Diarist& a = AddAwake("a");
    time::SetScale(0);
    a.Start(WaitThen(Seconds{0.5f}, [&] { a.Note("game"); }));
    a.Start(WaitThen(RealSeconds{0.5f}, [&] { a.Note("real"); }));
    a.Start(WaitThen(WaitThen(NextFrame{}, [&] { a.Note("frame"); }), [&] { a.Note("outer"); }));
    Advance(1);
    EXPECT_EQ(std::exchange(diary, {}), "a.frame a.outer a.real ");

    time::SetScale(1);
    // Half a game second is 30 frames at 60 a second. The 29 frames here fall just short and the
    // next one completes the wait, so none of the stopped second was counted.
    Frames(29);
    EXPECT_EQ(diary, "");
    Frames();
    EXPECT_EQ(diary, "a.game ");
}

TEST_F(Scene, DeactivatingStopsRoutinesButDisablingDoesNot) {
    Diarist& a = AddAwake("a");
    Diarist& b = AddAwake("b");
    for (Diarist* each : {&a, &b}) each->After(0.1f, [each] { each->Note("ran"); });
    // Switching the object off drops its pending call, and switching it back on does not restore
    // it.
    a.Owner().SetActive(false);
    a.Owner().SetActive(true);
    b.SetEnabled(false);
    Advance(1);
    EXPECT_EQ(diary, "b.ran ");
}

TEST_F(Scene, ALongFrameCountsAsATenthOfASecond) {
    host.FrameSeconds = 3;
    time::SetScale(4);
    Frames();
    // The limit applies after scaling. Capping the 3 second frame first and then multiplying by 4
    // would give 0.4.
    EXPECT_FLOAT_EQ(time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(time::RealDelta(), 0.1f);
}

TEST_F(Scene, ChangingParentKeepsTheWorldPose) {
    Object& parent = Object::Create("parent");
    parent.SetPose({1, 2, 3}, Euler(20, 90, 0));
    parent.SetLocalScale(2);
    Object& child = Object::Create("child");
    child.SetPose({4, 0, 0}, Euler(0, 45, 0));
    child.SetParent(&parent);
    // Would make a loop, as child already hangs below parent, so the call must leave parent
    // without a parent.
    parent.SetParent(&child);

    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 0, 0)), 1e-5f);
    EXPECT_NEAR(EulerAngles(child.Rotation()).y, 45, 1e-3f);
    // The parent is scaled by 2, so keeping a world scale of 1 means the child's local scale
    // became 0.5.
    EXPECT_FLOAT_EQ(child.WorldScale().x, 1);
}

TEST(Space, IsLeftHandedAndAnglesReadBack) {
    EXPECT_NEAR((Euler(90, 0, 0) * axis::Forward).y, -1, 1e-6f);
    EXPECT_NEAR((Euler(0, 90, 0) * axis::Forward).x, 1, 1e-6f);
    // Angles read back within 0 to 360, so -85 becomes 275 and -10 becomes 350. At a pitch of 90,
    // yaw and roll turn about the same axis, and the reading must put the whole turn into yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 200, 30}, {10, 200, 30}}, {{-85, -10, 0}, {275, 350, 0}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(EulerAngles(Euler(given)), read), 0.01f);
}

TEST(Generator, GivesTheSameNumbersEverywhere) {
    Generator generator(0);
    EXPECT_EQ(generator.Int(0, 1000), 0xE220A8397B1DCDAFu % 1000);
}

TEST(Data, NamesTheFileAndKeyOfAMistake) {
    const Data data = Data::Parse(R"({"menus": [{"Price": "free"}]})", "menus.json");
    try {
        data["menus"].Items()[0]["Price"].AsFloat();
        // Reached only when the line above did not throw.
        FAIL();
    } catch (const LoadError& error) {
        EXPECT_STREQ(error.what(), "menus.json > menus[0] > Price: a number is expected");
    }
}

}  // namespace
}  // namespace engine
