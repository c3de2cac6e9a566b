#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace autoplay {

struct Settings {
    int Days = 1;
    std::string SaveFolder;
    std::uint64_t Seed = 1;
    bool IsPhone = false;
    engine::Vec2 Size{1280, 720};
    float FrameSeconds = 1.0f / 60;
    /// By its English name; chosen in the options. Empty keeps the language of the save.
    std::string Language;
    /// Empty takes no pictures.
    std::string ShotsFolder;
    bool IsChaotic = false;
};

struct Outcome {
    int Days = 0;
    int Orders = 0;
    int Errors = 0;
    double GameSeconds = 0;
    double WallSeconds = 0;
    /// At the end of each day.
    std::vector<int> ResidentMegabytes;
    float Money = 0;
    std::map<std::string, int> Deeds;
    /// What it was trying to do when it gave up; empty when the days were finished.
    std::string Stuck;

    bool IsSuccess() const { return Stuck.empty() && Errors == 0; }
    /// One line of JSON.
    std::string Summary() const;
};

/// Starts the game at its first scene in an engine of its own, plays that many more days, and quits.
/// Throws std::invalid_argument for an unknown language.
Outcome Play(const Settings& settings);

}  // namespace autoplay
