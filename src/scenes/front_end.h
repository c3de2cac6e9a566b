#pragma once

#include "scenes/game_scene.h"
#include "scenes/widgets.h"

namespace scenes {

void BuildStartScene();
void BuildMenuScene();

/// Templates of what lasts for the whole program.
void AddFade(Object& object);
void AddLoadingScreen(Object& object);
void AddOptions(Object& object);
/// Replaces the outside services by labelled placards.
void AddDemoServices(Object& object);

/// A popup that asks something.
struct Question {
    Object& Root;
    Button& Yes;
    Button& No;
};
Question AddQuestion(Widget parent, std::string name, Words title, Words question);

}  // namespace scenes
