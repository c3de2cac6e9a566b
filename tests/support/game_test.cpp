#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/ui/controls.h"

namespace {

engine::Button* ReachableButton(std::string_view name) {
    for (engine::Button* button : engine::scene::FindAll<engine::Button>(engine::Inactive::Skip)) {
        if (button->Owner().Name == name && button->IsReachable()) return button;
    }
    return nullptr;
}

}  // namespace

GameTest::GameTest() {
    std::string folder = std::filesystem::temp_directory_path() / "griddle-XXXXXX";
    options.SaveFolder = mkdtemp(folder.data());
}

GameTest::~GameTest() {
    running.reset();
    std::filesystem::remove_all(options.SaveFolder);
}

void GameTest::Launch(const std::string& scene) {
    RestartEngine();
    options.Scene = scene;
    scenes::Launch(options);
    Frames();
}

bool GameTest::CanClick(std::string_view button) { return ReachableButton(button); }

void GameTest::Click(std::string_view button) {
    ASSERT_TRUE(AdvanceUntil([&] { return CanClick(button); }, 15)) << button;
    TapAt(ReachableButton(button)->Owner().Require<engine::RectTransform>().ScreenRect().Center());
}

std::string GameTest::FileText(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}
