/*
 * Answers a click with a short shrinking punch, after which a derived button can raise its own
 * event, and switches sets of objects on and off.
 */
#include "game/core/buttons.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"

namespace game {

void Button_Base::OnCreate() { Owner().Require<Button>().OnClick.Add(*this, &Button_Base::OnClickButton); }

void Button_Base::OnDisable() {
    // A button disabled in mid-punch would otherwise come back at whatever scale it had reached.
    tween::StopAll(Owner());
    Owner().SetLocalScale(1);
}

void Button_Base::OnClickButton() {
    tween::PunchScale(*this, Owner(), -0.1f, 0.1f, 3, 0.4f).Then([this] { tween::Scale(*this, Owner(), 1, 0.02f); });
}

void Button_Action::OnClickButton() {
    Button_Base::OnClickButton();
    EventOnClick();
}

void UI_EnableDisableToggle::ToggleObjects() {
    for (Object* object : ObjectsToEnable) SetActive(object, true);
    for (Object* object : ObjectsToDisable) SetActive(object, false);
}

}  // namespace game
