#pragma once

#include <functional>

#include "scenes/widgets.h"

/// What the pieces of the heads-up display share.
namespace scenes {

/// A plate with an ink rim, which sets it off from whatever lies behind. Returns the rim: add the content to that.
Image& AddHudCard(Widget parent, const Place& place, Color tint = palette::Cream);

/// All of a screen canvas but the pause button's column. While the register or the computer is in use it is as wide
/// as their screen, so that what is in its corners lies in that screen's header.
RectTransform& AddHudFrame(Widget screen);

struct GameScene;

/// The HUD's panels and the on-screen controls, as far as they lie over the view: what points across the view keeps
/// clear of them. After the controls, the pause button, the deliveries and everything that makes a HUD.
std::vector<Ref<Object>> PanelsOverTheView(const GameScene& scene);

/// Runs at the end of each frame in which the object is active. For looks that follow the state of the game.
void EachFrame(Widget owner, std::function<void()> refresh);

}  // namespace scenes
