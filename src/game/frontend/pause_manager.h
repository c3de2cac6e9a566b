#pragma once

#include "engine/audio/audio.h"
#include "engine/platform/host.h"
#include "game/core/prelude.h"

namespace game {

/// The pause button and its menu. While paused, game time stands still and the cursor is free.
class PauseManager : public Component {
public:
    static inline Ref<PauseManager> instance;

    Ref<Object> CanvasPause, Button_Pause, PauseMenu;
    const AudioClip* Click_Select = nullptr;

    void OnCreate() override;
    void OnStart() override;

    void SetButtonPauseIsShowing(bool isShowing);
    void OpenPauseMenu();

    void OnClick_Button_Pause();
    void OnClick_Button_Continue();
    void OnClick_Button_Options();
    void OnClick_RestartDay();
    void OnClick_Button_Quit();

private:
    void CountPauseForAds();
    void SetMenuIsOpen(bool isOpen);
    void HideMenuWithClick();
    Routine RestartDay();
    Routine QuitToMenu();

    Ref<engine::AudioSource> AudioSource;
    int Count_PlayerEnterPause = 0;
    CursorMode cursorInPlay = CursorMode::Free;
};

}  // namespace game
