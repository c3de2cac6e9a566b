#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/core/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class Base_Grab;

struct HologramSO {
    Color hologramValidColor;
    Color hologramInvalidColor;
};

/// The ghost of a grabbable item that shows where it would be put down. A child of its item unless that is held.
class Hologram final : public Component {
public:
    const game::HologramSO* HologramSO = nullptr;
    std::vector<Ref<MeshRenderer>> List_HologramRenderers;
    /// Shared: every preview that has it changes colour together.
    SharedMaterial Material_Hologram;
    Ref<Base_Grab> Owner_BaseGrab;
    /// For an item that lies differently on the grill: the two looks to choose between.
    Ref<Object> Default_Obj, OnGrill_Obj;

    void OnCreate() override;

    /// Set-up: turns the meshes below into a ghost, and makes it the preview of the item it is a child of.
    void ApplyHologram();
    /// Hidden, and a child of its item again.
    void ReturnToOwner();
    void SetHologramIsValid(bool isValid);
    void SetIsOnGrill(bool isOnGrill);
    /// Of the look that is showing.
    Bounds GetBounds() const;
    BoxCollider* GetBoxTrigger_Hologram() const;

private:
    Ref<BoxCollider> BoxTrigger_Hologram;
};

}  // namespace game
