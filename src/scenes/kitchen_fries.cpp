/*
 * Builds the fryer, with its one basket and the bin of frozen fries, and the fries station, where
 * boxes are taken and filled. The basket moves between two slots, one in the vat and one on the
 * rack, and the rack is its home. Food and boxes come from pools, while the basket is made once,
 * as a child of its resting slot. AddSpareStations uses the same builders to set out further
 * things for a developer's scene.
 */
#include "engine/audio/audio.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/player/returns_home.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"
#include "scenes/kitchen.h"

namespace scenes {
namespace {

// The resting slot is named twice, as the start and as the place to return to, and AddFryer marks
// it as occupied. The three have to agree: a basket that starts elsewhere needs all of them
// changed.
void AddBasket(FriesBasket_DropOff_OutOfFryer& rest) {
    Object& object = rest.Owner().AddChild("FriesBasket");
    auto& basket = AddItem<FriesBasket>(object, ItemType::FriesBasket);
    SetUpCooking(basket, "kitchen/fryer_sizzle_loop", 0.24f);
    basket.FriesInsideFriesBasket = object.Find("FriesInsideFriesBasket");
    // The ghost is made from the filling that was just found, so the field for the real one has to
    // be set first. The same holds for the nuggets.
    basket.FriesInsideFriesBasket_Hologram = AddPreviewOf(*basket.FriesInsideFriesBasket);
    basket.ChickenNuggetsInsideFriesBasket = object.Find("ChickenNuggetsInsideFriesBasket");
    basket.ChickenNuggetsInsideFriesBasket_Hologram = AddPreviewOf(*basket.ChickenNuggetsInsideFriesBasket);
    basket.Audio_DropInOil = LoadClip("kitchen/drop_in_oil");
    basket.Audio_FillUpWithFries = LoadClip("kitchen/basket_fill");
    basket.Audio_RemoveFries = LoadClip("kitchen/basket_empty");
    basket.Start_InsideTargetDropOff = rest;
    object.Add<ReturnsHome>().Slot = rest;
}

/// Frozen food goes into the basket, never into the hand; its pool is for the units that fly in at a refill.
void AddFrozenBin(const GameScene& scene, Object& station, ItemType kind) {
    AddBin(station, kind).EnableInteraction_OnlyWhenHoldingAnObject = true;
    // FrozenFries is the class for each frozen kind, nuggets included; the captured kind tells
    // them apart.
    scene.AddPool(Name(kind), [kind](Object& object) { AddItem<FrozenFries>(object, kind); });
}

// The real fries are used three times: as the filling, as the pattern for the ghost, and as the
// one renderer in the list.
void BuildFriesBox(Object& object) {
    auto& box = AddItem<FriesBox>(object, ItemType::FriesBox);
    box.FriesInFriesBox = object.Find("FriesInFriesBox");
    box.FriesInBox_Hologram = AddPreviewOf(*box.FriesInFriesBox);
    box.List_Fries_MeshRenderers = {box.FriesInFriesBox->Require<MeshRenderer>()};
    box.Audio_FillUpWithFries = LoadClip("kitchen/fries_box_fill");
}

void BuildNuggetsBox(Object& object) {
    auto& box = AddItem<ChickenNuggets_Box>(object, ItemType::ChickenNuggets_Box);
    box.ChickenNuggetsInBox = object.Find("ChickenNuggetsInBox");
    box.ChickenNuggetsInBox_Hologram = AddPreviewOf(*box.ChickenNuggetsInBox);
    box.List_ChickenNuggets_MeshRenderers = {box.ChickenNuggetsInBox->Require<MeshRenderer>()};
    // The same clip as for the fries box.
    box.Audio_FillUpWithChickenNuggets = LoadClip("kitchen/fries_box_fill");
    box.Debug_StartAsFilled = true;
}

void AddFriesStation(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_fries_station");
    AddBin(station, ItemType::FriesBox);
    scene.AddPool(Name(ItemType::FriesBox), BuildFriesBox);

    Object& node = station.Find("FriesStation");
    auto& warmer = node.Add<FriesStation_DropOff>();
    // The warmer starts switched off, although its packs and ghosts are already linked.
    warmer.StartEnabled = false;
    warmer.AddOutlinable();
    warmer.Pack1_InsideFriesStation = node.Find("Pack1_InsideFriesStation");
    warmer.Pack2_InsideFriesStation = node.Find("Pack2_InsideFriesStation");
    warmer.Pack3_InsideFriesStation = node.Find("Pack3_InsideFriesStation");
    // The ghosts of the packs are nodes of their own in the model, so they are turned into ghosts
    // where they stand. The basket and the boxes have no such nodes and get theirs through
    // AddPreviewOf.
    warmer.Pack1_InsideFriesStation_Hologram = MakePreview(node.Find("Pack1_InsideFriesStation_Hologram"));
    warmer.Pack2_InsideFriesStation_Hologram = MakePreview(node.Find("Pack2_InsideFriesStation_Hologram"));
    warmer.Pack3_InsideFriesStation_Hologram = MakePreview(node.Find("Pack3_InsideFriesStation_Hologram"));
}

// AddSlot serves a single kind with a single ghost. This slot takes three, so it fills in the list
// and the ghosts itself.
void AddGrillSlot(Object& node) {
    auto& slot = node.Add<Grill_Placement_DropOff>();
    slot.List_AcceptedItems = {ItemType::Beef_Patty, ItemType::Bacon, ItemType::Buns};
    slot.Hologram_Beef_Patty = AddPreview(PoseOf(node), Name(ItemType::Beef_Patty));
    slot.Hologram_Bacon = AddPreview(PoseOf(node), Name(ItemType::Bacon));
    // Buns show the look they have on the grill; the other two show the default one.
    slot.Hologram_Buns = AddPreview(PoseOf(node), Name(ItemType::Buns), "OnGrill_Obj");
}

}  // namespace

void AddFryer(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_fryer");
    AddFrozenBin(scene, station, ItemType::FrozenFries);

    auto& vat = AddSlot<FriesBasket_DropOff_InFryer>(station.Find("Slot_InFryer"), ItemType::FriesBasket);
    vat.FX_Boiling = station.Find("FX_Boiling").Add<ParticleEffect>("boiling");
    // The outline comes from the vat, which is a different node from the slot that is being
    // selected.
    Outline(vat, station.Find("Vat"));

    auto& rest = AddSlot<FriesBasket_DropOff_OutOfFryer>(station.Find("Slot_OutOfFryer"), ItemType::FriesBasket);
    // Goes with AddBasket below, which puts the basket into this slot.
    rest.StartOccupied = true;
    Outline(rest, station.Find("Rack"));
    AddBasket(rest);
    AddFriesStation(scene);
}

// Everything is a child of `place`, so the steps of 0, 0.5, 1 and 1.3 run along its own X axis.
// The box and the pack are built directly on their objects, while the nuggets bin also adds a pool
// to the scene.
void AddSpareStations(const GameScene& scene, Object& place) {
    AddGrillSlot(AddModel(place.AddChild("Station_grill_slot"), "stations/grill_slot").Find("Slot"));

    Object& nuggets = AddModel(place.AddChild("Station_nuggets_bin"), "stations/nuggets_bin");
    nuggets.SetLocalPosition({0.5f, 0, 0});
    AddFrozenBin(scene, nuggets, ItemType::FrozenChickenNuggets);

    Object& box = place.AddChild("ChickenNuggets_Box");
    box.SetLocalPosition({1, 0, 0});
    BuildNuggetsBox(box);

    Object& pack = place.AddChild("FriesPackFrozen");
    pack.SetLocalPosition({1.3f, 0, 0});
    AddItem<FriesPackFrozen>(pack, ItemType::FriesPackFrozen);
}

}  // namespace scenes
