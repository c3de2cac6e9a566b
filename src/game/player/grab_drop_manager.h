#pragma once

#include "engine/physics/physics.h"
#include "game/player/grab.h"

namespace game {

class Grill_Cooking_Surface;

/// The player's one hand.
class GrabDropManager final : public Component {
public:
    static inline Ref<GrabDropManager> instance;

    bool isGrabbing = false;
    /// Meaningful only while isGrabbing.
    Ref<Base_Grab> CurrentGrabbedItem;
    LayerMask LayerMaskToDetectForThrow;
    /// What the held item hangs from. It is shrunk towards the eye, so that an item looks the same but stays within
    /// the player's own body, and out of every wall.
    Ref<Object> GrabParent;
    /// Raised before the item is in the hand.
    Event<> onGrab;
    /// Raised after the item's own OnDrop, while isGrabbing still holds.
    Event<> onDrop;
    bool canThrow = false;

    void OnCreate() override;

    void OnGrab(Base_Grab& GrabbedItem);
    /// Leaves ending the hold to the caller.
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOff, bool isDroppedInTrashCan);
    void SetIsGrabbing(bool grabbing);
    void SetCanThrow(bool allowed);
    bool GetCanThrow() const { return canThrow; }

    void DropOnSurface(Vec3 DropPosition, const Quat& DropRotation);
    void DropOnGrillCookingSurface(Vec3 DropPosition, const Quat& DropRotation, Grill_Cooking_Surface& grill);
    void DropInContainer();
    void TryThrowGrabbedItem();

    /// Where a point of the held item seems to be: where it would be at full size.
    Vec3 ApparentPosition(Vec3 heldPoint) const;

private:
    void Launch(Base_Grab& item, Vec3 from);
    void LetGo();

    Ref<engine::AudioSource> AudioSource;
};

/// The item in the hand if there is one and it is a T, else null.
template <class T = Base_Grab>
T* Held() {
    const GrabDropManager* hand = GrabDropManager::instance;
    return hand && hand->isGrabbing ? dynamic_cast<T*>(hand->CurrentGrabbedItem.Get()) : nullptr;
}

}  // namespace game
