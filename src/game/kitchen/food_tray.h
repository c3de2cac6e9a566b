#pragma once

#include "game/player/drop_off.h"
#include "game/player/grab.h"

namespace game {

/// One place on a tray. It reports whatever is put on it or taken off to the orders.
class Serve_DropOff final : public Slot_DropOff {
public:
    Ref<Object> Hologram_BurgerToServe, Hologram_FriesBox, Hologram_Cup;
    Ref<Object> Hologram_IceCream_Cone, Hologram_IceCream_Cone_Swirl;
    Ref<Object> PlacementHighlight;

    void OnStart() override;
    void SetIsEnabled(bool enabled) override;
    void SetIsSelected(bool selected) override;
    void GlobalEvent_OnGrabAnItem() override;
    void GlobalEvent_OnDropAnItem() override;
    void AddItem() override;
    void RemoveItem() override;

private:
    friend class FoodTray;

    /// Open and free again, without a word to the orders.
    void Reopen();

    bool isDisabled_OnFoodTray_AfterCompleteOrder = false;
};

class FoodTray final : public Base_Grab {
public:
    std::vector<Ref<Serve_DropOff>> List_ServeDropOffs;

    void OnStart() override;
    void ResetAll() override;

    /// Slots closed by this stay closed until the tray comes out of its pool again.
    void SetServeDropOffs_AreEnabled_AfterOrderComplete(bool areEnabled);
};

}  // namespace game
