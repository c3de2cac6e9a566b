/*
 * Plays the arcade cabinet from outside, through keys, mouse or touch, and checks what the player
 * would notice. Cabinet launches the game, walks through its start and aims at the machine, then
 * its tests enter, play, lose, pause and leave. They run once with keys and once with touch, which
 * Act and Push tell apart. PlanFor chooses where each piece goes so that a test can really score.
 * The CabinetDemo tests launch a separate scene and follow the walker and the camera's flight to
 * the cabinet and back.
 */
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/demo_rig.h"
#include "game/arcade/falling_blocks_controller.h"
#include "game/arcade/number.h"
#include "game/player/player_movement.h"
#include "scenes/controls.h"
#include "support/game_test.h"

namespace game::ArcadeMiniGames {
namespace {

// Takes the first T found in the scene. The reference is to the component itself, so it is good
// only while that component lives.
template <class T>
T& The() {
    return *scene::FindAll<T>().at(0);
}

// Turns is the number of quarter turns to make first, and Column the x that the piece's centre
// should then reach.
struct Plan {
    int Turns = 0, Column = 0;
};

/// The lowest place for the piece in play that covers the fewest gaps.
Plan PlanFor(const Shape& piece, const Grid& grid) {
    std::vector<Pos> arms;
    for (const Pos cell : piece.cells) arms.push_back(cell - piece.centre);
    const auto fits = [&](Pos at) {
        return std::ranges::all_of(arms, [&](Pos arm) { return Shape::IsEmpty(grid, at + arm); });
    };
    Plan best;
    int leastCost = 1000;
    for (int turns = 0; turns < 4; ++turns) {
        for (int column = 0; column < grid.Size().x; ++column) {
            // Starts from the piece's present height, so a column that is blocked up there is
            // passed over. The fall below ends because cells under the grid do not count as empty.
            Pos at{column, piece.centre.y};
            if (!fits(at)) continue;
            while (fits(at + Pos::Down)) --at.y;
            int cost = 0;
            for (const Pos arm : arms) {
                // A gap is an empty cell directly under the piece that is not filled by the piece
                // itself.
                const bool coversGap =
                    Shape::IsEmpty(grid, at + arm + Pos::Down) && std::ranges::count(arms, arm + Pos::Down) == 0;
                // Sums the heights of the cells and adds 8 for each gap. A flat bar of four at
                // height 1 over one gap costs 4 + 8 = 12.
                cost += at.y + arm.y + (coversGap ? 8 : 0);
            }
            // On a tie the earlier plan stays, which means fewer turns and then the column further
            // left.
            if (cost >= leastCost) continue;
            leastCost = cost;
            best = {turns, column};
        }
        // A quarter turn takes (1, 0) to (0, 1). It has to match the way the game turns a piece,
        // or the plan would be for another shape.
        for (Pos& arm : arms) arm = {-arm.y, arm.x};
    }
    return best;
}

/// A player in front of the restaurant's cabinet, with keys and mouse or, for a true parameter, with thumbs.
class Cabinet : public GameTest, public testing::WithParamInterface<bool> {
protected:
    Ref<FallingBlocksController> game;
    Ref<scenes::Controls> controls;

    void SetUp() override {
        // Device and screen size are set before Launch so that the game starts up with them.
        host.Device.IsMobile = GetParam();
        if (GetParam()) host.Size = {844, 390};
        Launch();
        hands.Press("LetsStart");
        // Pressing start does not free the player at once, so the steps after it wait for movement
        // to be allowed.
        ASSERT_TRUE(AdvanceUntil([] { return PlayerMovement::instance->canMove; }));
        game = The<FallingBlocksController>();
        controls = The<scenes::Controls>();
        // Faces the machine, so that the interaction in Enter is meant for it.
        body.Aim(The<ArcadeMachine>());
    }

    static Vec2 Middle(const Component& control) {
        return control.Owner().Require<RectTransform>().ScreenRect().Center();
    }
    static Button& ButtonAt(std::string_view path) { return Find(path).Require<Button>(); }
    static bool CanPlayAgain() { return ButtonAt("Station_cabinet/PlayAgain").IsReachable(); }

