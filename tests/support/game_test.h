#pragma once

#include "autoplay/body.h"
#include "game/core/debug_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/saves.h"
#include "scenes/launch.h"
#include "support/engine_test.h"

/// The real game, with a save folder of its own that is empty at first.
class GameTest : public EngineTest {
protected:
    scenes::LaunchOptions options;
    /// These play by real input, and throw when they cannot.
    autoplay::Hands hands{host, [this] { Frames(); }};
    autoplay::Body body{hands};

    GameTest();
    ~GameTest() override;

    /// Starts the program anew on that scene, with `host` and `options` as they are now, and runs its first frame.
    void Launch(const std::string& scene = "Game");
    /// The same for the game scene, with a developer object whose switches are all off.
    game::DebugManager& LaunchWithSwitches();
    /// Starts the program and its day, without the tutorial.
    void Open();
    /// Until the player is free and the day's orders are listed.
    void WaitForPlay();

    static game::PlayerDataManager& Books() { return *game::PlayerDataManager::instance; }
    /// Throws when the scene has no such object.
    static engine::Object& Find(std::string_view path);

    /// Whether a button of that name can be pressed now.
    static bool CanClick(std::string_view button);
    /// Waits until it can, in this scene or a later one, and presses it.
    void Click(std::string_view button);

    std::string SavePath() const { return options.SaveFolder + "/progress.sav"; }
    /// What a program started now would find.
    engine::SaveFile OnDisk() const { return engine::SaveFile(SavePath()); }
    /// Makes the save one that can be continued on that day.
    void SaveDay(int day);
    static std::string FileText(const std::string& path);
};
