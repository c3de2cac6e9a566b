/*
 * Moves values over time. The functions in the tween namespace add a TweenState to the
 * TweenSystem's list and return a handle, whose methods then adjust that state. Frame advances
 * each state and afterwards erases those that have expired. A state waits out its delay, ends its
 * rivals as it begins to move, and on completion either rests until Restart or expires. Owner and
 * target are checked before each step, because either may be gone by then.
 */
#include "engine/animation/tween_system.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using Kind = TweenState::Kind;

// Each curve runs from 0 to 1 as t does, but OutBack overshoots on the way: at t = 0.5 it gives
// about 1.09.
float Shape(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::OutBack: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    }
    return t;
}

/// Goes from 0 to 1, then to and fro ever less, and back to 0.
float Punch(float t, int swings, float elasticity) {
    // Peaks stand at the borders between swings, with 0 at both ends. Four swings at elasticity
    // 0.5 give 0, 1, -0.375, 0.5 and 0. A single swing would have only the two zeros, which is why
    // tween::PunchScale asks for at least two.
    const auto peak = [&](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        return (1 - float(swing - 1) / float(swings)) * (swing % 2 == 1 ? 1 : -elasticity);
    };
    const int swing = int(t * float(swings));
    return Lerp(peak(swing), peak(swing + 1), Shape(Ease::OutQuad, t * float(swings) - float(swing)));
}

Kind PropertyOf(Kind kind) {
    if (kind == Kind::Position) return Kind::LocalPosition;
    return kind == Kind::PunchScale ? Kind::Scale : kind;
}

Quat AsQuat(Vec4 value) { return {value.w, value.x, value.y, value.z}; }
Vec4 AsVec4(const Quat& value) { return {value.x, value.y, value.z, value.w}; }

// The list owns each state through a pointer, so the reference stays valid when the list grows.
TweenState& Make(Component& owner, Tracked& target, Kind kind, Vec4 to, float seconds) {
    TweenState& state = *TweenSystem::Get().Tweens.emplace_back(std::make_unique<TweenState>());
    state.Owner = owner;
    state.Target = target;
    state.Moves = kind;
    state.To = to;
    state.Duration = seconds;
    return state;
}

}  // namespace

void TweenState::Advance() {
    if (!Owner || !Target) return Expire();
    if (stage_ == Stage::Resting) return;
    elapsed_ += UsesRealTime ? time::RealDelta() : time::Delta();
    if (elapsed_ < Delay) return;
    if (stage_ == Stage::Waiting) Begin();

    const float legsDone = Duration > 0 ? (elapsed_ - Delay) / Duration : float(Legs);
    // Folds the legs into a way there and back: 0.25 legs give 0.25, and 1.25 legs give 0.75. The
    // small tolerance keeps a rounding error from costing one more frame.
    if (legsDone < float(Legs) - 1e-4f) return Apply(1 - std::abs(1 - std::fmod(legsDone, 2.0f)));
    Apply(float(Legs % 2));
    // Ends before the call, so that a completion that restarts a reusable tween is not undone.
    End();
    if (OnComplete) OnComplete();
}

// The stage changes last, so the tween does not find itself among the moving rivals. They stop
// where they are, and the start value is read from there. A restarted tween keeps its first start
// value instead.
void TweenState::Begin() {
    for (const auto& other : TweenSystem::Get().Tweens) {
        if (other->stage_ == Stage::Moving && IsRival(*other)) other->End();
    }
    if (!std::exchange(knowsStart_, true)) from_ = Read();
    stage_ = Stage::Moving;
}

void TweenState::Restart() {
    stage_ = Stage::Waiting;
    elapsed_ = 0;
}

void TweenState::End() {
    stage_ = Stage::Resting;
    if (!IsReusable) Expire();
}

bool TweenState::IsRival(const TweenState& other) const {
    if (Target != other.Target || PropertyOf(Moves) != PropertyOf(other.Moves)) return false;
    // Two runs of floats clash when they overlap: four floats at c and one at c + 3 do, while one
    // at c + 4 does not.
    return Moves != Kind::Floats || (First < other.First + other.Count && other.First < First + Count);
}

Vec4 TweenState::Read() const {
    if (Moves == Kind::Floats) {
        Vec4 value{};
        for (int i = 0; i < Count; ++i) value[i] = First[i];
        return value;
    }
    const auto& object = static_cast<const Object&>(*Target);
    switch (Moves) {
        case Kind::Position: return {object.Position(), 0};
        case Kind::LocalPosition: return {object.LocalPosition(), 0};
        case Kind::LocalRotation: return AsVec4(object.LocalRotation());
        default: return {object.LocalScale(), 0};
    }
}

