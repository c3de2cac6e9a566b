/*
 * Small independent reactions to triggers, presses and timers. Most act on components of their own
 * object, and those fetched with Require have to be there.
 */
#include "game/player/level_props.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "game/player/on_trigger_events.h"

namespace game {

void DelayAudioLoopStart::OnCreate() {
    After(DelayBeforeStart, [this] { Owner().Require<AudioSource>().Play(); });
}

void TriggerEndMusic::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // Switching off the trigger makes this happen once; a second entry would restart the music
    // from silence.
    Owner().Require<Collider>().SetEnabled(false);
    AudioSource_EndMusic->Volume = 0;
    AudioSource_EndMusic->Play();
    tween::To(*this, *AudioSource_EndMusic, &AudioSource::Volume, 0.6f, 3);
}

void DoorEnd::OpenDoor() { Owner().Require<Animator>().SetBool("isOpen", true); }

void Button_DoorEnd::OnInteract() {
    Owner().Require<AudioSource>().Play();
    // The exchange sets the flag and returns its old value, so later presses stop here, after the
    // click.
    if (std::exchange(isActivated, true)) return;
    Owner().Require<Animator>().SetBool("isPressed", true);
    Owner().GetAllBelow<MeshRenderer>().at(0)->OwnMaterial().Emission = EmissionColor_Activated;
}

void Button_Spawn::SpawnRandom() {
    // An empty list leaves the object where it is.
    if (!List_SpawnPositions.empty()) Owner().CopyPose(*Random().Pick(List_SpawnPositions));
}

void Trigger_PlayerFall_SideDetection::OnTriggerEnter(Collider& other) {
    // Each side's trigger writes its own flag, so the last one entered decides.
    if (IsPlayer(other)) TriggerPlayerFall->SetSide(isTriggerSideA);
}

}  // namespace game