    void Click(const Button& button) {
        // A failed assertion leaves only this helper. The test records the failure and goes on.
        ASSERT_TRUE(button.IsReachable()) << button.Owner().Name;
        TapAt(Middle(button));
    }
    void Act(Key key, const Button& button) { GetParam() ? Click(button) : Tap(key); }
    void Enter() {
        Frames(5);
        Act(Key::MouseLeft, *controls->Interact);
    }
    void Exit() { Click(ButtonAt("Station_cabinet/Exit")); }

    /// Pushes the stick until the condition holds.
    void Push(
        Key key, Vec2 direction, const std::function<bool()>& until = [] { return true; }) {
        // A touch 50 pixels from the middle of the stick stands for a full push in that direction.
        const Vec2 rim = Middle(*controls->Joystick) + direction * 50.0f;
        GetParam() ? host.TouchDown(1, rim) : host.Press(key);
        // This frame runs before the condition is looked at, so the default one, true at once,
        // still makes a short push. The frame after release lets the next push count as a new
        // press.
        Frames();
        EXPECT_TRUE(AdvanceUntil(until, 60));
        GetParam() ? host.TouchUp(1, rim) : host.Release(key);
        Frames();
    }

    void PlacePiece() {
        // The Ref turns empty when the landed piece is destroyed, whereas game->shape moves on to
        // the next piece. That makes it the sign to stop pushing down.
        const Ref<Shape> piece = game->shape;
        const Plan plan = PlanFor(*piece, game->grid);
        // Turning comes first because the column was chosen for the turned shape. Of the two loops
        // that follow, the second finds nothing to do once the first has reached the column.
        for (int turn = 0; turn < plan.Turns; ++turn) Act(Key::W, *controls->Interact);
        for (int x = piece->centre.x; x > plan.Column; --x) Push(Key::A, {-1, 0});
        for (int x = piece->centre.x; x < plan.Column; ++x) Push(Key::D, {1, 0});
        Push(Key::S, {0, -1}, [&] { return !piece; });
    }

