#pragma once

#include "game/core/prelude.h"

namespace game {

bool IsPlayer(const Collider& collider);

/// Raises events as the player enters, stays in and leaves its object's trigger.
class OnTriggerEvents final : public Component {
public:
    /// Fires once only.
    bool DisableOnTriggerEnter = false;
    Event<> EventOnTriggerEnter, EventOnTriggerExit, EventOnTriggerStay;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
