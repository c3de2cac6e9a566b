/*
 * Holds the state of single tweens and the system that owns them. A state joins public settings to
 * a private stage, elapsed time and starting value. The engine runs Frame once per simulated
 * frame, after the routines and before the Think phase, and asks RunsOnRealTime when it decides
 * whether a picture is due.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/system.h"

namespace engine {

class TweenState final : public Tracked {
public:
    enum class Kind { Floats, Position, LocalPosition, LocalRotation, Scale, PunchScale };
    enum class Stage { Waiting, Moving, Resting };

    Ref<Component> Owner;
    Ref<Tracked> Target;
    Kind Moves{};
    float* First = nullptr;
    int Count = 0;
    /// For a punch: strength, swings and elasticity.
    Vec4 To{};
    float Duration = 0;
    float Delay = 0;
    int Legs = 1;
    Ease Easing = Ease::OutQuad;
    bool UsesRealTime = false;
    bool IsReusable = false;
    std::function<void()> OnComplete;

    void Advance();
    void Restart();
    void End();
    bool IsResting() const { return stage_ == Stage::Resting; }
    bool IsRival(const TweenState& other) const;

private:
    void Begin();
    Vec4 Read() const;
    void Apply(float progress) const;

    Stage stage_ = Stage::Waiting;
    float elapsed_ = 0;
    bool knowsStart_ = false;
    Vec4 from_{};
};

class TweenSystem : public System<TweenSystem> {
public:
    // Held by pointer, so a state keeps its address while the list grows.
    std::vector<std::unique_ptr<TweenState>> Tweens;

    void Frame();
    /// Whether any tween is under way that a stopped game clock does not stop.
    bool RunsOnRealTime() const;
};

}  // namespace engine
