#pragma once

#include "engine/ui/graphic.h"
#include "game/core/prelude.h"

namespace game {

/// The black overlay. A new fade replaces the running one, but nothing stops FirstFadeToWhite from switching the
/// overlay off at its time: that is what reveals the menu.
class FadeManager : public Component {
public:
    static inline Ref<FadeManager> instance;

    Ref<Object> FadeNoir;
    bool isFullBlack = false;

    void OnCreate() override;

    void FadeToBlack(float seconds);
    void FadeToWhite(float seconds);
    Routine Coroutine_FadeToWhite(float seconds);
    /// Reveals a scene that has just been loaded.
    Routine FirstFadeToWhite();
    void Start_FirstFadeToWhite() { Start(FirstFadeToWhite()); }

private:
    void Show(Color color);
    void SwitchOff();

    Ref<Image> FadeNoirImage;
    RoutineHandle fadingToWhite;
};

}  // namespace game
