#pragma once

#include "autoplay/planner.h"
#include "engine/scene/random.h"

namespace autoplay {

/// The player's worse half. Every so often it takes over, in the middle of whatever is being done, and misbehaves.
/// Only progress gives it new energy, so that the days do end.
class Chaos {
public:
    Chaos(Hands& hands, Body& body, Skills& skills, std::uint64_t seed)
        : hands(hands), body(body), skills(skills), random(~seed) {}

    /// Asked once a frame.
    bool WantsToTakeOver();
    Task Next();

private:
    struct Mischief {
        const char* Intent;
        void (Chaos::*Do)();
        int Weight;
        /// It needs the player on their feet in the restaurant.
        bool NeedsLegs = true;
    };
    static const Mischief mischiefs[];

    void Throw();
    void Strand();
    void Burn();
    void ServeAnything();
    void SpoilBurger();
    void UseAnything();
    void Squander();
    void Wander();
    void Mash();
    void WalkOff();
    void Pause();
    void ChangeLanguage();
    void RestartDay() { skills.RestartDay(); }
    void QuitToMenu() { skills.QuitToMenu(); }
    void LookAway() { hands.LookAway(random.Float(0, 3)); }
    void Close() { hands.Tap(Key::Escape); }

    void GrabAnything();
    void GoAnywhere();
    /// A T that is a target now.
    template <class T>
    const T& Any();
    bool OneIn(int chances) { return random.Int(0, chances) == 0; }

    Hands& hands;
    Body& body;
    Skills& skills;
    Generator random;
    /// The day, and how far into it.
    std::pair<int, int> furthest;
    int energy = 0;
};

}  // namespace autoplay
