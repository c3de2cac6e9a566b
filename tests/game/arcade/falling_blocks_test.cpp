/*
 * Drives the falling-blocks cabinet with simulated keys and time, and checks scoring, movement,
 * dealing, hold, high scores and the screen. Play builds a scene and starts a game in it, Fill
 * plants blocks, Drop lands the current piece, and Shown reads the blocks back from the scene.
 * Play has to come first, because Fill copies the block of the running game's first shape. Tests
 * that look just after a landing depend on Drop returning while cleared rows are still being
 * worked off.
 */
#include <map>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/model.h"
#include "game/arcade/input_controller.h"
#include "game/arcade/number.h"
#include "scenes/cabinet.h"
#include "support/engine_test.h"

namespace game::ArcadeMiniGames {
namespace {

/// Rows of the grid from the top down to the floor, with # for a block.
using Rows = std::vector<std::string>;

class FallingBlocks : public EngineTest {
protected:
    // Belongs to the scene of the latest Play. A second call replaces it, so a value to be
    // compared across two games has to be copied out first.
    Ref<FallingBlocksController> game;

    /// A new cabinet with a game running, that deals only the named shape if there is one.
    void Play(const std::string& only = "", int columns = 10) {
        // The settings are made inside the build so that they are in place before Pulse runs its
        // frames. With a single shape in the list, each deal and each preview is that shape.
        Build([=, this] {
            Object& cabinet = AddModel(Object::Create("Cabinet"), "stations/cabinet");
            game = scenes::AddFallingBlocks(cabinet);
            game->StartActivated = cabinet.Require<InputController>().StartInUse = true;
            game->GridX = columns;
            if (!only.empty()) game->shapes = {cabinet.Find(only).Require<Shape>()};
        });
        Pulse();
    }

    // Holds the start signal for one call of Frames and takes it back, so that it cannot start
    // another game later in the test.
    void Pulse() {
        game->inputController->ContinueStart = true;
        Frames();
        game->inputController->ContinueStart = false;
    }

    // Plants each block twice, in the grid that the rules read and in the scene that Shown reads.
    // The last string is row 0, and each string needs ten characters whatever the width of the
    // grid.
    void Fill(const Rows& rows) {
        for (int y = 0; y < int(rows.size()); ++y) {
            for (int x = 0; x < 10; ++x) {
                if (rows[rows.size() - 1 - y][x] != '#') continue;
                game->grid[{x, y}] = Instantiate(game->shapes[0]->block, "Block", game->PlayField);
                game->grid[{x, y}]->SetLocalPosition(Pos{x, y}.Place());
            }
        }
    }

    /// What is on the screen, rather than in the grid.
    Rows Shown() const {
        // Built from the floor up and grown only as far as the highest block, then reversed to
        // match the order of Fill. A field without blocks therefore gives no rows at all, rather
        // than empty ones.
        Rows rows;
        for (const auto& child : game->PlayField->Children()) {
            if (child->Name != "Block") continue;
            const Vec3 place = child->LocalPosition();
            rows.resize(std::max(rows.size(), std::size_t(place.y) + 1), "..........");
            rows[std::size_t(place.y)][std::size_t(place.x)] = '#';
        }
        return {rows.rbegin(), rows.rend()};
    }

    // Keeps its own reference, because game->shape moves on to the next piece. The copy turns
    // false when the landed piece is destroyed, which is what ends the wait.
    void Drop() {
        const Ref<Shape> piece = game->shape;
        host.Press(Key::S);
        ASSERT_TRUE(AdvanceUntil([&] { return !piece; }));
        host.Release(Key::S);
        Frames();
    }

