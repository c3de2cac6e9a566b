#pragma once

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "game/core/prelude.h"

namespace game {

/// Fits its object's camera to a 4:3 picture in the middle of the screen, once.
class FourThreeAspect : public Component {
public:
    void OnStart() override {
        const Vec2 screen = application::ScreenSize();
        const float ratio = screen.x / screen.y / 1.3333334f;
        const Vec2 size = ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1);
        Owner().Require<Camera>().Viewport = {(1.0f - size) / 2.0f, (1.0f + size) / 2.0f};
    }
};

}  // namespace game
