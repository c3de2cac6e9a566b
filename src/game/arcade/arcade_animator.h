#pragma once

#include "game/core/prelude.h"

/// The moving parts of a cabinet.
namespace game::ArcadeMiniGames {

class InputController;

/// Tilts the stick and presses the buttons as the input on the same object says. Each rests at its local origin.
class ArcadeAnimator final : public Component {
public:
    Ref<Object> Joystick, ContinueButton, AButton, BButton, XButton, YButton;

    void OnStart() override;
    void OnFrame() override;

private:
    static void AnimateButton(Object& button, bool isPressed);

    Ref<InputController> inputController;
};

/// Dims and brightens the mesh on its object. Lamps of different phases seem to chase each other.
class ChaseLight final : public Component {
public:
    /// In cycles.
    float Phase = 0;

    void OnFrame() override;
};

/// Lets an ornament tumble down a screen over and over, growing in at the top and shrinking away at the bottom.
class Tumbler final : public Component {
public:
    /// Local heights.
    float Top = 0, Bottom = 0;
    float FallSeconds = 7;
    /// In falls.
    float Phase = 0;

    void OnFrame() override;
};

}  // namespace game::ArcadeMiniGames
