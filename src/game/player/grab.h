#pragma once

#include <string>

#include "game/player/interactive_item.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Base_DropOff;
class Hologram;

/// Something that can be held, put down, thrown and pooled.
class Base_Grab : public Base_InteractiveItem {
public:
    const AudioClip* Audio_OnGrab = nullptr;
    const AudioClip* Audio_OnDrop = nullptr;
    const AudioClip* Audio_OnCollision = nullptr;
    const AudioClip* Audio_OnThrow = nullptr;
    /// Its looks: lying about, held, on a burger in the making, on a finished one. Any may be absent.
    Ref<Object> Default_Obj, Grab_Obj, Dressed_Obj, Served_Obj;
    Vec3 GrabParent_LocalPosition{};
    Vec3 GrabParent_LocalRotation_Euler{};
    Ref<Hologram> HologramDropOnSurface;
    float ThrowSpeed = 10;
    float ForwardOffsetBeforeThrow = 0.2f;
    bool UseCustomRotation_BeforeThrow = false;
    Vec3 CustomLocalRotation_BeforeThrow{};
    Ref<engine::AudioSource> AudioSource;
    std::vector<Ref<MeshRenderer>> Array_MeshRenderers;
    /// Where it was last put. A grab leaves this as it is; the next drop or reset replaces it.
    Ref<Base_DropOff> CurrentDropOffThisItemIsIn;
    std::string PoolTagName;

    void OnCreate() override;
    /// As new: full size, default look, in no drop-off, solid, and not moved by physics.
    void ResetAll() override;
    void OnInteract() override { OnGrab(); }

    /// Goes into the hand, which must be empty.
    virtual void OnGrab();
    virtual void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                        bool isLoadedFromData);
    void OnCollisionEnter(Collider& other) override;

    /// The solid collider follows only while the hand is busy.
    void SetPhysicsIsEnabled(bool isPhysicsEnabled);
    void DisableColliderOnly();

    void SetIsGrabbedObj();
    void SetIsDressedObj();
    void SetIsDefaultObj();
    void SetIsServedObj();

    void SetPoolTagName(std::string tag) { PoolTagName = std::move(tag); }
    const std::string& GetPoolTagName() const { return PoolTagName; }
    void AddAudioSource();

private:
    Routine MuteCollisions();

    /// Seconds since the last collision sound.
    float TimerCollision = 0;
    RoutineHandle Coroutine_TimerCollision;
    bool canPlayAudioCollision = true;
};

}  // namespace game
