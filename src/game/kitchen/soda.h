#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/drop_off.h"
#include "game/player/grab.h"

namespace engine {
class Animator;
}

namespace game {

/// Takes ice and one drink, in either order.
class Cup final : public Base_Grab {
public:
    static inline Event<> OnGrab_Cup, OnDrop_Cup;

    bool isFilledWithIceCubes = false;
    bool isFilled_Liquid = false;
    /// At least one, standing where ice floats on a drink.
    std::vector<Ref<Object>> List_ParentIceCubes;
    std::vector<Ref<Object>> List_LiquidFill;
    game::ItemType DrinkType = ItemType::None;

    void OnCreate() override;
    void ResetAll() override;
    void OnGrab() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

    void SetIsFilled_IceCubes(bool filled);
    /// A null material leaves the liquid's look as it is.
    void SetIsFilled_Liquid(bool filled, game::ItemType drink, const SharedMaterial& material);
    void StartFillingLiquid_Animation(const SharedMaterial& material);
    void UpdateIceCubesState();
    bool GetIsFull_Liquid() const { return isFilled_Liquid; }
    bool GetIsFull_IceCubes() const { return isFilledWithIceCubes; }

private:
    void ShowLiquid(bool isShown, const SharedMaterial& material);

    Ref<engine::Animator> Animator;
    Vec3 ParentCubes_LocalPosition_Filled_Liquid{};
    Vec3 ParentCubes_LocalPosition_Empty_Liquid{};
};

class SodaDispenser_Cup_DropOff final : public Slot_DropOff {
public:
    bool DressesItems() const override { return true; }
    void RemoveItem() override { RemoveCup(); }
    void AddCup() { SetIsOccupied(true); }
    void RemoveCup() { Slot_DropOff::RemoveItem(); }
};

/// A nozzle, which pours one drink, or ice, into the cup below it.
class SodaDispenser_DrinkType final : public Component {
public:
    const AudioClip* AudioClip_Pouring = nullptr;
    /// A drink nozzle has the first two, the ice nozzle the third.
    Ref<Object> Liquid_PouringMesh;
    SharedMaterial Liquid_Material;
    Ref<Animator> Animator_IceCubesRolling;
    Ref<SodaDispenser_Cup_DropOff> Current_Cup_DropOff;
    ItemType DrinkType = ItemType::None;
    Ref<Object> PlacementHighlight;

    void OnCreate() override;
    void OnStart() override;
    void OnPressButtonDispenser();

private:
    Routine PouringDrink();

    Ref<engine::AudioSource> AudioSource;
    bool isInUse = false;
    Ref<Cup> CurrentCup;
};

/// The push button beside a nozzle. It stays down for a moment and ignores presses meanwhile.
class SodaDispenser_Button final : public Base_InteractiveItem {
public:
    Ref<engine::Animator> Animator;
    Ref<game::SodaDispenser_DrinkType> SodaDispenser_DrinkType;

    void OnCreate() override;
    void OnInteract() override { Start(Push()); }

private:
    Routine Push();

    bool isPushing = false;
    Ref<AudioSource> AudioSource_PressButton;
};

}  // namespace game
