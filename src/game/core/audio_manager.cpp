/*
 * Raises the menu music's volume to 1 in a tenth of a second and lowers it to 0 over a full one,
 * stopping the source only when that fade ends.
 */
#include "game/core/audio_manager.h"

#include "engine/animation/tween.h"
#include "game/core/small_managers.h"

namespace game {

void AudioManager::OnCreate() { BecomePersistentInstance(*this); }

void AudioManager::PlayMusic_Menu() {
    if (MusicMenu->IsPlaying()) return;
    MusicMenu->Play();
    tween::To(*this, *MusicMenu, &AudioSource::Volume, 1, 0.1f);
}

void AudioManager::StopMusic_Menu() {
    if (!MusicMenu->IsPlaying()) return;
    tween::To(*this, *MusicMenu, &AudioSource::Volume, 0, 1).Then([this] { MusicMenu->Stop(); });
}

}  // namespace game
