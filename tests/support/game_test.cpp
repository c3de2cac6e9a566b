/*
 * Runs the whole game on a throwaway save folder and works its buttons through `hands`. Launch
 * restarts the engine and loads a scene, LaunchWithSwitches adds a debug object to it, and Open
 * goes on from there until the player can move. Waiting and clicking run frames, so game time
 * passes in them.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/ui/controls.h"
#include "game/player/player_movement.h"

using namespace game;

GameTest::GameTest() {
    std::string folder = std::filesystem::temp_directory_path() / "griddle-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs a string that it may change.
    options.SaveFolder = mkdtemp(folder.data());
}

GameTest::~GameTest() {
    // The engine ends before the folder is removed, so that it can no longer write there.
    running.reset();
    std::filesystem::remove_all(options.SaveFolder);
}

void GameTest::Launch(const std::string& scene) {
    RestartEngine();
    options.Scene = scene;
    scenes::Launch(options);
    Frames();
}

DebugManager& GameTest::LaunchWithSwitches() {
    Launch();
    return Instantiate([](Object& object) { object.Add<DebugManager>(); }, "Developer").Require<DebugManager>();
}

void GameTest::Open() {
    LaunchWithSwitches().AlwaysSkipTutorial = true;
    WaitForPlay();
}

void GameTest::WaitForPlay() {
    hands.WaitFor("play", [] { return PlayerMovement::instance && PlayerMovement::instance->canMove; });
    Advance(1.5f);
}

Object& GameTest::Find(std::string_view path) {
    Object* found = scene::TryFind(path);
    if (!found) throw std::runtime_error("Nothing is named " + std::string(path));
    return *found;
}

bool GameTest::CanClick(std::string_view button) {
    return std::ranges::any_of(scene::FindAll<Button>(Inactive::Skip),
                               [=](const Button* each) { return each->Owner().Name == button && each->IsReachable(); });
}

void GameTest::Click(std::string_view button) {
    hands.WaitFor(
        button, [=] { return CanClick(button); }, 15);
    hands.Press(button);
}

void GameTest::SaveDay(int day) {
    SaveFile file = OnDisk();
    file.Save(Key_CurrentDay, day);
    file.Save(Key_hasPlayedEnoughForContinue, true);
}

std::string GameTest::FileText(const std::string& path) {
    // A file that cannot be opened reads as an empty string, just like an empty one.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}
