/*
 * Works out what an object inherits from the root down, so that nearer controls replace farther
 * ones, alphas multiply and a flag once off stays off.
 */
#include "engine/ui/walk.h"

namespace engine {

Inherited Inherited::At(const Object& object) {
    Inherited inherited = object.Parent() ? At(*object.Parent()) : Inherited();
    inherited.Enter(object);
    return inherited;
}

void Inherited::Enter(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* control = dynamic_cast<engine::Control*>(component.get())) {
            // A disabled control is taken too, so a pointer on it does not fall through to a
            // control above it in the tree.
            Control = control;
            if (auto* scroll = dynamic_cast<ScrollView*>(control)) Scroll = scroll;
        } else if (dynamic_cast<const Canvas*>(component.get())) {
            IsShown &= component->Enabled();
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->Enabled()) {
            Alpha *= Clamp01(group->Alpha);
            Interactable &= group->Interactable;
            BlocksRaycasts &= group->BlocksRaycasts;
        }
    }
}

}  // namespace engine
