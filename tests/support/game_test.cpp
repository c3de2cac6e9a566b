#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>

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