    // Runs the controller's own game-over routine, which saves a test from having to stack pieces
    // to the top.
    void Lose() { game->Start(game->GameOver(false, nullptr)); }
};

// The level before the landing sets the score: one row is worth 100 at level 1 even when it raises
// the level. A count of ten stays, and going past it takes ten off, so 9 + 4 = 13 leaves 3 and
// level 2. Each level multiplies the delay by 0.8, which gives 0.64 at level 3.
TEST_F(FallingBlocks, RowsScoreByCountAndLevelAndTheEleventhRaisesTheLevel) {
    const struct {
        int Level, Counted, Cleared, Score, NewLevel, NewCounted;
        float Delay;
    } cases[] = {{1, 0, 1, 100, 1, 1, 1},      {1, 8, 2, 300, 1, 10, 1},   {1, 10, 1, 100, 2, 1, 0.8f},
                 {3, 0, 3, 1000, 3, 3, 0.64f}, {1, 9, 4, 800, 2, 3, 0.8f}, {2, 7, 4, 1200, 3, 1, 0.64f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Play("Bar");
        game->level->Set(each.Level);
        // Brings the delay in line with the level just set. The case that stays at level 3 expects
        // 0.64 without any rise in level.
        game->SetFallingBlocksTimeScale();
        game->levelCounter = each.Counted;
        // The gap is in column 5, where a bar turned upright comes down, so one landing completes
        // from one to four rows.
        Fill(Rows(each.Cleared, "#####.####"));
        Tap(Key::W);
        Drop();
        EXPECT_EQ(game->Score->Value(), each.Score);
        EXPECT_EQ(game->level->Value(), each.NewLevel);
        EXPECT_EQ(game->levelCounter, each.NewCounted);
        EXPECT_FLOAT_EQ(game->fallDelay, each.Delay);
    }
}

// The bar fills rows 0 to 3 of column 5 and completes rows 0 and 2. Those are emptied at once, but
// the rows above hang in place for a while, and the next piece waits until after they have come
// down.
TEST_F(FallingBlocks, PlayStandsStillWhileTheRowsAboveComeDown) {
    Play("Bar");
    Fill({"#.........", "##........", "#####.####", "###.......", "#####.####"});
    Tap(Key::W);
    Drop();
    EXPECT_EQ(Shown(), (Rows{"#.........", "##...#....", "..........", "###..#....", ".........."}));
    Advance(1);
    EXPECT_EQ(Shown(), (Rows{"#.........", "##...#....", "###..#...."}));
    EXPECT_FALSE(game->shape);
    Advance(0.2f);
    EXPECT_TRUE(game->shape);
}

TEST_F(FallingBlocks, PiecesMoveOncePerPressAndTurnAnticlockwiseWhereThereIsRoom) {
    using enum Key;
    // The hook starts around column 5. Six presses to the left end at the wall after four moves,
    // and the last case is refused its second turn, which would need a column beyond the right
    // wall.
    const std::pair<std::vector<Key>, Rows> cases[] = {
        {{}, {"....#.....", "....###..."}},
        {{W}, {".....#....", ".....#....", "....##...."}},
        {{Up, MouseLeft, Left}, {"...###....", ".....#...."}},
        {{A, A, A, A, A, A}, {"#.........", "###......."}},
        {{W, D, D, D, D, D, W}, {".........#", ".........#", "........##"}}};
    for (const auto& [keys, rows] : cases) {
        Play("LeftHook");
        for (const Key key : keys) Tap(key);
        Drop();
        EXPECT_EQ(Shown(), rows);
    }
    // Holding the key for a whole second still moves the piece by one column, from 5 to 4.
    host.Press(A);
    Advance(1);
    EXPECT_EQ(game->shape->centre.x, 4);
}

TEST_F(FallingBlocks, APieceWaitsTwoDelaysThenStepsAndFallsElevenTimesFasterWhenPushed) {
    Play("Tee");
    // The delay is 1 at the first level, so the first step comes at 2 seconds and the next at 3.
    // The checks fall at 1.9, 2.1, 2.9 and 3.1 seconds, just either side of each step.
    for (const auto& [seconds, row] : {std::pair(1.9f, 18), {0.2f, 17}, {0.8f, 17}, {0.2f, 16}}) {
        Advance(seconds);
        EXPECT_EQ(game->shape->centre.y, row);
    }
    // The push takes effect at once, without waiting for the rest of the current delay.
    host.Press(Key::Down);
    Frames();
    EXPECT_EQ(game->shape->centre.y, 15);
    Advance(1.05f);
    EXPECT_EQ(game->shape->centre.y, 5);
}

TEST_F(FallingBlocks, EveryBagDealsEachShapeThreeTimesAsThePreviewPromised) {
    Play();
    for (int bag = 0; bag < 2; ++bag) {
        std::map<std::string, int> dealt;
        // The first piece was dealt by Play, so it is counted before the next is spawned. The last
        // spawn of the round already comes from the following bag, which tests the preview across
        // the border too.
        for (int piece = 0; piece < 21; ++piece) {
            ++dealt[game->shape->Owner().Name];
            const std::string promised = game->nextShapeDisplay->Owner().Name;
            game->SpawnShape();
            EXPECT_EQ(game->shape->Owner().Name, promised);
        }
        EXPECT_EQ(dealt.size(), 7u);
        for (const auto& [name, count] : dealt) EXPECT_EQ(count, 3) << name;
    }
}

TEST_F(FallingBlocks, OneHoldIsAllowedForEachLanding) {
    Play();
    const Ref<Shape> first = game->shape;
    Tap(Key::Shift);
    // Has no effect, since nothing has landed since the first hold; otherwise the first piece
    // would be back in play.
    Tap(Key::Shift);
    EXPECT_EQ(game->holdShape, first);
    EXPECT_EQ(first->centre, (Pos{-5, 10}));
    Drop();
    const Ref<Shape> third = game->shape;
    Tap(Key::MouseRight);
    EXPECT_EQ(game->shape, first);
    EXPECT_EQ(first->centre, (Pos{5, 18}));
    EXPECT_EQ(game->holdShape, third);
}

TEST_F(FallingBlocks, APieceBackFromHoldReplacesTheBlocksItLocksOnAndNoneIsLeftOver) {
    Play("Bar");
    Tap(Key::W);
    Tap(Key::Shift);
    Drop();
    // Column 5 is filled from row 1 to row 17. The bottom row is left empty because the bar just
    // dropped lies there.
    Rows tower(17, ".....#....");
    tower.push_back("..........");
    Fill(tower);
    Tap(Key::Shift);
    Drop();
    // A flat bar could meet this single column only once, so two errors also show that the held
    // bar is still upright.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "overlapping blocks"));
    ASSERT_TRUE(AdvanceUntil([&] { return game->HighscoreScreen->IsActive(); }));
    // A block replaced in the grid but left in the scene would be found here.
    EXPECT_FALSE(game->PlayField->TryFind("Block"));
}

TEST_F(FallingBlocks, AScoreTakesThePlaceOfTheFirstOneItBeats) {
    using Table = std::vector<int>;
    // A tie does not beat the older score: a second 500 takes place 2, and a 1 against a last 1
    // takes none. Places count from 1, -1 stands for no place, and a short table is filled up with
    // zeros.
    const std::tuple<Table, int, int, Table> cases[] = {{{}, 0, -1, {0, 0, 0, 0, 0}},
                                                        {{500, 300}, 500, 2, {500, 500, 300, 0, 0}},
                                                        {{9, 7, 5, 3, 1}, 10, 1, {10, 9, 7, 5, 3}},
                                                        {{9, 7, 5, 3, 1}, 3, 5, {9, 7, 5, 3, 3}},
                                                        {{9, 7, 5, 3, 1}, 1, -1, {9, 7, 5, 3, 1}}};
    for (const auto& [before, score, place, after] : cases) {
        Play();
        game->SetHiScores(before);
        game->Score->Set(score);
        // Neither a place nor -1, so it can mean that the end has not been reported yet.
        int reported = 0;
        game->OnGameEnd.Add(*game, [&](float, bool, int taken) { reported = taken; });
        Lose();
        ASSERT_TRUE(AdvanceUntil([&] { return reported != 0; }));
        EXPECT_EQ(reported, place);
        EXPECT_EQ(game->GetHiScores(), after);
        EXPECT_EQ(game->newHiscoreObject->IsActive(), place > 0);
        EXPECT_FALSE(game->Music->IsPlaying());
        EXPECT_EQ(game->Music->Volume, 1);
    }
}

TEST_F(FallingBlocks, WalkingAwayForfeitsTheScoreAndOnlyTheRowCountCarriesOver) {
    Play("Bar");
    game->level->Set(9);
    game->SetFallingBlocksTimeScale();
    // The flat bar fills columns 3 to 6 and completes the bottom row, so the player leaves while
    // rows are being cleared.
    Fill({"#.........", "###....###"});
    Drop();
    game->Deactivate();
    EXPECT_TRUE(game->HighscoreScreen->IsActive());
    EXPECT_EQ(game->GetHiScores()[0], 0);

    game->Activate();
    Pulse();
    EXPECT_EQ(Shown(), Rows());
    EXPECT_EQ(game->Score->Value(), 0);
    EXPECT_EQ(game->level->Value(), 1);
    // Two delays of the first level. A delay left over from level 9 would be far shorter.
    EXPECT_EQ(game->shape->fallDelayRemaining, 2);
    EXPECT_FALSE(game->isClearingLines);
    EXPECT_EQ(game->levelCounter, 1);
}

TEST_F(FallingBlocks, DisplaysShowTheLowestDigitsAndZerosForANegativeNumber) {
    Play();
    for (const auto& [value, digits] : {std::pair(1234, "001234"), {-5, "000000"}, {98765432, "765432"}}) {
        game->Score->Set(value);
        std::string shown;
        for (const Object* digit : game->Score->scoreDigits) {
            // Digits are stored lowest first, hence the insertion at the front. The texture moves
            // by a tenth for each digit, and rounding keeps an offset such as 0.7 from being read
            // as 6.
            shown.insert(0, std::to_string(std::lround(digit->Require<MeshRenderer>().Material->TextureOffset.x * 10)));
        }
        EXPECT_EQ(shown, digits);
    }
}

TEST_F(FallingBlocks, AWiderGridStaysInTheMiddleOfTheScreen) {
    Play();
    const Vec3 middle = game->GridBG->Position();
    Play("Tee", 12);
    EXPECT_LT(glm::distance(game->GridBG->Position(), middle), 1e-5f);
    // Half of twelve columns, as 5 is half of ten. The preview keeps to the right of the wider
    // grid.
    EXPECT_EQ(game->shape->centre.x, 6);
    EXPECT_EQ(game->nextShapeDisplay->centre.x, 16);
}

TEST_F(FallingBlocks, AFullGridCostsNoMoreDrawCallsThanAnEmptyOne) {
    Play();
    game->Owner().Find("Camera_ArcadeMachine").Add<Camera>();
    running->Draw();
    const auto empty = gl::Statistics().DrawCalls;
    // These are 18 rows of 9, or 162 blocks, and together they may add one draw call. The open
    // column keeps the rows incomplete.
    Fill(Rows(18, "#########."));
    running->Draw();
    EXPECT_LE(gl::Statistics().DrawCalls, empty + 1);
}

}  // namespace
}  // namespace game::ArcadeMiniGames
