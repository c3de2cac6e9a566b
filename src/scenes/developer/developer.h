#pragma once

#include "scenes/game_scene.h"
#include "scenes/widgets.h"

/// What only developers see. Its texts are not translated.
namespace scenes {

/// What --dev brings, for the rest of the program: the switches, keys, menu and debug lines.
void AddDeveloperTools(const std::vector<std::string>& switches);

void BuildRegisterTest();
void BuildDropPrototype();
void BuildProps();

/// The scene "Game" with a free player and no day: no tutorial, orders or customers.
GameScene BuildIdleRestaurant();

/// Keeps a label saying what `read` says.
void ShowReading(Label& label, std::function<const char*()> read);

}  // namespace scenes
