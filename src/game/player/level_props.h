#pragma once

#include "game/player/interactive_item.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

/// Small parts to furnish a level with. The scene "Props" shows each of them at work.
namespace game {

/// Keeps its object at the point reflection of the player's camera through the mirror.
class MirrorCamera final : public Component {
public:
    Ref<Object> playerCamera, mirrorSurface;

    void OnFrame() override { Owner().SetPosition(2.0f * mirrorSurface->Position() - playerCamera->Position()); }
};

class BoundEventsRelay final : public Component {
public:
    Event<> Event1, Event2;

    void PlayEvent1() { Event1(); }
    void PlayEvent2() { Event2(); }
};

/// Starts its object's AudioSource after a while.
class DelayAudioLoopStart final : public Component {
public:
    float DelayBeforeStart = 1;

    void OnCreate() override;
};

/// Fades music in when the player first enters its object's trigger.
class TriggerEndMusic final : public Component {
public:
    Ref<AudioSource> AudioSource_EndMusic;

    void OnTriggerEnter(Collider& other) override;
};

/// Its object also holds its Animator.
class DoorEnd final : public Component {
public:
    void OpenDoor();
};

/// Clicks at every press; the first also pushes it in for good and lights it up.
/// Its object also holds its Animator and AudioSource, and the first mesh below is what lights.
class Button_DoorEnd final : public Component, public I_Interactable {
public:
    Color EmissionColor_Activated{};
    bool isActivated = false;

    void OnInteract() override;
};

/// Moves its object to one of several places.
class Button_Spawn final : public Component {
public:
    std::vector<Ref<Object>> List_SpawnPositions;

    void SpawnRandom();
};

/// Knows on which side of a drop the player last stood. Falling in has no consequence.
class TriggerPlayerFall final : public Component {
public:
    Ref<Object> RespawnPosition_SideA, RespawnPosition_SideB;
    bool isSideA = false;

    void SetSide(bool isOnSideA) { isSideA = isOnSideA; }
};

class Trigger_PlayerFall_SideDetection final : public Component {
public:
    Ref<game::TriggerPlayerFall> TriggerPlayerFall;
    bool isTriggerSideA = false;

    void OnTriggerEnter(Collider& other) override;
};

/// Can be aimed at, and stays shut.
class Door final : public Base_InteractiveItem {};

/// Markers, with no behaviour.
class AnimEvent final : public Component {};
class Interface_Interaction final : public Component {};
class OnTrigger_ShowInteract final : public Component {};

}  // namespace game
