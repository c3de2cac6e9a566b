#pragma once

#include "autoplay/body.h"
#include "game/core/prelude.h"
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

    /// Whether a button of that name can be pressed now.
    static bool CanClick(std::string_view button);
    /// Waits until it can, and taps it.
    void Click(std::string_view button);

    static std::string FileText(const std::string& path);
};