    void Lose() {
        // Pieces pushed straight down without steering pile up until the game ends, within the 60
        // seconds that Push allows.
        Push(Key::S, {0, -1}, [&] { return game->gameOver; });
    }
    [[nodiscard]] bool StartsWithin(float seconds) {
        const bool hasStarted = AdvanceUntil([&] { return game->playing; }, seconds);
        Frames();
        return hasStarted;
    }
};

// The parameter false gives the Keys run and true the Touch run.
INSTANTIATE_TEST_SUITE_P(, Cabinet, testing::Bool(), [](const auto& each) { return each.param ? "Touch" : "Keys"; });

TEST_P(Cabinet, IsPlayedToAHighScoreThenAgainAndLeft) {
    // Cursor and position are noted before stepping up, to be compared after leaving.
    const CursorMode walkingCursor = input::Cursor();
    const Vec3 feet = PlayerMovement::instance->Owner().Position();
    Enter();
    ASSERT_TRUE(StartsWithin(1.2f));
    EXPECT_LT(glm::distance(Camera::Main()->Owner().Position(), game->Owner().Find("Camera_ArcadeMachine").Position()),
              0.01f);
    EXPECT_TRUE(game->Music->IsPlaying());
    Act(Key::Shift, *controls->InteractAlt);
    EXPECT_TRUE(game->holdShape);

    // Stops at the first points. The limit of 20 pieces keeps a plan that never completes a row
    // from looping on.
    for (int piece = 0; piece < 20 && game->Score->Value() == 0; ++piece) PlacePiece();
    const int score = game->Score->Value();
    ASSERT_GT(score, 0);
    Lose();
    ASSERT_TRUE(AdvanceUntil([&] { return game->HighscoreScreen->IsActive(); }, 4));
    // The final score can be higher than the one noted, since the pieces dropped in Lose may score
    // as well.
    EXPECT_GE(game->GetHiScores()[0], score);
    for (const char* clip : {"arcade/start", "arcade/land", "arcade/score", "arcade/game_over"}) {
        EXPECT_GT(audio::TimesPlayed(clip), 0) << clip;
    }

    Act(Key::Enter, ButtonAt("Station_cabinet/PlayAgain"));
    ASSERT_TRUE(StartsWithin(1.2f));
    EXPECT_EQ(game->Score->Value(), 0);
    EXPECT_FALSE(CanPlayAgain());

    Exit();
    Advance(0.5f);
    EXPECT_FALSE(game->playing || game->Music->IsPlaying());
    EXPECT_EQ(input::Cursor(), walkingCursor);
    EXPECT_TRUE(controls->Crouch->IsReachable());
    EXPECT_LT(glm::distance(PlayerMovement::instance->Owner().Position(), feet), 0.02f);
    // Walking off shows that the controls belong to the player again.
    Push(Key::S, {0, -1}, [&] { return glm::distance(PlayerMovement::instance->Owner().Position(), feet) > 0.3f; });
}

TEST_P(Cabinet, PlayAgainStartsAGameHoweverEarlyItIsPressed) {
    Enter();
    Lose();
    ASSERT_TRUE(AdvanceUntil(CanPlayAgain));
    Click(ButtonAt("Station_cabinet/PlayAgain"));
    // Makes sure the press really came early, while the lost game was still ending. It must be
    // remembered and start the next game.
    ASSERT_TRUE(game->gameOver);
    EXPECT_TRUE(StartsWithin(2));
}

TEST_P(Cabinet, ComingBackDuringGameOverStartsAGameUnlessThePlayerLeavesAgain) {
    Enter();
    Lose();
    Exit();
    Enter();
    // Coming back is enough to start a new game, without pressing the button to play again.
    ASSERT_TRUE(StartsWithin(4));
    EXPECT_FALSE(CanPlayAgain());

    Lose();
    Exit();
    Enter();
    Exit();
    // Six seconds is longer than the four allowed above, so a start left over from the second
    // visit would show.
    EXPECT_FALSE(StartsWithin(6));
    EXPECT_FALSE(game->activated);
    EXPECT_FALSE(controls->InteractAlt->IsRunning());
}

TEST_P(Cabinet, PausingFreezesTheGameAndNoClickOnAButtonIsAMove) {
    Enter();
    ASSERT_TRUE(StartsWithin(1.2f));
    const CursorMode cursor = input::Cursor();
    // A copy, because the piece's own cells change as it falls or turns.
    const std::vector<Pos> cells = game->shape->cells;
    Click(ButtonAt("Pause/icon_pause"));
    for (const Key key : {Key::A, Key::W, Key::S, Key::Shift}) Tap(key);
    Advance(3);
    Click(ButtonAt("PauseMenu_CONTINUE"));
    // Equal cells show that neither the keys, the three seconds nor the clicks on pause and
    // continue moved the piece.
    EXPECT_EQ(game->shape->cells, cells);
    EXPECT_EQ(input::Cursor(), cursor);
    EXPECT_NE(cursor, CursorMode::Locked);
    EXPECT_FALSE(controls->Crouch->IsReachable());

    Push(Key::A, {-1, 0});
    EXPECT_EQ(game->shape->centre.x, 4);
    Exit();
    EXPECT_TRUE(PlayerMovement::instance->canMove);
}

using CabinetDemo = GameTest;

TEST_F(CabinetDemo, TheWalkerStepsUpPlaysAndLeavesWithTheViewWhereTheFlightEnded) {
    Launch("CabinetDemo");
    auto& game = The<FallingBlocksController>();
    auto& interactor = The<ArcadeInteractor>();
    const Object& eye = Camera::Main()->Owner();
    // A tilted target shows whether the flight takes on the whole rotation and not just the
    // heading.
    interactor.CameraPosition->SetRotation(Euler(-10, 180, 0));
    EXPECT_EQ(game.GetHiScores(), (std::vector{9999, 1337, 99, 10, 0}));
    // Out of the cabinet's reach the key must do nothing.
    Tap(Key::E);
    EXPECT_FALSE(game.activated || interactor.arcadeInUse);

    host.Press(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return interactor.UseButtonDisplay->Enabled(); }, 3));
    host.Release(Key::W);
    Advance(0.5f);
    const Vec3 standing = eye.Position();
    Tap(Key::E);
    // The second press comes during the flight and must not turn it back, since the game is still
    // expected to start.
    Tap(Key::E);
    ASSERT_TRUE(AdvanceUntil([&] { return game.playing; }, 3));
    host.Press(Key::A);
    Advance(0.5f);
    host.Release(Key::A);
    Advance(0.5f);
    // Holding the key for half a second ends in the same column as the single push after the pause
    // in the Cabinet test.
    EXPECT_EQ(game.shape->centre.x, 4);
    EXPECT_LT(AngleBetween(eye.Forward(), interactor.CameraPosition->Forward()), 0.5f);
    EXPECT_LT(glm::distance(eye.Position(), interactor.CameraPosition->Position()), 0.01f);
    EXPECT_EQ(interactor.UseButtonDisplay->Text, "Press E to quit");

