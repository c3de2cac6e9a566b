#pragma once

#include <bitset>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;

/// The hooks that run on a schedule, in their order within a frame.
enum class Phase { PhysicsStep, Frame, Think, Animate, LateFrame };
inline constexpr int PhaseCount = 5;

/// A piece of behaviour or data on an Object. Made by Object::Add and wired through its public fields.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner_; }

    /// A disabled component gets no scheduled hooks; its routines, tweens and listeners carry on.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    /// Created, enabled and on an active object: true between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    /// Runs the routine at once, up to its first wait. It stops when the object is deactivated.
    RoutineHandle Start(Routine routine);
    RoutineHandle After(float gameSeconds, std::function<void()> call);
    void StopAllRoutines() { ++routineEpoch_; }

    /// A scene is wired whole; then every OnCreate runs, then every OnStart, in build order.
    /// An inactive object gets both when it is first activated.
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Before each physics step of time::PhysicsStep seconds.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and tweens; for behaviour trees and path agents.
    virtual void OnThink() {}
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}

    /// Sent to the components of both objects that meet.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    /// For a component that its object watches (Object::WatchPose): the object's world pose may have changed. It comes
    /// once, until someone reads the pose again.
    virtual void OnPoseInvalidated() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class RoutineTask;
    friend class World;

    void RefreshRunning();

    Object* owner_ = nullptr;
    std::bitset<PhaseCount> phases_;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// The scheduled hooks that T overrides, so that no frame visits a component with nothing to do.
template <class T>
constexpr std::bitset<PhaseCount> PhasesOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    const unsigned inherited =
        unsigned(requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; }) << int(Phase::PhysicsStep) |
        unsigned(requires { { &T::OnFrame } -> std::same_as<Inherited>; }) << int(Phase::Frame) |
        unsigned(requires { { &T::OnThink } -> std::same_as<Inherited>; }) << int(Phase::Think) |
        unsigned(requires { { &T::OnAnimate } -> std::same_as<Inherited>; }) << int(Phase::Animate) |
        unsigned(requires { { &T::OnLateFrame } -> std::same_as<Inherited>; }) << int(Phase::LateFrame);
    // clang-format on
    return ~inherited;
}

}  // namespace engine
