#pragma once

#include "scenes/game_scene.h"
#include "scenes/widgets.h"

/// The contents of the computer's pages. Each fills `page` and wires the manager that it shows.
namespace scenes {

void AddShopPage(const GameScene& scene, Widget page);
void AddDeliveriesPage(const GameScene& scene, Widget page);
void AddUpgradesPage(const GameScene& scene, Widget page);
void AddLicencesPage(Widget page);

/// What stands in the place of an empty list: a pale picture and a line of text.
Object& AddEmptyNote(Widget parent, const Place& place, std::string_view icon, Words words);

}  // namespace scenes
