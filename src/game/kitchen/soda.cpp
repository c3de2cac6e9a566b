/*
 * Fills cups with ice and drinks at a dispenser. A press on the button starts Push, which asks its
 * nozzle to pour; the nozzle checks the item in its drop-off, disables the cup and runs
 * PouringDrink, which records the new contents in the cup once the waiting is over. Cups announce
 * being grabbed and dropped through static events, and the nozzles answer by turning their
 * highlights on and off.
 */
#include "game/kitchen/soda.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "game/core/debug_manager.h"

namespace game {
namespace {

constexpr AnimatorParameter IsFilled = "isFilled";
constexpr AnimatorParameter PressButton = "PressButton";
constexpr AnimatorParameter StartRolling = "StartRolling";

}  // namespace

void Cup::OnCreate() {
    Base_Grab::OnCreate();
    Animator = Owner().Require<engine::Animator>();
    ParentCubes_LocalPosition_Filled_Liquid = List_ParentIceCubes.front()->LocalPosition();
    // Multiplying by (1, 0, 1) keeps x and z and drops the height, so ice that floats at (0.1,
    // 0.3, 0) rests at (0.1, 0, 0). Both positions come from the first ice parent and are then
    // used for all of them.
    ParentCubes_LocalPosition_Empty_Liquid = ParentCubes_LocalPosition_Filled_Liquid * Vec3(1, 0, 1);
}

void Cup::ResetAll() {
    Base_Grab::ResetAll();
    // Cleared before the liquid, because SetIsFilled_Liquid ends in UpdateIceCubesState, which
    // reads this flag and hides the ice.
    isFilledWithIceCubes = false;
    SetIsFilled_Liquid(false, ItemType::None, nullptr);
    // SetIsFilled_Liquid leaves the animator alone, so the flag set by
    // StartFillingLiquid_Animation has to be cleared here.
    Animator->SetBool(IsFilled, false);
}

void Cup::OnGrab() {
    Base_Grab::OnGrab();
    OnGrab_Cup();
}

void Cup::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                 bool isLoadedFromData) {
    Base_Grab::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    OnDrop_Cup();
}

void Cup::SetIsFilled_IceCubes(bool filled) {
    isFilledWithIceCubes = filled;
    UpdateIceCubesState();
}

void Cup::SetIsFilled_Liquid(bool filled, game::ItemType drink, const SharedMaterial& material) {
    isFilled_Liquid = filled;
    DrinkType = drink;
    ShowLiquid(filled, material);
    UpdateIceCubesState();
}

void Cup::StartFillingLiquid_Animation(const SharedMaterial& material) {
    ShowLiquid(true, material);
    // Only the look changes: isFilled_Liquid stays false until PouringDrink reports the end of the
    // pour.
    Animator->SetBool(IsFilled, true);
}

void Cup::ShowLiquid(bool isShown, const SharedMaterial& material) {
    for (Object* liquid : List_LiquidFill) {
        liquid->SetActive(isShown);
        if (isShown && material) liquid->Require<MeshRenderer>().Material = material;
    }
}

void Cup::UpdateIceCubesState() {
    for (Object* ice : List_ParentIceCubes) {
        ice->SetActive(isFilledWithIceCubes);
        // A move or scaling still running from an earlier fill would otherwise go on and override
        // the values set below.
        tween::StopAll(*ice);
        if (isFilled_Liquid) {
            tween::LocalMove(*this, *ice, ParentCubes_LocalPosition_Filled_Liquid, 0.5f);
            tween::Scale(*this, *ice, 1, 0.5f);
        } else {
            ice->SetLocalPosition(ParentCubes_LocalPosition_Empty_Liquid);
            ice->SetLocalScale(0.9f);
        }
    }
}

void SodaDispenser_DrinkType::OnCreate() {
    AudioSource = Owner().Require<engine::AudioSource>();
    Cup::OnGrab_Cup.Add(*this, [this] { PlacementHighlight->SetActive(true); });
    Cup::OnDrop_Cup.Add(*this, [this] { PlacementHighlight->SetActive(false); });
}

void SodaDispenser_DrinkType::OnStart() {
    SetActive(Liquid_PouringMesh, false);
    PlacementHighlight->SetActive(false);
}

void SodaDispenser_DrinkType::OnPressButtonDispenser() {
    auto* cup = dynamic_cast<Cup*>(Current_Cup_DropOff->CurrentItem_InsideThisDropOff.Get());
    // The cast gives null for an empty drop-off and for an item that is not a cup. A second drink
    // is refused, while ice is accepted whatever the cup holds.
    if (isInUse || !cup || (DrinkType != ItemType::Ice && cup->isFilled_Liquid)) return;
    CurrentCup = cup;
    // Stays disabled until PouringDrink ends, since that routine goes on using this cup across its
    // waits.
    cup->SetIsEnabled(false);
    Start(PouringDrink());
}

Routine SodaDispenser_DrinkType::PouringDrink() {
    const bool isIce = DrinkType == ItemType::Ice;
    isInUse = true;
    co_await Seconds{0.3f};

    if (isIce) {
        Animator_IceCubesRolling->SetTrigger(StartRolling);
    } else {
        // The stream starts with no length along z and grows to full size; at the end it thins out
        // in x and y instead, and is hidden once that is done.
        Liquid_PouringMesh->SetLocalScale({1, 1, 0});
        Liquid_PouringMesh->SetActive(true);
        tween::Scale(*this, *Liquid_PouringMesh, 1, 0.1f);
    }
    AudioSource->PlayOneShot(AudioClip_Pouring);

    if (DebugManager::IsOn(&DebugManager::InstantFillCup)) {
        co_await NextFrame{};
    } else {
        if (!isIce) CurrentCup->StartFillingLiquid_Animation(Liquid_Material);
        co_await Seconds{isIce ? 1.0f : 5.0f};
    }

    if (isIce) {
        CurrentCup->SetIsFilled_IceCubes(true);
    } else {
        CurrentCup->SetIsFilled_Liquid(true, DrinkType, Liquid_Material);
        tween::Scale(*this, *Liquid_PouringMesh, {0, 0, 1}, 0.2f).Then([this] {
            Liquid_PouringMesh->SetActive(false);
        });
    }
    CurrentCup->SetIsEnabled(true);
    isInUse = false;
}

void SodaDispenser_Button::OnCreate() {
    Base_InteractiveItem::OnCreate();
    AudioSource_PressButton = Owner().Require<AudioSource>();
}

Routine SodaDispenser_Button::Push() {
    // The button is free again after one second, but a drink takes 5.3 seconds (0.3 + 5). A press
    // in between moves the button and plays its sound, and the nozzle ignores it through isInUse.
    if (isPushing) co_return;
    isPushing = true;
    Animator->SetTrigger(PressButton);
    AudioSource_PressButton->Play();
    SodaDispenser_DrinkType->OnPressButtonDispenser();
    co_await Seconds{1};
    isPushing = false;
}

}  // namespace game
