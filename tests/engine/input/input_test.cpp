/*
 * Feeds key and mouse events through the host and checks what named actions, axes and pointers
 * report.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using Input = EngineTest;

TEST_F(Input, ActionsReportEveryChangeOnceTheirMapIsEnabled) {
    Component& owner = Object::Create("listener").Add<Component>();
    InputActionMap& map = *input::FindActionMap("InGame");
    std::vector<Vec2> moves;
    int crouches = 0;
    map["Move"].Performed.Add(owner, [&] { moves.push_back(map["Move"].Value); });
    map["Crouch"].Performed.Add(owner, [&] { ++crouches; });
    // Pressed while the map is off, so it must not add to the count of crouches.
    Tap(Key::C);
    map.IsEnabled = true;

    host.Press(Key::W);
    Tap(Key::A);
    host.Send({HostEvent::Kind::Background});
    Frames();
    // A joins W, A is let go, and going to the background lets go of W as well.
    EXPECT_EQ(moves, (std::vector<Vec2>{{-1, 1}, {0, 1}, {0, 0}}));

    host.Press(Key::C);
    // Down and up within one frame still counts as one press.
    host.Release(Key::C);
    Frames(3);
    EXPECT_EQ(crouches, 1);
}

TEST_F(Input, ALockedCursorTurnsButPointsAtNothing) {
    input::SetCursor(CursorMode::Locked);
    host.MoveMouseBy({40, 0});
    host.Press(Key::MouseLeft);
    Frames();
    EXPECT_GT(input::Axis("Mouse X"), 0);
    EXPECT_TRUE(input::Pointers().empty());
    EXPECT_TRUE(input::Pressed("Fire1"));

    input::Consume(Key::MouseLeft);
    EXPECT_FALSE(input::Pressed("Fire1"));
    Frames();
    // The button is still down, but once consumed it stays hidden in the next frame too.
    EXPECT_FALSE(input::Held("Fire1"));
}

}  // namespace
}  // namespace engine
