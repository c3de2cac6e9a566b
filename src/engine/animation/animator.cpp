/*
 * Plays a state machine's clips on the nodes of an object. Each frame, OnAnimate has Frame advance
 * the layers and take due transitions, then has Show build a pose from the bottom layer up and
 * write it to the nodes, and last raises the clip events gathered on the way. Poses, nodes and
 * masks share the channel index of the machine. OnCreate must bind the nodes before a pose can be
 * shown. Once nothing moves, frames are skipped until a parameter changes or a reset.
 */
#include "engine/animation/animator.h"

#include <span>

#include "engine/animation/state_machine.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;
using State = StateMachine::State;
using Transition = StateMachine::Transition;
using Pose = std::vector<Vec4>;

/// Fades cut short by further fades pile up to this many states; then the oldest goes.
constexpr std::size_t MostBlended = 4;

// A quaternion and its negative are the same rotation, so the target is negated when the dot
// product is below zero, to turn the shorter way. Normalizing restores the length that a straight
// blend loses.
Vec4 Blend(Property property, Vec4 from, Vec4 to, float fraction) {
    if (property != Property::Rotation) return Lerp(from, to, fraction);
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, fraction));
}

// Needs at least one key, with times rising. Outside the keys the nearest end value holds.
// Otherwise next is the first key later than the moment, so the divisor is above zero: keys at 0,
// 0.5 and 1 sampled at 0.6 give next = 2 and a fraction of 0.2.
Vec4 Sample(const AnimationTrack& track, float seconds) {
    const std::size_t next = std::size_t(std::ranges::upper_bound(track.Times, seconds) - track.Times.begin());
    if (next == 0) return track.Values.front();
    if (next == track.Times.size()) return track.Values.back();
    const float fraction = (seconds - track.Times[next - 1]) / (track.Times[next] - track.Times[next - 1]);
    return Blend(track.Target, track.Values[next - 1], track.Values[next], fraction);
}

Vec4 ReadProperty(const Object& node, Property property) {
    if (property == Property::Position) return {node.LocalPosition(), 0};
    if (property == Property::Scale) return {node.LocalScale(), 0};
    const Quat rotation = node.LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void WriteProperty(Object& node, Property property, Vec4 value) {
    if (property == Property::Position) node.SetLocalPosition(value);
    if (property == Property::Scale) node.SetLocalScale(Vec3(value));
    if (property == Property::Rotation) node.SetLocalRotation({value.w, value.x, value.y, value.z});
}

/// A state being played. Progress is in lengths of its clip; the last frame took it from Before to Now.
struct Play {
    const StateMachine::State* State;
    float FadeSeconds = 0;
    float Weight = 1;
    float Before = 0;
    float Now = 0;

    bool IsMoving() const { return Weight < 1 || (State->Clip && (State->Loops || Now < 1)); }

    void Advance(float seconds, float speed) {
        // Take gives a weight below 1 only with a positive fade, so this does not divide by zero.
        // The cap makes it exactly 1, as Frame's comparison needs.
        if (Weight < 1) Weight = std::min(1.0f, Weight + seconds / FadeSeconds);
        const float length = State->Clip ? State->Clip->Seconds : 0;
        // A loop sheds its finished laps here, so that Now can pass 1 and show HasJustPassed the
        // wrap: 0.9 plus 0.2 gives 1.1, and the next frame starts from 0.1.
        Before = State->Loops ? Now - std::floor(Now) : Now;
        // Without a clip, one frame counts as a full length, so an exit fraction up to 1 is met on
        // the first frame.
        Now = Before + (length > 0 ? seconds * speed / length : 1);
        if (!State->Loops) Now = std::min(Now, 1.0f);
    }

    // A mark counts when it lies after Before and no later than Now. One at 0 cannot lie after a
    // start at 0, hence its own test. In a loop going from 0.9 to 1.1, a mark at 0.05 is met as
    // 1.05.
    bool HasJustPassed(float mark) const {
        if (mark == 0 && Before == 0) return Now > 0;
        return (Before < mark && mark <= Now) || (State->Loops && mark + 1 <= Now);
    }

    // Progress runs forwards even at a negative speed; the clip is mirrored here instead. At speed
    // -1, progress 0.25 reads a 2 second clip at 1.5 seconds.
    float ClipSeconds() const {
        const float fraction = State->Loops ? Now - std::floor(Now) : Now;
        return (State->Speed < 0 ? 1 - fraction : fraction) * State->Clip->Seconds;
    }
};

struct LayerPlayback {
    const StateMachine::Layer* Layer;
    /// The current state last, fading in over those before it.
    std::vector<Play> Plays;
    /// For each channel, whether the layer may move it.
    std::vector<bool> Mask;
};

}  // namespace

