#include "game/core/ui_effects.h"

#include "engine/ui/graphic.h"

namespace game {

void RedFlash::Play(Component& owner, Label* label) {
    if (!label) return;
    if (!tween) tween = tween::To(owner, *label, &Label::Color, color::Red, 0.25f).Yoyo(2).Reusable();
    tween.Restart();
}

void Punch(Component& owner, Object& widget) {
    // A running knock would move the scale again before the new one has read where to come back to.
    tween::StopAll(widget);
    widget.SetLocalScale(1);
    tween::PunchScale(owner, widget, 0.1f, 0.2f, 5, 0.5f);
}

void PopIn(Component& owner, Object& popup) {
    popup.SetLocalScale(0);
    popup.SetActive(true);
    tween::Scale(owner, popup, 1, 0.3f).Eased(Ease::OutBack);
}

void PopOut(Component& owner, Object& popup, Object& shown) {
    tween::Scale(owner, popup, 1.1f, 0.2f).Then([&owner, &popup, shown = Ref<Object>(shown)] {
        tween::Scale(owner, popup, 0, 0.3f).Then([shown] { SetActive(shown, false); });
    });
}

}  // namespace game
