#pragma once

#include <optional>
#include <string>
#include <vector>

namespace scenes {

struct LaunchOptions {
    std::string Scene = "Start";
    /// The user's data folder when empty.
    std::string SaveFolder;
    bool UsesDemoServices = false;
    bool IsPlayTest = false;
    /// With a list, even an empty one, the developer object exists. Each entry is SWITCH or SWITCH=VALUE.
    std::optional<std::vector<std::string>> DeveloperSwitches;
};

/// Throws std::invalid_argument for an unknown scene or switch. It needs no engine, so it can come before the window.
void Check(const LaunchOptions& options);

/// Starts the game in the running engine: makes what lasts for the whole program and asks for the first scene.
/// Throws as Check does.
void Launch(const LaunchOptions& options);

}  // namespace scenes
