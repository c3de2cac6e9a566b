/*
 * Passes trigger callbacks on as events, but only for colliders whose owner is tagged Player; with
 * the disabling option set, the object's own collider goes off after the enter event.
 */
#include "game/player/on_trigger_events.h"

#include "engine/physics/collider.h"

namespace game {

bool IsPlayer(const Collider& collider) { return collider.Owner().Tag == "Player"; }

void OnTriggerEvents::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    EventOnTriggerEnter();
    if (DisableOnTriggerEnter) Owner().Require<Collider>().SetEnabled(false);
}

void OnTriggerEvents::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) EventOnTriggerStay();
}

void OnTriggerEvents::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) EventOnTriggerExit();
}

}  // namespace game
