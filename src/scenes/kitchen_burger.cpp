/*
 * Builds the stations where burgers are made: the grill with its raw food, and the dressing
 * station with its boxes, toppings and sauces. Most kinds get a bin to take them from and a pool
 * whose builder turns a fresh object into the item. AddDressing then ties the station together:
 * the manager gets the menu of ingredients and the parent of the current burger, and the zone
 * hangs its ghosts on that same parent.
 */
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/dressing.h"
#include "game/kitchen/grill.h"
#include "game/orders/food_menu.h"
#include "game/player/returns_home.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"
#include "scenes/kitchen.h"

namespace scenes {
namespace {

// Each sauce needs a node "Bottle_<kind>" at the dressing station. AddZone names the sauces one by
// one for its ghosts, so a new one has to be added there too.
constexpr ItemType Sauces[] = {ItemType::SauceKetchup, ItemType::SauceMayo, ItemType::SauceMustard,
                               ItemType::SauceBarbecue};

// AddItem has to run first, because the looks that the layer is measured from come with the model.
// The dressed look must carry "thickness" in its extras. "Top" is optional: without it the Crown
// is null.
template <class T>
T& AddIngredient(Object& object, ItemType kind) {
    T& item = AddItem<T>(object, kind);
    auto& layer = object.Add<BurgerLayer>();
    layer.Thickness = (*item.Dressed_Obj->Extras)["thickness"].AsFloat();
    layer.Crown = item.Served_Obj->TryFind("Top");
    return item;
}

template <class T>
void AddIngredientPool(const GameScene& scene, ItemType kind) {
    scene.AddPool(Name(kind), [kind](Object& object) { AddIngredient<T>(object, kind); });
}

// The kind is captured by value so that the builder can outlive this call. Ingredient comes before
// cooking, as SetUpCooking reads the extras of the finished model.
template <class T>
void AddGrilledFood(const GameScene& scene, ItemType kind) {
    AddBin(scene.Restaurant.Find("Station_raw_bins"), kind);
    scene.AddPool(Name(kind), [kind](Object& object) {
        T& food = AddIngredient<T>(object, kind);
        SetUpCooking(food, "kitchen/grill_sizzle_loop", 0.11f);
        food.FX_Sizzle = object.Add<ParticleEffect>("sizzle");
        food.OnGrill_Obj = object.TryFind("OnGrill_Obj");
        // A model may do without a look for the grill, and Width_OnGrill then keeps its default. A
        // model that has the look must give its "width".
        if (food.OnGrill_Obj) food.Width_OnGrill = (*food.OnGrill_Obj->Extras)["width"].AsFloat();
    });
}

template <class T>
void AddTopping(const GameScene& scene, Object& station, ItemType kind) {
    AddBin(station, kind);
    AddIngredientPool<T>(scene, kind);
}

// The box and the finished burger are two kinds with a pool each, but only the box has a bin: a
// BurgerToServe is not something to take from stock.
void AddBoxes(const GameScene& scene, Object& station) {
    AddBin(station, ItemType::Packaging_Burger_Box);
    scene.AddPool(Name(ItemType::Packaging_Burger_Box), [](Object& object) {
        auto& box = AddItem<PackagingBoxBurger>(object, ItemType::Packaging_Burger_Box);
        box.Closed_Obj = object.Find("Closed_Obj");
        box.HalfOpen_Obj = object.Find("HalfOpen_Obj");
        box.Open_Obj = object.Find("Open_Obj");
        // The box is a layer like the ingredients, but its thickness is the "floor" in the extras
        // of the model's root, and it has no Crown.
        object.Add<BurgerLayer>().Thickness = (*object.Extras)["floor"].AsFloat();
    });
    scene.AddPool(Name(ItemType::BurgerToServe),
                  [](Object& object) { AddItem<BurgerToServe>(object, ItemType::BurgerToServe); });
}

// One ItemType covers two things here: the bottle, of which there is one at the station, and the
// pooled Sauce. AddItem would name the model after the kind, which is right for the Sauce, so the
// bottle passes its own model name.
void AddSauce(const GameScene& scene, Object& station, ItemType sauce) {
    const std::string model = "Bottle_" + Name(sauce);
    // The item goes on a new child, so the station's node stays behind as the bottle's place.
    Object& object = station.Find(model).AddChild("Bottle");
    AddItem<SauceBottle>(object, sauce, model).Audio_Squeeze = LoadClip("kitchen/sauce_squeeze");
    object.Add<ReturnsHome>();
    AddIngredientPool<Sauce>(scene, sauce);
}

/// The bottle itself, nozzle down over the burger, standing in for the one in the hand.
Object& AddPouringBottle(Object& anchor, ItemType sauce) {
    Object& holder = anchor.AddChild("Preview");
    Object& bottle = AddLook(holder, "Bottle_" + Name(sauce));
    // The turn of 142 degrees stops 38 short of upside down, which leaves the bottle leaning over
    // the burger.
    bottle.SetLocalPose({-0.14f, 0.21f, 0.02f}, Euler(0, 0, -142));
    // AddPreview makes its ghost hidden, so it is switched on here. The caller then has only the
    // holder to switch, and bottle and sauce come and go together.
    AddPreview(holder, Name(sauce)).SetActive(true);
    return holder;
}

void AddZone(Object& node, Object& anchor) {
    auto& zone = node.Add<DressingBurger_DropOff>();
    // Returns a pointer because a lambda's deduced return type drops the reference, and the Object
    // would be returned by value.
    const auto layer = [&](ItemType kind) { return &AddPreview(anchor, Name(kind), "Dressed_Obj"); };
    zone.Hologram_PackagingBox = AddPreview(anchor, Name(ItemType::Packaging_Burger_Box), "Open_Obj");
    zone.Hologram_Buns = layer(ItemType::Buns);
    zone.Hologram_Beef_Patty = layer(ItemType::Beef_Patty);
    zone.Hologram_Bacon = layer(ItemType::Bacon);
    zone.Hologram_Cheese = layer(ItemType::Cheese);
    zone.Hologram_Lettuce = layer(ItemType::Lettuce);
    zone.Hologram_Onion = layer(ItemType::Onion);
    zone.Hologram_Pickle = layer(ItemType::Pickle);
    zone.Hologram_Tomato = layer(ItemType::Tomato);
    zone.Hologram_Bottle_Ketchup = AddPouringBottle(anchor, ItemType::SauceKetchup);
    zone.Hologram_Bottle_Mayo = AddPouringBottle(anchor, ItemType::SauceMayo);
    zone.Hologram_Bottle_Mustard = AddPouringBottle(anchor, ItemType::SauceMustard);
    zone.Hologram_Bottle_Barbecue = AddPouringBottle(anchor, ItemType::SauceBarbecue);
    // Only the meshes below "Board" make the outline, not everything on the zone's node.
    Outline(zone, node.Find("Board"));
}

// The menu is a local static: it is read from the data at the first call and lives until the
// program ends, so the manager can keep its address.
const FoodMenu& EveryIngredient() {
    static const FoodMenu menu{.IngredientsNeeded = ReadEnums<ItemType>(Data::Load("kitchen")["burgerIngredients"])};
    return menu;
}

}  // namespace

void AddGrill(const GameScene& scene) {
    scene.Restaurant.Find("Station_grill/Plate").Add<Grill_Cooking_Surface>();
    AddGrilledFood<Buns>(scene, ItemType::Buns);
    AddGrilledFood<Beef_Patty>(scene, ItemType::Beef_Patty);
    AddGrilledFood<Bacon>(scene, ItemType::Bacon);
}

void AddDressing(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_dressing");
    AddBoxes(scene, station);
    AddTopping<Lettuce>(scene, station, ItemType::Lettuce);
    AddTopping<Tomato>(scene, station, ItemType::Tomato);
    AddTopping<Cheese>(scene, station, ItemType::Cheese);
    AddTopping<Onion>(scene, station, ItemType::Onion);
    AddTopping<Pickle>(scene, station, ItemType::Pickle);
    for (const ItemType sauce : Sauces) AddSauce(scene, station, sauce);

    auto& manager = scene.Manager<DressingBurgerManager>();
    manager.Owner().Add<AudioSource>();
    manager.Menu_AllPossibleIngredient = &EveryIngredient();
    manager.Parent_CurrentDressingBurger = station.Find("Parent_CurrentDressingBurger");
    manager.Audio_RemoveSauce = LoadClip("kitchen/sauce_remove");
    // The zone uses the parent found above, so the manager's field must be set before this line.
    AddZone(station.Find("Zone"), *manager.Parent_CurrentDressingBurger);
}

}  // namespace scenes
