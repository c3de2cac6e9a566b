#pragma once

#include "engine/animation/tween.h"
#include "game/core/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Flashes one label red for half a second. A new flash cuts the running one short.
class RedFlash {
public:
    void Play(Component& owner, Label* label);

private:
    Tween tween;
};

/// The little knock that a changed number gets.
void Punch(Component& owner, Object& widget);

/// Shows a popup by growing it from nothing, past its size and back, in 0.3 s.
void PopIn(Component& owner, Object& popup);

/// Swells a popup, shrinks it to nothing and deactivates `shown`, which is it or holds it, in 0.5 s.
void PopOut(Component& owner, Object& popup, Object& shown);

}  // namespace game
