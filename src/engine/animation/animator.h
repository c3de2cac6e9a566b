#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace engine {

struct StateMachine;

/// The name of an animator parameter, hashed when the program is compiled.
class AnimatorParameter {
public:
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    constexpr AnimatorParameter(std::string_view name) {
        for (const char letter : name) hash_ = (hash_ ^ std::uint8_t(letter)) * 16777619u;
    }
    constexpr bool operator==(const AnimatorParameter&) const = default;

private:
    std::uint32_t hash_ = 2166136261u;
};

/// Plays a model's clips on the nodes below its object, as a state machine in assets/data/animators/ directs.
/// Switching it or its object off returns it to its first state and clears its parameters.
///
///     {"model": "stations/register",                  holds the clips, whose tracks find their nodes by name
///      "parameters": {"isOpen": false, "Pace": 1, "Knock": "trigger"},                  with their defaults
///      "states": {                                    the first is where it starts
///        "Shut": {"transitions": [{"to": "Open", "when": ["isOpen", "Pace > 0.5"], "fade": 0.1}]},
///        "Open": {"clip": "Open", "loop": false, "speed": 1, "speed_parameter": "Pace",
///                 "events": [{"at": 0.5, "name": "Ring"}],
///                 "transitions": [{"to": "Shut", "when": ["!isOpen"], "exit": 1}]}},
///      "any": [{"to": "Shut", "when": ["Knock"]}],    transitions from every state, tried first
///      "layers": [{"mask": "Spine", "states": {...}, "any": [...]}]}        played over that node and below
///
/// Only "model", "states" and "to" are required. "at" and "exit" are fractions of the clip, "fade" is in seconds, and a
/// negative speed plays backwards. Conditions compare by ==, !=, < and >; all must hold. An "any" transition restarts
/// its own state only on a trigger. What a state's clip does not move, or a state without a clip, shows the layer
/// below, and at the bottom the pose the nodes were created in. A finished clip holds its last pose at no cost.
class Animator final : public Component {
public:
    /// `machine` names assets/data/animators/<machine>.json.
    explicit Animator(std::string_view machine);
    /// `machine` must outlive it.
    explicit Animator(const StateMachine& machine);
    ~Animator() override;

    /// Raised with the name of a clip event as playback passes it.
    Event<std::string_view> OnClipEvent;

    bool HasParameter(AnimatorParameter parameter) const;
    void SetBool(AnimatorParameter parameter, bool value);
    void SetInteger(AnimatorParameter parameter, int value);
    void SetFloat(AnimatorParameter parameter, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorParameter parameter);
    bool GetBool(AnimatorParameter parameter) const;

    /// Back to the first state and its pose at once, with every parameter at its default.
    void Reset();
    std::string_view CurrentState(int layer = 0) const;

    void OnCreate() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Playback;
    std::unique_ptr<Playback> playback_;
};

}  // namespace engine
