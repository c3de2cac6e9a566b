#pragma once

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/core/prelude.h"

namespace game {

/// Quits on escape or the back key, in any scene.
class BackButtonQuitManager : public Component {
public:
    InputAction* Action_Escape = nullptr;

    void OnCreate() override {
        Owner().KeepAcrossScenes();
        Action_Escape->Performed.Add(*this, application::Quit);
    }
};

}  // namespace game
