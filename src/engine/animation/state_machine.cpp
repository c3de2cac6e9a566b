/*
 * Turns an animator's data file into a StateMachine in which parameters, states and channels are
 * found by index. Read takes the parameters first, since conditions look them up, then treats the
 * file itself as the bottom layer and adds those under "layers" in order. ReadLayer reads all
 * states of a layer before its transitions, which may lead to any of them. The layers share one
 * channel list, which grows as clips are read. Load keeps the finished machines in a cache by
 * name.
 */
#include "engine/animation/state_machine.h"

#include <charconv>

#include "engine/storage/assets.h"
#include "engine/storage/data.h"

namespace engine {
namespace {

using Condition = StateMachine::Condition;
using Test = Condition::Test;

std::vector<Data> ListOrNone(const Data& data, std::string_view key) {
    return data.Has(key) ? data[key].Items() : std::vector<Data>();
}

std::size_t ParameterIndex(const StateMachine& machine, std::string_view name, const Data& origin) {
    const auto index = machine.Find(name);
    if (!index) origin.Fail("no parameter \"" + std::string(name) + "\"");
    return *index;
}

// The signs include their spaces: "Pace > 0.5" splits into the parameter "Pace" and the number
// 0.5, while "Pace>0.5" is looked up whole as a parameter name. The number must run to the end of
// the text, so a trailing space fails.
Condition ReadCondition(const StateMachine& machine, const Data& data) {
    const std::string text = data.AsString();
    const std::pair<std::string_view, Test> signs[] = {
        {" == ", Test::Equal}, {" != ", Test::Unequal}, {" < ", Test::Less}, {" > ", Test::Greater}};
    for (const auto& [sign, test] : signs) {
        const std::size_t at = text.find(sign);
        if (at == text.npos) continue;
        Condition condition{ParameterIndex(machine, text.substr(0, at), data), test};
        const char* end = text.data() + text.size();
        const auto read = std::from_chars(text.data() + at + sign.size(), end, condition.Value);
        if (read.ec != std::errc() || read.ptr != end) data.Fail("expected a number after the comparison");
        return condition;
    }
    // A bare name tests for a value other than 0 and a leading "!" for 0, as Value keeps its
    // default.
    const bool isNegated = text.starts_with('!');
    return {ParameterIndex(machine, text.substr(isNegated), data), isNegated ? Test::Equal : Test::Unequal};
}

// The layer's states must all have been read, as the target is kept as an index into them. Without
// "exit" the transition waits for no mark, and without "when" its empty list of conditions holds.
StateMachine::Transition ReadTransition(const StateMachine& machine, const StateMachine::Layer& layer,
                                        const Data& data) {
    const auto to = std::ranges::find(layer.States, data["to"].AsString(), &StateMachine::State::Name);
    if (to == layer.States.end()) data["to"].Fail("no such state in this layer");
    StateMachine::Transition transition{.To = std::size_t(to - layer.States.begin()),
                                        .FadeSeconds = data.FloatOr("fade", 0)};
    if (data.Has("exit")) transition.Exit = data["exit"].AsFloat();
    for (const Data& each : ListOrNone(data, "when")) transition.Conditions.push_back(ReadCondition(machine, each));
    return transition;
}

StateMachine::State ReadState(StateMachine& machine, const std::string& model, std::string name, const Data& data) {
    StateMachine::State state{
        .Name = std::move(name), .Loops = data.BoolOr("loop", false), .Speed = data.FloatOr("speed", 1)};
    if (data.Has("speed_parameter")) {
        state.SpeedParameter = ParameterIndex(machine, data["speed_parameter"].AsString(), data["speed_parameter"]);
    }
    for (const Data& event : ListOrNone(data, "events")) {
        state.Events.push_back({event["at"].AsFloat(), event["name"].AsString()});
    }
    if (!data.Has("clip")) return state;

    state.Clip = &LoadAnimation(model, data["clip"].AsString());
    for (const AnimationTrack& track : state.Clip->Tracks) {
        const StateMachine::Channel channel{track.Node, track.Target};
        // A channel not yet listed gives the end of the list as its index, which is the very place
        // it takes when added: with five channels known, a new one gets 5. Tracks of other clips
        // that move the same property reuse it.
        state.Channels.push_back(std::size_t(std::ranges::find(machine.Channels, channel) - machine.Channels.begin()));
        if (state.Channels.back() == machine.Channels.size()) machine.Channels.push_back(channel);
    }
    return state;
}

void ReadLayer(StateMachine& machine, const std::string& model, const Data& data) {
    StateMachine::Layer& layer = machine.Layers.emplace_back(data.StringOr("mask", ""));
    const auto states = data["states"].Members();
    if (states.empty()) data["states"].Fail("expected at least one state");
    for (const auto& [name, state] : states) layer.States.push_back(ReadState(machine, model, name, state));

    const auto isTrigger = [&](const Condition& each) { return machine.Parameters[each.Parameter].IsTrigger; };
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto& transitions = layer.States[i].Transitions;
        for (const Data& each : ListOrNone(data, "any")) {
            const auto transition = ReadTransition(machine, layer, each);
            // Conditions on plain values can stay true, and would then restart the state frame
            // after frame. A trigger is cleared when its transition is taken, so it restarts the
            // state once.
            if (transition.To != i || std::ranges::any_of(transition.Conditions, isTrigger)) {
                transitions.push_back(transition);
            }
        }
        for (const Data& each : ListOrNone(states[i].second, "transitions")) {
            transitions.push_back(ReadTransition(machine, layer, each));
        }
    }
}

StateMachine::Parameter ReadParameter(std::string_view name, const Data& data) {
    if (!data.IsString()) return {name, data.IsBool() ? float(data.AsBool()) : data.AsFloat()};
    if (data.AsString() != "trigger") data.Fail("expected a default value or \"trigger\"");
    return {name, 0, true};
}

}  // namespace

// The last line serves both remaining tests: for Unequal the right side is false, so the result is
// true when the values differ. Equality is exact.
bool Condition::HoldsFor(float actual) const {
    if (Comparison == Test::Less) return actual < Value;
    if (Comparison == Test::Greater) return actual > Value;
    return (actual == Value) == (Comparison == Test::Equal);
}

const StateMachine& StateMachine::Load(std::string_view name) {
    static AssetCache<StateMachine> machines;
    return machines.Get(name, [&] {
        // The path also becomes the machine's name, so warnings and errors that print it point to
        // the file.
        const std::string path = "animators/" + std::string(name);
        return std::make_unique<StateMachine>(Read(Data::Load(path), path));
    });
}

StateMachine StateMachine::Read(const Data& file, std::string name) {
    StateMachine machine{std::move(name)};
    if (file.Has("parameters")) {
        for (const auto& [key, value] : file["parameters"].Members()) {
            machine.Parameters.push_back(ReadParameter(key, value));
        }
    }
    const std::string model = file["model"].AsString();
    ReadLayer(machine, model, file);
    for (const Data& layer : ListOrNone(file, "layers")) ReadLayer(machine, model, layer);
    return machine;
}

// Names are compared by hash and the first match wins. The index also fits the Values of a
// Playback, which are filled in the same order.
std::optional<std::size_t> StateMachine::Find(AnimatorParameter parameter) const {
    const auto found = std::ranges::find(Parameters, parameter, &Parameter::Name);
    if (found == Parameters.end()) return {};
    return found - Parameters.begin();
}

}  // namespace engine
