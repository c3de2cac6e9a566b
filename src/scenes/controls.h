#pragma once

#include "scenes/widgets.h"

namespace scenes {

struct GameScene;

/// The on-screen controls, for later builders to find with scene.Manager<Controls>().
struct Controls : Component {
    Ref<engine::Canvas> Canvas;
    /// Shows and hides them all.
    Ref<CanvasGroup> Group;
    Ref<engine::Joystick> Joystick;
    Ref<Touchpad> LookPad;
    Ref<Button> Interact, InteractAlt, Sprint, Crouch, Zoom;
    Ref<Label> AltLabel;
    Ref<Image> StaminaFill;
};

/// Sized for thumbs on a phone; on a desktop smaller, and each marked with its key.
Controls& AddControls(const GameScene& scene);

}  // namespace scenes
