#pragma once

#include "engine/audio/audio.h"
#include "game/core/prelude.h"

namespace game {

/// The sounds that belong to no one place, for anyone to play.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    Ref<AudioSource> MusicInGame, MusicMenu, ObjectiveCompleted, Error, EndOfDay, LevelUp;
    Ref<AudioSource> Click_Select, Click_Select2, Click_Confirm, Click_BackCancel, PopupShow;
    Ref<AudioSource> Coins1, Buy, Button_OnHoverEnter, Cleaning_BrushingA, Cleaning_BrushingB;

    void OnCreate() override;
    void PlayMusic_Menu();
    void StopMusic_Menu();
};

}  // namespace game
