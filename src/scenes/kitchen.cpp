/*
 * Sets up what the kitchen's stations have in common: stock bins, nameplates, and the colours,
 * bar, sound and smoke of food that cooks. AddKitchen runs the station builders one after another,
 * and they call back into the shared functions for their own kinds. Nodes, pictures and names are
 * looked up by the name of the ItemType, so a kind with a bin needs a node "Bin_<kind>", an icon
 * and an entry in the kitchen data.
 */
#include "scenes/kitchen.h"

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/cooking.h"
#include "game/player/look_at_cam.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

// The data holds a translation term, not the text itself, and Term makes the words of it.
Words NameOf(ItemType kind) { return Term(Data::Load("kitchen")["names"][Name(kind)].AsString()); }

std::string PictureOf(ItemType kind) { return "icons/" + Name(kind); }

// The bar is built as pivot, face and canvas. LookAtCam sits on the pivot and the half turn on the
// child below it, so the half turn stays whatever rotation the pivot is given.
void AddCookingBar(Base_Cooking& food, float height) {
    Object& pivot = food.Owner().AddChild("CookingBar");
    pivot.SetLocalPosition({0, height, 0});
    food.LookAtCam = pivot.Add<LookAtCam>();
    Object& face = pivot.AddChild("Face");
    face.SetLocalRotation(Euler(0, 180, 0));
    food.CookingUI = AddWorldCanvas(face, 180, {0.198f, 0.044f});

    // The track shows the three stretches, dimly enough for the filling to stand out.
    constexpr float Done = Base_Cooking::CookingStateValue_PerfectlyCooked;
    constexpr float Over = Base_Cooking::CookingStateValue_Overcooked;
    auto& track = AddRect(AddCard(*food.CookingUI, Fill(), palette::Ink), "Track", Fill(9, 6, 9, 6));
    // The borders of the three stretches come from the constants of Base_Cooking, so the picture
    // moves with them when they change.
    AddImage(track, Share({0, 0}, {Done, 1}), "", Rgb(0x565D75));
    AddImage(track, Share({Done, 0}, {Over, 1}), "", Rgb(0x3F8A3A));
    AddImage(track, Share({Over, 0}, {1, 1}), "", Rgb(0x8E302C));
    // Added after the stretches so that it lies over them. The inset of 3 on two opposite sides
    // leaves a strip of their colours in view beside it.
    food.Cooking_FillImage = AddImage(track, Fill(0, 3, 0, 3), "");
}

}  // namespace

// Find gives a reference, so the model must have each of the nodes asked for here; there is no
// branch for a bin with fewer packs.
ContainerItem& AddBin(Object& station, ItemType kind) {
    Object& node = station.Find("Bin_" + Name(kind));
    auto& bin = node.Add<ContainerItem>();
    bin.ItemTypeInContainer = kind;
    bin.Pack1 = node.Find("Pack1");
    bin.Pack2 = node.Find("Pack2");
    bin.Pack3 = node.Find("Pack3");
    bin.Pack4 = node.Find("Pack4");
    bin.Pack_HologramYellow = node.Find("Pack_HologramYellow");
    bin.TargetForRefillingAnimation = node.Find("TargetForRefillingAnimation");
    bin.EnableCopyRotationForRefillAnimation = true;
    // The stretch of worktop that the bin stands on is the bin's to the eye, but the outline keeps to the tub.
    for (const auto& part : node.Children()) {
        if (part->Name != "Counter") bin.List_ObjectsToOutline.push_back(*part);
    }
    // Called after the loop, so that the list is full when the outline is brought up to date.
    bin.AddOutlinable();
    bin.UpdateOutlinableObjects();

    Canvas& plate = AddWorldCanvas(node.Find("Label"), 240);
    // The icon starts at 2 and is 72 wide, so it ends at 74, where both labels begin.
    AddIcon(plate, At(anchor::Left, {2, 0}, {72, 72}), PictureOf(kind));
    bin.NameOfIngredientText = AddLabel(plate, Fill(74, 2, 4, 50), NameOf(kind), 38);
    // Starts blank; the bin is handed the label, and no amount is set here.
    bin.CurrentAmountOfIngredient_Text = AddLabel(plate, Fill(74, 50, 4, 2), "", 42);
    return bin;
}

void AddNameplate(Object& node, ItemType kind) {
    Canvas& plate = AddWorldCanvas(node, 190);
    AddIcon(plate, At(anchor::Left, {2, 0}, {56, 64}), PictureOf(kind));
    AddLabel(plate, Fill(58, 3, 4, 3), NameOf(kind), 32);
}

// Must come after the item's model is built, since the colours are read from the extras of its
// root. All three colours have to be there.
void SetUpCooking(Base_Cooking& food, std::string_view sizzleClip, float barHeight) {
    Object& object = food.Owner();
    food.Color_Uncooked = (*object.Extras)["color_raw"].AsColor();
    food.Color_PerfectlyCooked = (*object.Extras)["color_done"].AsColor();
    food.Color_Overcooked = (*object.Extras)["color_burnt"].AsColor();
    food.ManuallySetCookingMeshRenderers = true;
    for (MeshRenderer* renderer : object.GetAllBelow<MeshRenderer>()) {
        const Data* extras = renderer->Owner().Extras;
        // A mesh without its own "color_raw" stays out of the list. One that has it must have the
        // other two colours as well.
        if (!extras || !extras->Has("color_raw")) continue;
        auto& colors = renderer->Owner().Add<CookingColors>();
        colors.Uncooked = (*extras)["color_raw"].AsColor();
        colors.PerfectlyCooked = (*extras)["color_done"].AsColor();
        colors.Overcooked = (*extras)["color_burnt"].AsColor();
        food.List_MeshRenderer_For_Cooking.push_back(renderer);
    }
    Object& effects = object.AddChild("Effects");
    food.AudioSource_SizzlingOnGrill = AddSound(effects, sizzleClip);
    food.FX_Smoke = effects.Add<ParticleEffect>("smoke");
    AddCookingBar(food, barHeight);
}

// The restaurant has to be in place first, because the station builders look up their nodes in it.
void AddKitchen(const GameScene& scene) {
    AddGrill(scene);
    AddDressing(scene);
    AddFryer(scene);
    AddSoda(scene);
    AddIceCream(scene);
    AddTrays(scene);
}

}  // namespace scenes