struct Animator::Playback {
    const StateMachine& Machine;
    std::vector<float> Values;
    std::vector<LayerPlayback> Layers;
    /// By channel. A node that this model lacks stays empty.
    std::vector<Ref<Object>> Nodes;
    Pose Rest, Below, Mixed, Single;
    std::vector<std::string_view> PassedEvents;
    /// Nothing will change until a parameter does.
    bool IsSettled = false;

    explicit Playback(const StateMachine& machine) : Machine(machine) {
        for (const StateMachine::Layer& layer : machine.Layers) Layers.push_back({&layer});
        Reset();
    }

    void Reset() {
        Values.clear();
        for (const auto& parameter : Machine.Parameters) Values.push_back(parameter.Default);
        for (LayerPlayback& layer : Layers) layer.Plays.assign(1, {&layer.Layer->States.front()});
        PassedEvents.clear();
        IsSettled = false;
    }

    // Appends to the lists, so a second call would break the match with the channels. A channel
    // without its node keeps its place, with an identity rotation as its rest value and a mask of
    // false.
    void Bind(Object& root) {
        for (const StateMachine::Channel& channel : Machine.Channels) {
            Object* node = root.TryFind(channel.Node);
            if (!node && root.Name == channel.Node) node = &root;
            Nodes.emplace_back(node);
            Rest.push_back(node ? ReadProperty(*node, channel.Target) : Vec4(0, 0, 0, 1));
        }
        if (!Nodes.empty() && std::ranges::none_of(Nodes, &Ref<Object>::Get)) {
            throw LoadError(root.Path() + ": none of the nodes that " + Machine.Name + " moves");
        }
        for (LayerPlayback& layer : Layers) {
            const Object& top = layer.Layer->Mask.empty() ? root : root.Find(layer.Layer->Mask);
            for (const Object* node : Nodes) layer.Mask.push_back(node && node->IsBelow(top));
        }
    }

    void Set(AnimatorParameter parameter, float value) {
        const auto index = Machine.Find(parameter);
        if (!index) return log::Warning("{}: an unknown parameter was set", Machine.Name);
        if (std::exchange(Values[*index], value) != value) IsSettled = false;
    }

    void Advance(LayerPlayback& layer, float seconds) {
        for (Play& play : layer.Plays) {
            const State& state = *play.State;
            const float factor = state.SpeedParameter ? std::max(0.0f, Values[*state.SpeedParameter]) : 1;
            play.Advance(seconds, std::abs(state.Speed) * factor);
        }
        const Play& current = layer.Plays.back();
        for (const StateMachine::ClipEvent& event : current.State->Events) {
            if (current.HasJustPassed(event.At)) PassedEvents.push_back(event.Name);
        }
    }

    const Transition* DueTransition(const Play& play) const {
        const auto holds = [this](const auto& condition) { return condition.HoldsFor(Values[condition.Parameter]); };
        for (const Transition& transition : play.State->Transitions) {
            const auto& exit = transition.Exit;
            // A loop must cross the exit mark in this very frame, so conditions that come true
            // later wait for the next lap. A clip played once stays past its mark and can leave on
            // any later frame.
            if (exit && !(play.State->Loops ? play.HasJustPassed(*exit) : play.Now >= *exit)) continue;
            if (std::ranges::all_of(transition.Conditions, holds)) return &transition;
        }
        return nullptr;
    }

    // Clears the triggers that the transition names. Values are shared between layers, so the
    // layers after this one find them cleared in the same frame.
    void Take(LayerPlayback& layer, const Transition& transition) {
        for (const StateMachine::Condition& condition : transition.Conditions) {
            if (Machine.Parameters[condition.Parameter].IsTrigger) Values[condition.Parameter] = 0;
        }
        // Show then takes the next oldest as its base at full strength, whatever its weight.
        if (layer.Plays.size() == MostBlended) layer.Plays.erase(layer.Plays.begin());
        const float weight = transition.FadeSeconds > 0 ? 0 : 1;
        layer.Plays.push_back({&layer.Layer->States[transition.To], transition.FadeSeconds, weight});
    }