    Tap(Key::E);
    // Long enough for the flight back, after which the eye must be where it was before stepping
    // up.
    Advance(1.1f);
    EXPECT_LT(glm::distance(eye.Position(), standing), 0.05f);
    host.Press(Key::S);
    EXPECT_TRUE(AdvanceUntil([&] { return !game.playing && !game.activated; }, 3));
}

TEST_F(CabinetDemo, EveryFlightBackEndsWhereTheCameraStartedHoweverTheFramesFall) {
    Launch("CabinetDemo");
    auto& interactor = The<ArcadeInteractor>();
    const Object& eye = Camera::Main()->Owner();
    host.Press(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return interactor.UseButtonDisplay->Enabled(); }, 3));
    host.Release(Key::W);
    Advance(0.5f);
    // Taken once, before the loop. An error left by one flight would carry over into the later
    // rounds instead of being hidden by a new starting point.
    const Vec3 standing = eye.Position();

    // Frames seldom add up to the flight's length, so its last one goes past the end.
    for (const float frame : {1.0f / 60, 1.0f / 45, 0.023f, 0.07f}) {
        host.FrameSeconds = frame;
        Tap(Key::E);
        ASSERT_TRUE(AdvanceUntil([&] { return !interactor.inTransition; }, 2)) << frame;
        Tap(Key::E);
        ASSERT_TRUE(AdvanceUntil([&] { return !interactor.inTransition; }, 2)) << frame;
        EXPECT_LT(glm::distance(eye.Position(), standing), 1e-4f) << frame;
    }
}

TEST_F(CabinetDemo, TheWalkerIsStoppedUprightByTheCabinetAndTheWallsWithTheRoomInView) {
    Launch("CabinetDemo");
    const Object& walker = SimplePlayer::Instance->Owner();
    const Object& eye = Camera::Main()->Owner();
    const Quat upright = walker.Rotation();
    const LayerMask solids{Layer::Default, Layer::Interactive};
    // In the room, out of the cabinet, not turned, and looking at a wall or the cabinet.
    const auto isAstray = [&] {
        const Vec3 at = walker.Position();
        // Allows 3.75 to each side and -0.25 to 7.25 in depth, and hardly any change in height, so
        // climbing or sinking counts as astray.
        const bool isInRoom = std::abs(at.x) < 3.75f && at.z > -0.25f && at.z < 7.25f && std::abs(at.y) < 0.001f;
        // One slot is enough, as it only matters whether anything overlaps.
        Collider* inside[1];
        const bool isClear =
            physics::OverlapSphere(at + Vec3(0, 0.95f, 0), 0.25f, inside, solids, Triggers::Ignore).empty();
        // A quaternion and its negative are the same rotation, hence the absolute value.
        const bool isUpright = std::abs(glm::dot(walker.Rotation(), upright)) > 0.99999f;
        const bool seesRoom =
            physics::Raycast({eye.Position(), eye.Forward()}, 10, solids, Triggers::Ignore).has_value();
        return !isInRoom || !isClear || !isUpright || !seesRoom;
    };

    // The walks follow on from each other, each starting where the last one ended, so their order
    // matters.
    const std::tuple<const char*, Key, float> walks[] = {
        {"into the cabinet", Key::W, 3},
        {"back across the room into the far wall", Key::S, 4},
        {"along it into the corner", Key::D, 3},
        {"into the near wall", Key::W, 4},
    };
    for (const auto& [what, key, seconds] : walks) {
        host.Press(key);
        // Here running out of time is the success: isAstray never held during the whole walk.
        ASSERT_FALSE(AdvanceUntil(isAstray, seconds))
            << what << ": " << walker.Position().x << ", " << walker.Position().y << ", " << walker.Position().z;
        host.Release(key);
    }
    // The walker must have reached the corner. Otherwise one that never moved would pass the
    // checks above.
    EXPECT_LT(walker.Position().x, -3.4f);
    EXPECT_LT(walker.Position().z, 0.2f);
}

}  // namespace
}  // namespace game::ArcadeMiniGames
