#pragma once

#include "engine/input/input.h"
#include "game/core/prelude.h"

namespace game {

/// The creation rule of a manager that lasts for the whole program: the first becomes `instance`, and a later one
/// destroys its own object. Says whether `manager` is the one that stays.
template <class T>
bool BecomePersistentInstance(T& manager) {
    if (T::instance) {
        manager.Owner().Destroy();
        return false;
    }
    T::instance = manager;
    manager.Owner().KeepAcrossScenes();
    return true;
}

class GameBalanceManager : public Component {
public:
    static inline Ref<GameBalanceManager> instance;

    float CookingSpeedMultiplier = 1;
    float DeliverySpeedMultiplier = 1;

    void OnCreate() override { instance = this; }
    float GetCookingSpeedMultiplier() const { return CookingSpeedMultiplier; }
    float GetDeliverySpeedMultiplier() const { return DeliverySpeedMultiplier; }
};

/// Switches on the player's input actions.
class InputManager : public Component {
public:
    InputActionMap* InGame_ActionMap = nullptr;

    void OnCreate() override {
        InGame_ActionMap = input::FindActionMap("InGame");
        if (InGame_ActionMap) InGame_ActionMap->IsEnabled = true;
    }
};

/// Its presence marks a play-test build: no ads, no review prompt, quick deliveries.
class PlayTestManager : public Component {
public:
    static inline Ref<PlayTestManager> instance;

    void OnCreate() override { BecomePersistentInstance(*this); }
};

/// The place for whatever the interface comes to need of one platform alone; as yet it needs nothing.
class PlatformManager : public Component {
public:
    static inline Ref<PlatformManager> instance;

    static void Init() { instance = nullptr; }
    void OnCreate() override { BecomePersistentInstance(*this); }
    void SetUp_Interface_ByPlatform() {}
};

class CustomisationManager : public Component {};

struct ExtensionMethods {
    /// Maps [from1, to1] onto [from2, to2], without clamping.
    static constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace game