void TweenState::Apply(float progress) const {
    const float share = Shape(Easing, progress);
    // At the end To is used as it is, since the sum could miss it by rounding.
    const Vec4 value = progress == 1 ? To : from_ + (To - from_) * share;
    if (Moves == Kind::Floats) {
        for (int i = 0; i < Count; ++i) First[i] = value[i];
        return;
    }
    auto& object = static_cast<Object&>(*Target);
    switch (Moves) {
        case Kind::Position: return object.SetPosition(value);
        case Kind::LocalPosition: return object.SetLocalPosition(value);
        case Kind::LocalRotation: return object.SetLocalRotation(Slerp(AsQuat(from_), AsQuat(To), share));
        // For a punch, To holds the strength, the number of swings and the elasticity, not a scale
        // to reach. Punch gets the plain progress, so Easing has no effect here.
        case Kind::PunchScale: return object.SetLocalScale(Vec3(from_) + To.x * Punch(progress, int(To.y), To.z));
        default: return object.SetLocalScale(Vec3(value));
    }
}

void TweenSystem::Frame() {
    // A completion call may add tweens and so move the list's storage, hence the index. The count
    // is taken first, so new ones start next frame.
    for (std::size_t i = 0, count = Tweens.size(); i < count; ++i) Tweens[i]->Advance();
    std::erase_if(Tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

bool TweenSystem::RunsOnRealTime() const {
    return std::ranges::any_of(Tweens, [](const auto& tween) { return tween->UsesRealTime && !tween->IsResting(); });
}

Tween::Tween(TweenState& state) : state_(state) {}

Tween Tween::Eased(Ease ease) const {
    if (state_) state_->Easing = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (state_) state_->Delay = seconds;
    return *this;
}

Tween Tween::OnRealTime() const {
    if (state_) state_->UsesRealTime = true;
    return *this;
}

Tween Tween::Yoyo(int legs) const {
    if (state_) state_->Legs = legs;
    return *this;
}

Tween Tween::Then(std::function<void()> onComplete) const {
    if (state_) state_->OnComplete = std::move(onComplete);
    return *this;
}

// The flag must be set before Stop, or End would expire the tween instead of letting it rest.
Tween Tween::Reusable() const {
    if (state_) state_->IsReusable = true;
    Stop();
    return *this;
}

void Tween::Restart() const {
    if (state_) state_->Restart();
}

void Tween::Stop() const {
    if (state_) state_->End();
}

Tween::operator bool() const { return state_ && state_->Owner && state_->Target; }

Tween tween::Floats(Component& owner, Tracked& target, float* first, int count, Vec4 to, float seconds) {
    TweenState& state = Make(owner, target, Kind::Floats, to, seconds);
    state.First = first;
    state.Count = count;
    return Tween(state);
}

Tween tween::Move(Component& owner, Object& target, Vec3 worldPosition, float seconds) {
    return Tween(Make(owner, target, Kind::Position, {worldPosition, 0}, seconds));
}

Tween tween::LocalMove(Component& owner, Object& target, Vec3 localPosition, float seconds) {
    return Tween(Make(owner, target, Kind::LocalPosition, {localPosition, 0}, seconds));
}

Tween tween::LocalRotate(Component& owner, Object& target, const Quat& localRotation, float seconds) {
    return Tween(Make(owner, target, Kind::LocalRotation, AsVec4(localRotation), seconds));
}

Tween tween::Scale(Component& owner, Object& target, Vec3 scale, float seconds) {
    return Tween(Make(owner, target, Kind::Scale, {scale, 0}, seconds));
}

Tween tween::PunchScale(Component& owner, Object& target, float strength, float seconds, int vibrato,
                        float elasticity) {
    // A vibrato of 10 over 0.35 seconds gives 3.5, cut to 3 swings.
    const int swings = std::max(2, int(float(vibrato) * seconds));
    return Tween(Make(owner, target, Kind::PunchScale, {strength, swings, elasticity, 0}, seconds));
}

// Waiting tweens end as well; reusable ones stay and can be restarted.
void tween::StopAll(const Tracked& target) {
    for (const auto& tween : TweenSystem::Get().Tweens) {
        if (tween->Target.Get() == &target) tween->End();
    }
}

}  // namespace engine
