#pragma once

#include <string>

#include "game/core/prelude.h"

namespace engine {
class Button;
class Joystick;
}  // namespace engine

namespace game::ArcadeMiniGames {

/// What is held on a cabinet, and (the Start flags) what went down in this frame.
/// Continue, Quit, B and Y are bound to nothing: they are for other components to raise.
struct InputState {
    bool Continue = false, Quit = false, A = false, B = false, X = false, Y = false;
    bool Left = false, Right = false, Up = false, Down = false;
    bool ContinueStart = false, QuitStart = false, AStart = false, BStart = false, XStart = false, YStart = false;
    bool LeftStart = false, RightStart = false, UpStart = false, DownStart = false;
    float Horizontal = 0, Vertical = 0;
};

/// Reads a cabinet's controls from named inputs, or on phones from the on-screen stick and two buttons.
class InputController final : public Component, public InputState {
public:
    std::string AButton = "Fire1", XButton = "Fire3";
    /// Whether directions come from the two axes or from the four direction buttons.
    bool useAxis = true;
    std::string HorizontalAxis = "Horizontal", VerticalAxis = "Vertical";
    std::string LeftButton, RightButton, UpButton, DownButton;
    bool StartInUse = false;

    bool UseMobileInput = false;
    Ref<Joystick> Joystick_Movement;
    Ref<Button> Button_Interact, Button_Interact_Alt;

    void OnCreate() override { SetInUse(StartInUse); }
    void OnFrame() override;

    bool InUse() const { return inUse; }
    /// Switching it off lets go of everything.
    void SetInUse(bool isInUse);
    /// A held direction gives one press, and never repeats.
    void SetDirectionalInput(bool newLeft, bool newRight, bool newUp, bool newDown);

private:
    void ReadButtons();
    void ReadAxes();
    void ReadDirectionButtons();

    bool inUse = false;
};

}  // namespace game::ArcadeMiniGames
