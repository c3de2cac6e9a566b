#pragma once

#include "game/core/prelude.h"

namespace game {

/// A panel button that gives a little when clicked. It hears the clicks of the engine's Button on its own object.
class Button_Base : public Component {
public:
    void OnCreate() override;
    void OnDisable() override;

    virtual void OnClickButton();
    void OnHoverEnter() {}
    void OnHoverExit() {}
};

class Button_Action : public Button_Base {
public:
    Event<> EventOnClick;

    void OnClickButton() override;
};

class UI_EnableDisableToggle : public Component {
public:
    std::vector<Ref<Object>> ObjectsToEnable, ObjectsToDisable;

    void ToggleObjects();
};

}  // namespace game