    void Frame(float seconds) {
        IsSettled = true;
        for (LayerPlayback& layer : Layers) {
            Advance(layer, seconds);
            if (const Transition* transition = DueTransition(layer.Plays.back())) {
                Take(layer, *transition);
                IsSettled = false;
            }
            // At full weight the last play hides those before it. Checking only the last one below
            // is enough too: while older ones remain, it is still fading in and so counts as
            // moving.
            if (layer.Plays.back().Weight == 1) layer.Plays.erase(layer.Plays.begin(), layer.Plays.end() - 1);
            if (layer.Plays.back().IsMoving()) IsSettled = false;
        }
    }

    /// What lies below the layer, with the play's clip over it.
    void SamplePlay(const LayerPlayback& layer, const Play& play, Pose& pose) const {
        pose = Below;
        const State& state = *play.State;
        if (!state.Clip) return;
        const float seconds = play.ClipSeconds();
        for (std::size_t i = 0; i < state.Channels.size(); ++i) {
            if (layer.Mask[state.Channels[i]]) pose[state.Channels[i]] = Sample(state.Clip->Tracks[i], seconds);
        }
    }

    void Show() {
        if (Nodes.empty()) return;
        Below = Rest;
        for (const LayerPlayback& layer : Layers) {
            SamplePlay(layer, layer.Plays.front(), Mixed);
            // Each later play covers the mix so far by its own weight. For positions, A as the
            // base, B at 0.5 and C at 0.2 give 0.4 A, 0.4 B and 0.2 C.
            for (const Play& play : std::span(layer.Plays).subspan(1)) {
                SamplePlay(layer, play, Single);
                for (std::size_t i = 0; i < Mixed.size(); ++i) {
                    Mixed[i] = Blend(Machine.Channels[i].Target, Mixed[i], Single[i], play.Weight);
                }
            }
            std::swap(Below, Mixed);
        }
        // Channels that no current clip moves are written too, so changes made to them elsewhere
        // are lost at the next Show.
        for (std::size_t i = 0; i < Nodes.size(); ++i) {
            if (Nodes[i]) WriteProperty(*Nodes[i], Machine.Channels[i].Target, Below[i]);
        }
    }
};

Animator::Animator(std::string_view machine) : Animator(StateMachine::Load(machine)) {}

Animator::Animator(const StateMachine& machine) : playback_(std::make_unique<Playback>(machine)) {}

Animator::~Animator() = default;

bool Animator::HasParameter(AnimatorParameter parameter) const {
    return playback_->Machine.Find(parameter).has_value();
}

void Animator::SetBool(AnimatorParameter parameter, bool value) { playback_->Set(parameter, value); }
void Animator::SetInteger(AnimatorParameter parameter, int value) { playback_->Set(parameter, float(value)); }
void Animator::SetFloat(AnimatorParameter parameter, float value) { playback_->Set(parameter, value); }
void Animator::SetTrigger(AnimatorParameter parameter) { playback_->Set(parameter, 1); }

bool Animator::GetBool(AnimatorParameter parameter) const {
    const auto index = playback_->Machine.Find(parameter);
    return index && playback_->Values[*index] != 0;
}

void Animator::Reset() {
    playback_->Reset();
    playback_->Show();
}

// During a fade this is the state fading in. A layer out of range makes at() throw.
std::string_view Animator::CurrentState(int layer) const {
    return playback_->Layers.at(std::size_t(layer)).Plays.back().State->Name;
}

void Animator::OnCreate() {
    playback_->Bind(Owner());
    playback_->Show();
}

void Animator::OnDisable() { Reset(); }

void Animator::OnAnimate() {
    if (playback_->IsSettled) return;
    playback_->Frame(time::Delta());
    playback_->Show();
    // By index: a listener may reset the animator, which drops the remaining events.
    auto& events = playback_->PassedEvents;
    for (std::size_t i = 0; i < events.size(); ++i) OnClipEvent(events[i]);
    events.clear();
}

}  // namespace engine
