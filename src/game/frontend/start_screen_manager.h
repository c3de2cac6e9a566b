#pragma once

#include "engine/ui/graphic.h"
#include "game/core/prelude.h"

namespace game {

/// The first scene: starts the ads service, asks for consent and goes on to the menu.
class StartScreenManager : public Component {
public:
    Ref<Image> LoadingCircle;

    void OnStart() override { Start(Open()); }

private:
    Routine Open();
    Routine GoOnToMenu();
};

}  // namespace game
