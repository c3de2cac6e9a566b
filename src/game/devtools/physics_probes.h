#pragma once

#include "engine/physics/collider.h"
#include "game/core/prelude.h"

namespace game {

/// Checks that a preview has a box collider, and draws that box in debug lines.
class OverlapBoxDebug final : public Component {
public:
    Ref<Object> CurrentHologramDropOnSurface;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<BoxCollider> hologramBox;
};

/// Keeps the list of the colliders inside its object's trigger box, and logs every change.
class TriggerDetectObjectAround final : public Component {
public:
    Ref<BoxCollider> TriggerCollider_Detector;
    bool isDetectingObjectAround = false;
    std::vector<Ref<Collider>> List_CollidersDetectedAround;

    void OnCreate() override { TriggerCollider_Detector = Owner().Get<BoxCollider>(); }
    void OnDisable() override { ForgetAll(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetCanDetectObjectsAround(bool canDetect);
    void AddTriggerBoxCollider();
    /// Fits a box to the models below its object's parent.
    void AdjustBoxCollider(Collider& collider);

private:
    /// A trigger that is switched off hears of no exits.
    void ForgetAll();
    void UpdateFlag();
};

}  // namespace game
