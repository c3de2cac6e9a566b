/*
 * Turns a copy of an item's meshes into a placement preview and reports its size and look.
 * ApplyHologram must have filled the renderer list, unless it was filled by hand, before colours
 * or bounds mean anything.
 */
#include "game/player/hologram.h"

#include "engine/physics/collider.h"
#include "game/player/grab.h"

namespace game {

void Hologram::OnCreate() { BoxTrigger_Hologram = Owner().Get<BoxCollider>(); }

void Hologram::ApplyHologram() {
    // The name check lets set-up run again without adding the suffix twice.
    if (Owner().Name.find("Hologram") == std::string::npos) Owner().Name += " Hologram";
    if (List_HologramRenderers.empty()) {
        for (auto* each : Owner().GetAllBelow<MeshRenderer>(Inactive::Skip)) List_HologramRenderers.push_back(each);
    }
    for (MeshRenderer* renderer : List_HologramRenderers) renderer->Material = Material_Hologram;
    if (auto* item = Owner().Parent() ? Owner().Parent()->Get<Base_Grab>() : nullptr) {
        item->HologramDropOnSurface = this;
    }
}

// Without an owner it is only hidden and keeps its parent.
void Hologram::ReturnToOwner() {
    Owner().SetActive(false);
    if (Owner_BaseGrab) Owner().SetParent(&Owner_BaseGrab->Owner(), false);
}

void Hologram::SetHologramIsValid(bool isValid) {
    if (List_HologramRenderers.empty()) log::Error("{}: List_HologramRenderers is empty!", Owner().Name);
    for (MeshRenderer* renderer : List_HologramRenderers) {
        renderer->Material->BaseColor = isValid ? HologramSO->hologramValidColor : HologramSO->hologramInvalidColor;
    }
}

void Hologram::SetIsOnGrill(bool isOnGrill) {
    // Items with a single look leave OnGrill_Obj null; one that sets it must set Default_Obj too.
    if (!OnGrill_Obj) return;
    OnGrill_Obj->SetActive(isOnGrill);
    Default_Obj->SetActive(!isOnGrill);
}

Bounds Hologram::GetBounds() const {
    Bounds bounds;
    for (const MeshRenderer* renderer : List_HologramRenderers) {
        // Skipping inactive renderers keeps the hidden look from enlarging the box.
        if (renderer && renderer->Owner().IsActive()) bounds.Enclose(renderer->WorldBounds());
    }
    return bounds;
}

BoxCollider* Hologram::GetBoxTrigger_Hologram() const { return BoxTrigger_Hologram; }

}  // namespace game
