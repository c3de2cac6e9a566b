/*
 * Makes a cabinet model playable by finding its nodes by name and hanging the game's parts on
 * them. Sizes, colours, terms and phases come from the extras stored with the nodes, and the block
 * shapes from the "arcade" data. Shapes are loaded first, because the decorative tumblers copy
 * them. A node's name or extras can therefore not be changed in the model without changing the
 * code here.
 */
#include "engine/audio/audio.h"
#include "engine/storage/data.h"
#include "game/arcade/arcade_animator.h"
#include "game/arcade/input_controller.h"
#include "game/arcade/number.h"
#include "scenes/cabinet.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

using namespace ArcadeMiniGames;

constexpr int HiScorePlaces = 5;
/// Of a cell of the digit strip.
constexpr float DigitAspect = 0.75f;

Number& AddNumber(Object& node) {
    // The node must carry extras with "digits", "height" and "ink"; the pointer is not checked.
    const Data& extras = *node.Extras;
    const int places = extras["digits"].AsInt();
    const Vec2 size = Vec2(DigitAspect, 1) * extras["height"].AsFloat();
    const Material strip{.BaseColor = extras["ink"].AsColor(),
                         .BaseTexture = LoadTexture("arcade/digits"),
                         .TextureScale = {0.1f, 1},
                         .IsUnlit = true,
                         .IsTransparent = true};
    auto& number = node.Add<Number>();
    for (int place = 0; place < places; ++place) {
        Object& digit = node.AddChild("Digit");
        // Centres the row on the node and fills it from the positive end of the axis. With three
        // places the offsets are +1, 0 and -1 digit widths, so the first entry of scoreDigits is
        // the one furthest along axis::Right.
        digit.SetLocalPosition(axis::Right * size.x * (float(places - 1) / 2 - float(place)));
        digit.SetLocalScale(Vec3(size, 1));
        digit.Add<MeshRenderer>(QuadMesh(), MakeMaterial(strip));
        number.scoreDigits.push_back(digit);
    }
    return number;
}

void AddWords(Object& node) {
    const Data& extras = *node.Extras;
    const Vec2 room = extras["canvas"].AsVec2();
    // The width follows the proportions of the room: one three times as wide as it is high gives
    // 300.
    auto& canvas = AddWorldCanvas(node, 100 * room.x / room.y);
    AddLabel(canvas, Fill(), Term(extras["term"].AsString()), 72, extras["ink"].AsColor()).Wraps = false;
}

Shape& AddShapeTemplate(Object& object, const Data& data) {
    auto& shape = object.Add<Shape>();
    for (const Data& cell : data["cells"].Items()) shape.cells.push_back({int(cell.AsVec2().x), int(cell.AsVec2().y)});
    // All blocks have one texture and are opaque, so that the renderer draws them in one go.
    const SharedMaterial glaze = MakeMaterial(
        {.BaseColor = data["color"].AsColor(), .BaseTexture = LoadTexture("arcade/block"), .IsUnlit = true});
    // Kept as a function so that whoever needs a block can dress an empty object with it. The
    // material is captured by value and so lasts as long as the function does.
    shape.block = [glaze](Object& block) { block.Add<MeshRenderer>(QuadMesh(), glaze); };
    return shape;
}

void AddTumbler(Object& node, const Shape& shape) {
    auto& tumbler = node.Add<Tumbler>();
    // The top is where the node sits in the model, while the bottom comes from its extras, so
    // moving the node alone changes the length of the fall.
    tumbler.Top = node.LocalPosition().y;
    tumbler.Bottom = (*node.Extras)["bottom"].AsFloat();
    tumbler.Phase = (*node.Extras)["phase"].AsFloat();
    for (const Pos cell : shape.cells) {
        Object& block = node.AddChild("Block");
        block.SetLocalPosition(cell.Place());
        shape.block(block);
    }
}

void AddOrnaments(Object& cabinet, const FallingBlocksController& game) {
    std::vector<Object*> nodes;
    // Collected before anything is added, because words and tumblers may create children and would
    // change the tree while it is being walked.
    cabinet.Visit([&](Object& node) { nodes.push_back(&node); });
    std::size_t tumblers = 0;
    for (Object* node : nodes) {
        if (node->Name == "Words") AddWords(*node);
        // Tumblers take the shapes in turn and start over when they run out: with seven shapes the
        // eighth tumbler gets the first again. At least one shape is needed, or the remainder
        // divides by zero.
        if (node->Name == "Tumbler") AddTumbler(*node, *game.shapes[tumblers++ % game.shapes.size()]);
        if (node->Name == "Bulbs") node->Add<ChaseLight>().Phase = (*node->Extras)["phase"].AsFloat();
    }
}

void AddScreens(Object& cabinet, FallingBlocksController& game) {
    game.GameContainer = cabinet.Find("GameContainer");
    game.StartScreen = cabinet.Find("StartScreen");
    game.PlayField = cabinet.Find("PlayField");
    game.gameOverObject = cabinet.Find("GameOver");
    game.newHiscoreObject = cabinet.Find("NewHighScore");
    game.HighscoreScreen = cabinet.Find("HighscoreScreen");
    game.GridBG = cabinet.Find("GridBG");
    game.GridBorder = cabinet.Find("GridBorder");
    game.Score = AddNumber(cabinet.Find("Score"));
    game.level = AddNumber(cabinet.Find("Level"));
    game.NewHighScoreColor = palette::Mustard;
    for (int place = 1; place <= HiScorePlaces; ++place) {
        // A rank is written once and never changes, so its number is not kept. The score beside it
        // is kept, with first place at index 0.
        AddNumber(cabinet.Find(fmt::format("Rank{}", place))).Set(place);
        game.HiScores.push_back(AddNumber(cabinet.Find(fmt::format("HiScore{}", place))));
    }
}

void AddSounds(Object& speaker, FallingBlocksController& game) {
    game.Music = speaker.Add<AudioSource>("music/cabinet_loop");
    game.Music->Loops = game.Music->IsSpatial = true;
    game.ButtonSound = LoadClip("arcade/start");
    game.DieSound = LoadClip("arcade/game_over");
    game.LandSound = LoadClip("arcade/land");
    game.ScoreSound = LoadClip("arcade/score");
}

void AddDeck(Object& cabinet) {
    auto& deck = cabinet.Add<ArcadeAnimator>();
    deck.Joystick = cabinet.Find("Joystick");
    deck.ContinueButton = cabinet.Find("ContinueButton");
    deck.AButton = cabinet.Find("AButton");
    deck.BButton = cabinet.Find("BButton");
    deck.XButton = cabinet.Find("XButton");
    deck.YButton = cabinet.Find("YButton");
}

}  // namespace

FallingBlocksController& AddFallingBlocks(Object& cabinet) {
    // Added to the cabinet's own object, where code that sets up the controls can look it up.
    cabinet.Add<InputController>();
    auto& game = cabinet.Add<FallingBlocksController>();
    Object& templates = cabinet.AddChild("Shapes");
    for (const auto& [name, data] : Data::Load("arcade")["shapes"].Members()) {
        game.shapes.push_back(AddShapeTemplate(templates.AddChild(name), data));
    }
    AddScreens(cabinet, game);
    // Only after the loop above, since it picks from the game's shapes.
    AddOrnaments(cabinet, game);
    AddSounds(cabinet.Find("Screen"), game);
    AddDeck(cabinet);
    return game;
}

}  // namespace scenes
