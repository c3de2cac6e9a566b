/*
 * Builds the soda and ice cream stations, each with a bin and a pool for its container and a row
 * of outlets. An outlet is put together from a slot that takes the cup or the cone, a mesh for
 * what pours, and a button or lever that is given a link to its outlet. Nodes are found by the
 * name of the drink or flavour, so an outlet exists only if the station's model has a node for it.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"
#include "scenes/kitchen.h"

namespace scenes {
namespace {

void BuildCup(Object& object) {
    auto& cup = AddItem<Cup>(object, ItemType::Cup);
    cup.List_ParentIceCubes = {object.Find("ParentIceCubes")};
    cup.List_LiquidFill = {object.Find("LiquidFill")};
    object.Add<Animator>("cup");
    // Above the drink, its clear wall is what there is to see of it.
    for (MeshRenderer* part : cup.Default_Obj->GetAllBelow<MeshRenderer>(Inactive::Include)) {
        if (part->Material->IsTransparent) part->Material->IsGlass = true;
    }
}

// Ice counts as a drink here: it has its own nozzle, slot and button like the others. Only the
// pouring differs, with an animation of rolling cubes where the drinks have a mesh and a material.
void AddNozzle(Object& station, ItemType drink) {
    Object& node = station.Find("Nozzle_" + Name(drink));
    AddSound(node);
    AddNameplate(node.Find("Label"), drink);
    auto& nozzle = node.Add<SodaDispenser_DrinkType>();
    nozzle.DrinkType = drink;
    nozzle.Current_Cup_DropOff = AddSlot<SodaDispenser_Cup_DropOff>(node.Find("Slot"), ItemType::Cup);
    nozzle.PlacementHighlight = node.Find("PlacementHighlight");
    if (drink == ItemType::Ice) {
        nozzle.AudioClip_Pouring = LoadClip("kitchen/ice_pour");
        nozzle.Animator_IceCubesRolling = node.Find("IceCubesRolling").Add<Animator>("soda_ice");
    } else {
        nozzle.AudioClip_Pouring = LoadClip("kitchen/soda_pour");
        nozzle.Liquid_PouringMesh = node.Find("Liquid_PouringMesh");
        // Taken from the mesh in the model, so the look of each drink is set there and not in
        // code.
        nozzle.Liquid_Material = nozzle.Liquid_PouringMesh->Require<MeshRenderer>().Material;
    }

    auto& button = AddTarget<SodaDispenser_Button>(node.Find("Button"));
    AddSound(button.Owner(), "kitchen/soda_button");
    button.Animator = button.Owner().Add<Animator>("soda_button");
    button.SodaDispenser_DrinkType = nozzle;
}

// Whatever its name says, Hologram_IceCreamSwirl is here the swirl mesh of the cone itself, and
// the renderer list holds that same mesh. The ghosts of it are made by AddSwirlPreview.
void BuildCone(Object& object) {
    auto& cone = AddItem<IceCream_Cone>(object, ItemType::Ice_Cream_Cone);
    cone.Hologram_IceCreamSwirl = object.Find("Hologram_IceCreamSwirl");
    cone.List_IceCream_Swirl_MeshRenderers = {cone.Hologram_IceCreamSwirl->Require<MeshRenderer>()};
    cone.Animator_IceCreamSwirl = object.Add<Animator>("ice_cream_cone");
}

IceCream_Lever& AddLever(Object& node, IceCream_Machine_Flavor& tap) {
    auto& lever = AddTarget<IceCream_Lever>(node);
    lever.IceCream_Machine_Flavor = tap;
    lever.Animator_Lever = node.Add<Animator>("ice_cream_lever");
    // The name of the clip event is ignored, so each event of this animator counts as the end of
    // the locked try. A second event in the lever's clips would set it off too. The capture refers
    // to the component, not to the local name, and so holds after this function returns.
    lever.Animator_Lever->OnClipEvent.Add(lever,
                                          [&lever](std::string_view) { lever.AnimEvent_EndOfTryLockedAnimation(); });
    return lever;
}

void AddTap(Object& station, ItemType flavor) {
    Object& node = station.Find("Tap_" + Name(flavor));
    AddSound(node);
    AddNameplate(node.Find("Label"), flavor);
    auto& slot = AddSlot<IceCream_Machine_Cone_DropOff>(node.Find("Slot"), ItemType::Ice_Cream_Cone);
    // AddSlot has just set CurrentHologram, the ghost of the cone, and the swirl goes below it.
    slot.Hologram_IceCream_Cone_Swirl = AddSwirlPreview(*slot.CurrentHologram);

    auto& tap = node.Add<IceCream_Machine_Flavor>();
    tap.IceCreamFlavorType = flavor;
    tap.Current_IceCream_Cone_DropOff = slot;
    // Tap and lever point at each other, so the tap is made first and passed in.
    tap.Current_IceCream_Lever = AddLever(node.Find("Lever"), tap);
    tap.IceCream_PouringMesh = node.Find("IceCream_PouringMesh");
    tap.Current_IceCreamFlavor_Material = tap.IceCream_PouringMesh->Require<MeshRenderer>().Material;
    tap.PlacementHighlight_Cone = node.Find("PlacementHighlight_Cone");
    // The loop has a source on a child of its own, so it can start and stop without touching the
    // source on the node.
    tap.AudioSource_PouringIceCreamLoop = AddSound(node.AddChild("Pour"), "kitchen/ice_cream_pour_loop");
    tap.Audio_LeverDown = LoadClip("kitchen/lever_down");
    tap.Audio_LeverUp = LoadClip("kitchen/lever_up");
    tap.Audio_LeverLocked = LoadClip("kitchen/lever_locked");
}

}  // namespace

// A child of the cone's ghost, so it takes that ghost's place and pose. It is made hidden, and has
// to be shown separately from the cone.
Object& AddSwirlPreview(Object& conePreview) {
    return AddPreview(conePreview, Name(ItemType::Ice_Cream_Cone), "Hologram_IceCreamSwirl");
}

void AddSoda(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_soda");
    AddBin(station, ItemType::Cup);
    scene.AddPool(Name(ItemType::Cup), BuildCup);
    for (const ItemType drink :
         {ItemType::Ice, ItemType::Cola, ItemType::Lemonade, ItemType::Iced_Tea, ItemType::Sparkling_Water}) {
        // Each drink in the list needs a node "Nozzle_<kind>" at the station; ice, for example,
        // uses "Nozzle_" followed by the name of ItemType::Ice.
        AddNozzle(station, drink);
    }
}

void AddIceCream(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_ice_cream");
    AddBin(station, ItemType::Ice_Cream_Cone);
    scene.AddPool(Name(ItemType::Ice_Cream_Cone), BuildCone);
    AddTap(station, ItemType::Ice_Cream_Vanilla);
    AddTap(station, ItemType::Ice_Cream_Chocolate);
    AddTap(station, ItemType::Ice_Cream_Strawberry);
}

}  // namespace scenes
