#pragma once

#include "game/player/drop_off.h"

namespace game {

/// The open plate: never a target, but a surface on which buns, patties and bacon start to cook.
class Grill_Cooking_Surface final : public Base_InteractiveItem {
public:
    void SetIsEnabled(bool enabled) override;
    void AddItemOnGrill(Base_Grab& item);
};

/// A fixed place on a grill for one patty, strip of bacon or pair of buns. It is tagged as a surface too, and the
/// interaction ray takes a drop-off for a target whichever of the two tags it has.
class Grill_Placement_DropOff final : public Slot_DropOff {
public:
    Ref<Object> Hologram_Buns, Hologram_Beef_Patty, Hologram_Bacon;

    void OnStart() override;
    void SetIsEnabled(bool enabled) override;
    void SetIsSelected(bool selected) override;
    void AddItem() override { AddItemOnGrill(); }
    void AddItemOnGrill();
};

}  // namespace game
