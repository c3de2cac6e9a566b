/*
 * Drives the interface with simulated touches, mouse and keys, and checks which control answers
 * and where things are placed. The fixture builds one screen canvas for each test, and AddNoted
 * makes buttons that append their names to clicks, so that string tells both who was clicked and
 * in what order. Input set on the host takes effect when a frame runs, so helpers and tests step
 * frames between actions. Positions are screen pixels counted from the bottom left. The last test
 * draws a frame and reads its pixels back.
 */
#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "scenes/widgets.h"
#include "support/engine_test.h"

using namespace scenes;

namespace {

class Interface : public EngineTest {
protected:
    Ref<Canvas> screen;
    std::string clicks;

    void SetUp() override {
        Build([this] { screen = AddScreen("Screen"); });
    }

    /// A button that adds its name to `clicks`.
    Button& AddNoted(Widget parent, const Place& place, const std::string& name, Key shortcut = Key::None) {
        auto& button = AddButton(parent, place, name);
        // The name is captured by value because the parameter is gone by the time of a click. The
        // button is passed as the handler's owner.
        button.OnClick.Add(button, [this, name] { clicks += name; });
        button.Shortcut = shortcut;
        return button;
    }

    static Vec2 CenterOf(Widget widget) { return RectOf(widget).ScreenRect().Center(); }

    // A frame follows each step so that press, movement and release are seen separately. Without
    // them the finger would seem to jump or never to have touched.
    void Drag(Vec2 from, Vec2 by) {
        host.TouchDown(0, from);
        Frames();
        host.TouchMove(0, from + by);
        Frames();
        host.TouchUp(0, from + by);
        Frames();
    }

