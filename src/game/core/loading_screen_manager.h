#pragma once

#include "engine/ui/canvas.h"
#include "game/core/prelude.h"

namespace game {

/// Changes between the menu and the game behind the loading screen. A change asked for while one runs takes over.
class LoadingScreenManager : public Component {
public:
    static inline Ref<LoadingScreenManager> instance;

    Ref<CanvasGroup> CanvasGroup_LoadingScreen;

    void OnCreate() override;
    void OnStart() override;

    void LoadGameScene();
    void LoadMenuScene();
    bool GetIsInLoadingScreen() const { return isInLoadingScreen; }

private:
    void BeginChange(std::string sceneName);
    Routine LoadingScene(std::string sceneName);
    Routine ShowInAppReviewIfPossible();

    RoutineHandle change;
    bool isLoadingMenu = false;
    bool InAppReviewPopupAlreadyShown = false;
    bool isInLoadingScreen = false;
};

}  // namespace game
