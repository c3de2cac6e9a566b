#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/scripted_host.h"
#include "engine/scene/scenes.h"

/// The real engine on a stepped clock. A test fails if it logs an error that it did not take with TakeErrors.
class EngineTest : public testing::Test {
protected:
    engine::ScriptedHost host;
    std::optional<engine::Engine> running;
    std::vector<std::string> logged;

    EngineTest();
    ~EngineTest() override;

    /// Ends the program and starts a new one, with what `host` says now.
    void RestartEngine();
    /// Replaces the scene with the one that `build` makes, and runs its first frame.
    void Build(std::function<void()> build);

    void Frames(int count = 1);
    /// Seconds of real time.
    void Advance(float seconds);
    /// Runs frames until the condition holds; false if it does not within that many seconds.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Down for a frame, then up for a frame.
    void Tap(engine::Key key);
    /// By finger on a phone, else by mouse.
    void TapAt(engine::Vec2 pixel);

    std::vector<std::string> TakeErrors();
    bool WasLogged(std::string_view text) const;

private:
    std::vector<std::string> errors_;
};