    /// What a tap there clicks.
    std::string ClickAt(Vec2 pixel) {
        clicks.clear();
        TapAt(pixel);
        return clicks;
    }
};

TEST_F(Interface, AnchorsHoldAtEveryShapeOfScreen) {
    auto& corner = AddRect(*screen, "Corner", At(anchor::TopRight, {-20, -10}, {100, 50}));
    // The scale is the smaller ratio to 1280 by 720. For 640 by 480 the ratios are 0.5 and 0.67,
    // giving 0.5, and for 3360 by 1440 they are 2.625 and 2, giving 2.
    const std::pair<Vec2, float> screens[] = {{{1280, 720}, 1}, {{640, 480}, 0.5f}, {{3360, 1440}, 2}};
    for (auto [size, scale] : screens) {
        host.Size = size;
        EXPECT_EQ(corner.ScreenRect().Max, size - Vec2(20, 10) * scale);
        EXPECT_EQ(corner.ScreenRect().Size(), Vec2(100, 50) * scale);
    }
}

TEST_F(Interface, LayoutsLineUpTheirActiveChildren) {
    auto& grid = AddGrid(*screen, At(anchor::BottomLeft, {}, {300, 200}), 2, 10, anchor::TopLeft);
    grid.Padding = {5, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&AddRect(grid, "Cell", Sized(100, 40)));
    cells[1]->Owner().SetActive(false);
    cells[3]->AnchoredPosition.x = 7;
    // Rows start at the top left, inside a padding of 5: x is 5 + 50 and y is 200 - 5 - 20.
    EXPECT_EQ(CenterOf(*cells[0]), Vec2(55, 175));
    // The inactive cell takes no place, so this one moves up into the second column, at 5 + 100 +
    // 10 + 50.
    EXPECT_EQ(CenterOf(*cells[2]), Vec2(165, 175));
    // The second row lies 40 + 10 lower. The cell's own offset of 7 is added to its place, 55 + 7.
    EXPECT_EQ(CenterOf(*cells[3]), Vec2(62, 125));
    grid.FitsContent = true;
    // Two rows need 5 + 40 + 10 + 40 + 5 = 100 in height, while the width stays as given.
    EXPECT_EQ(RectOf(grid).Size(), Vec2(300, 100));
}

TEST_F(Interface, GroupsCanvasesAndOrderDecideWhoGetsATap) {
    auto& front = AddScreen("Front", 5);
    auto& group = AddGroup(front, "Group");
    auto& button = AddNoted(group, Sized(200), "front");
    AddNoted(AddScreen("Back", 1), Sized(200), "back");
    Frames();
    const Vec2 middle = CenterOf(button);

    EXPECT_EQ(ClickAt(middle), "front");
    // A group that is not interactive still stops the tap, so nobody gets it. Only when it no
    // longer blocks raycasts does the tap reach the canvas behind.
    group.Interactable = false;
    EXPECT_EQ(ClickAt(middle), "");
    group.BlocksRaycasts = false;
    EXPECT_EQ(ClickAt(middle), "back");
    group.SetShown(true);
    // Switching off the canvas component is enough to let taps through and to make its buttons
    // unreachable.
    front.SetEnabled(false);
    EXPECT_EQ(ClickAt(middle), "back");
    EXPECT_FALSE(button.IsReachable());
}

TEST_F(Interface, APressEndsWithoutAClickWhenItSlidesOffOrItsButtonGoes) {
    auto& group = AddGroup(*screen, "Group");
    auto& button = AddNoted(group, Sized(200), "x");
    Frames();
    // The button reaches 100 to each side of its centre, so the finger is lifted well outside it.
    Drag(CenterOf(button), {300, 0});

    host.TouchDown(0, CenterOf(button));
    Frames();
    EXPECT_TRUE(button.WasPressed());
    // Hiding the group ends the press at once. Showing it again before the finger lifts must not
    // revive the press and turn the release into a click.
    group.SetShown(false);
    Frames();
    EXPECT_TRUE(button.WasReleased());
    group.SetShown(true);
    host.TouchUp(0, CenterOf(button));
    Frames();

    // The handler belongs to the screen, which outlives the group it destroys. The rest of the tap
    // then has no button to click.
    button.OnPress.Add(*screen, [&] { group.Owner().Destroy(); });
    TapAt(CenterOf(button));
    EXPECT_EQ(clicks, "");
}

TEST_F(Interface, OneFingerWalksWhileAnotherLooksAndAThirdHoldsAButton) {
    // Covers the whole screen and is added first, so the stick and the button lie above it and get
    // the touches that land on them.
    auto& area = AddImage(*screen, Fill(), {}, color::Clear);
    auto& base = AddImage(*screen, At(anchor::BottomLeft, {}, {200, 200}), {});
    area.RaycastTarget = base.RaycastTarget = true;
    auto& pad = area.Owner().Add<Touchpad>();
    auto& stick = base.Owner().Add<Joystick>();
    auto& button = AddNoted(*screen, At(anchor::BottomRight, {}, {100, 100}), "x");
    Frames();

    host.TouchDown(0, {100, 100});
    host.TouchDown(1, {700, 400});
    host.TouchDown(2, CenterOf(button));
    Frames();
    host.TouchMove(0, {100, 500});
    host.TouchMove(1, {712, 400});
    // Lands on the left part of the stick while finger 0 holds it, and would pull the value to the
    // left if it counted.
    host.TouchDown(3, {20, 100});
    Frames();
    // Finger 0 has moved 400 pixels up, far past the rim, and the value is held to length 1.
    EXPECT_EQ(stick.Value(), Vec2(0, 1)) << "a second finger on the stick counts for nothing";
    EXPECT_NEAR(pad.Value().x, pad.Gain, 0.01f);
    EXPECT_EQ(pad.Value().y, 0);
    EXPECT_TRUE(button.IsHeld());

    host.TouchUp(0, {100, 500});
    Frames();
    // Finger 3 still rests on the stick but does not take it over when finger 0 lifts.
    EXPECT_EQ(stick.Value(), Vec2(0));
    // Finger 1 is still down but did not move this frame. The pad reports movement, not position.
    EXPECT_EQ(pad.Value(), Vec2(0));
    EXPECT_TRUE(button.IsHeld());
}

TEST_F(Interface, AListScrollsByDragAndWheelAndHidesWhatIsOutside) {
    auto& list = AddScrollList(*screen, Sized(300, 200), 0);
    std::vector<Button*> rows;
    for (const char* name : {"a", "b", "c", "d"}) rows.push_back(&AddNoted(*list.Content, Sized(0, 100), name));
    Frames();
    // Kept as a fixed pixel, since the rows move away from it as the list scrolls.
    const Vec2 top = CenterOf(*rows[0]);
    EXPECT_EQ(ClickAt(CenterOf(*rows[2])), "");

    Drag(top, {0, 100});
    EXPECT_EQ(clicks, "");
    // Four rows of 100 in a view of 200 leave 200 to scroll. Dragging by 100 is half of that, and
    // the drag does not click the row it began on.
    EXPECT_FLOAT_EQ(list.VerticalPosition, 0.5f);
    EXPECT_EQ(ClickAt(top), "b");

    host.MoveMouseTo(top);
    host.Send({.Type = HostEvent::Kind::Wheel, .Delta = {0, -9}});
    Frames();
    // Row c is the last that can reach the top, so the wheel stops at the end of the list.
    EXPECT_EQ(ClickAt(top), "c");
}

TEST_F(Interface, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = AddSlider(*screen, Sized(400), -10, 30);
    Frames();
    TapAt(CenterOf(slider));
    // The middle of -10 to 30 is 10.
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_EQ(CenterOf(*slider.Handle), CenterOf(slider));
    // Ends far beyond the slider's right end, 200 from its centre, and the value stays at the
    // maximum.
    Drag(CenterOf(slider), {600, 0});
    EXPECT_EQ(slider.Value(), 30);
}

TEST_F(Interface, AKeyWorksOneReachableButton) {
    auto& resume = AddNoted(*screen, At(anchor::Left, {}, {100, 100}), "r", Key::P);
    auto& pause = AddNoted(*screen, At(anchor::Right, {}, {100, 100}), "p", Key::P);
    // The pause button hides itself while its click is being handled. The same key press must not
    // then go on to resume, which has the same shortcut.
    pause.OnClick.Add(*screen, [&] { pause.Owner().SetActive(false); });
    Frames();
    Tap(Key::P);
    EXPECT_EQ(clicks, "p");

    host.Press(Key::P);
    Frames(3);
    // With pause gone, the key holds resume for as long as it is down and clicks it once on
    // release.
    EXPECT_TRUE(resume.IsHeld());
    host.Release(Key::P);
    Frames();
    EXPECT_FALSE(resume.IsHeld());

    // Covers the screen, so resume is no longer reachable and its shortcut adds nothing to clicks.
    AddDimmer(*screen);
    Tap(Key::P);
    EXPECT_EQ(clicks, "pr");
}

TEST_F(Interface, AClickThatTheInterfaceTakesIsHiddenFromTheGame) {
    AddPanel(*screen, Sized(200));
    for (auto [pixel, isSeen] : {std::pair(Vec2(640, 360), false), std::pair(Vec2(10, 10), true)}) {
        host.MoveMouseTo(pixel);
        host.Press(Key::MouseLeft);
        Frames();
        EXPECT_EQ(input::Pressed(Key::MouseLeft), isSeen);
        host.Release(Key::MouseLeft);
        Frames();
    }
}

TEST_F(Interface, TheNearestWorldCanvasThatFacesTheCameraTakesTheTap) {
    Object::Create("Camera").Add<Camera>();
    // The far board is made last, so distance and not the order of creation must decide. The
    // button fills the right half of its board.
    const auto addBoard = [this](const char* name, float distance) -> Button& {
        Object& board = Object::Create(name);
        board.SetPose({0.1f, 0, distance}, Euler(0, 20, 0));
        return AddNoted(AddWorldCanvas(board, 400, {1, 1}), Share({0.5f, 0}, {1, 1}), name);
    };
    auto& near = addBoard("near", 2);
    addBoard("far", 2.2f);
    Frames();
    const Vec2 pixel = CenterOf(near);
    // The screen's middle is at 640, so the button's right half really appears on the right and
    // the board is not mirrored.
    EXPECT_GT(pixel.x, 700);
    EXPECT_EQ(ClickAt(pixel), "near");
    // Half a turn about the x axis shows the board's back while its button stays on the right. A
    // canvas seen from behind lets the tap through.
    near.Owner().Parent()->SetRotation(Euler(180, 0, 0));
    EXPECT_EQ(ClickAt(pixel), "far");
}

TEST_F(Interface, DrawsInOrderWithAlphaFillClipAndText) {
    AddImage(*screen, Fill(), {}, color::Blue);
    AddPanel(*screen, At(anchor::BottomLeft, {}, {400, 400}), color::Red);
    auto& group = AddGroup(*screen, "Group");
    group.Alpha = 0.2f;
    AddImage(group, At(anchor::BottomLeft, {}, {200, 100}), {}, color::Green).FillAmount = 0.5f;
    auto& list = AddScrollList(*screen, At(anchor::TopRight, {}, {100, 100}));
    AddImage(*list.Content, Sized(0, 300), {}, color::Green);
    AddHudLabel(*screen, Sized(300, 300), "I", 200);
    Frames();
    running->Draw();

    // The panel's corner at 398 is blue because it is rounded. Green at 0.2 over red gives 0.8 ×
    // 255 = CC red and 0.2 × 255 = 33 green. At x 150 the half-filled image has ended. The list
    // begins at y 620, so its taller content is cut off at 610.
    const std::pair<Vec2, std::uint32_t> cases[] = {
        {{200, 200}, 0xFF0000},  {{398, 398}, 0x0000FF},  {{50, 50}, 0xCC3300},   {{150, 50}, 0xFF0000},
        {{1230, 630}, 0x00FF00}, {{1230, 610}, 0x0000FF}, {{640, 360}, 0xFFFFFF}, {{662, 360}, 0x2B2D42}};
    for (auto [at, expected] : cases) {
        std::uint8_t pixel[4];
        // OpenGL counts rows from the bottom, as the interface does, so the positions need no
        // flipping.
        glReadPixels(int(at.x), int(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(std::uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]), expected) << at.x << ", " << at.y;
    }
}

}  // namespace
