#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/render/model.h"

namespace engine {

/// A file of assets/data/animators/ with its names resolved, shared by every animator that plays it.
struct StateMachine {
    struct Parameter {
        AnimatorParameter Name;
        float Default = 0;
        bool IsTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        std::size_t Parameter = 0;
        Test Comparison = Test::Unequal;
        float Value = 0;

        bool HoldsFor(float actual) const;
    };

    struct Transition {
        std::size_t To = 0;
        std::vector<Condition> Conditions;
        std::optional<float> Exit;
        float FadeSeconds = 0;
    };

    struct ClipEvent {
        float At;
        std::string Name;
    };

    struct State {
        std::string Name;
        const AnimationClip* Clip = nullptr;
        /// The channel of each of the clip's tracks.
        std::vector<std::size_t> Channels;
        bool Loops = false;
        float Speed = 1;
        std::optional<std::size_t> SpeedParameter;
        std::vector<ClipEvent> Events;
        /// Those from any state come first.
        std::vector<Transition> Transitions;
    };

    struct Layer {
        /// Empty for the whole model.
        std::string Mask;
        std::vector<State> States;
    };

    /// One property of one node that some clip moves.
    struct Channel {
        std::string_view Node;
        AnimationTrack::Property Target;

        bool operator==(const Channel&) const = default;
    };

    std::string Name;
    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;
    std::vector<Channel> Channels;

    /// These throw LoadError.
    static const StateMachine& Load(std::string_view name);
    static StateMachine Read(const Data& file, std::string name);

    std::optional<std::size_t> Find(AnimatorParameter parameter) const;
};

}  // namespace engine
