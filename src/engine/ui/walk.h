#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/placement.h"

namespace engine {

/// What an object of the interface takes over from those above it.
struct Inherited {
    bool IsShown = true;
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    /// In canvas units.
    Rect Clip{Vec2(-Infinity), Vec2(Infinity)};
    /// The nearest of each on or above it.
    engine::Control* Control = nullptr;
    ScrollView* Scroll = nullptr;

    /// Everything but the clip, for an object anywhere in the scene.
    static Inherited At(const Object& object);
    /// Takes in the object's own canvas, group and control.
    void Enter(const Object& object);

    bool TakesInput() const { return IsShown && Interactable && BlocksRaycasts; }
};

/// Calls visit(object, placement, inherited) for what is shown here and below, in drawing order.
/// The visitor returns whether to go on below that object.
template <class Visitor>
void Walk(const Object& object, const Placement& placement, Inherited inherited, Visitor& visit) {
    if (!inherited.IsShown || !visit(object, placement, inherited) || object.Children().empty()) return;
    if (inherited.Scroll && &inherited.Scroll->Owner() == &object) {
        const Rect view = placement.Extent();
        inherited.Clip = {glm::max(inherited.Clip.Min, view.Min), glm::min(inherited.Clip.Max, view.Max)};
    }
    ChildPlacer placer(object, placement);
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        Inherited below = inherited;
        below.Enter(*child);
        Walk(*child, placer.Next(*child), below, visit);
    }
}

template <class Visitor>
void Walk(const Canvas& root, Visitor visit) {
    Walk(root.Owner(), PlacementOf(root.Owner()), Inherited::At(root.Owner()), visit);
}

}  // namespace engine
