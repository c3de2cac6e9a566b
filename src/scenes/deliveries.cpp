/*
 * Sets up deliveries: the manager's sound, spawn point and stacking offsets, the arrival banner,
 * the pool of packages and the shelf places that accept them. AddDeliveries runs once per scene
 * and fills the manager's fields, while BuildPackage is handed to the pool as the recipe for a
 * package.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/management/delivery.h"
#include "game/management/delivery_package.h"
#include "scenes/game_scene.h"
#include "scenes/hud.h"
#include "scenes/items.h"

namespace scenes {
namespace {

void BuildPackage(Object& box) {
    // This has to come first, because the label below is built on Default_Obj, which is read from
    // the package that this returns.
    auto& package = AddItem<DeliveryPackage>(box, ItemType::DeliveryPackage);
    package.Animator = box.Add<Animator>("delivery_package");
    package.Audio_Cardbox_Open = LoadClip("management/box_open");
    package.Audio_Cardbox_Close = LoadClip("management/box_close");
    package.Audio_Refill = LoadClip("management/refill");

    auto& label = AddWorldCanvas(package.Default_Obj->Find("Canvas"), 340);
    package.NameOfItemText = AddLabel(label, TopBand(62, 4, 10), "", 50);
    package.NameOfItemText->Wraps = false;
    package.ItemImage = AddIcon(label, At(anchor::BottomLeft, {10, 6}, {132, 132}), {});
    package.ItemAmountText = AddLabel(label, At(anchor::BottomRight, {-10, 34}, {184, 72}), "", 52);
    package.ItemAmountText->Wraps = false;
}

void AddArrivalBanner(DeliveryManager& deliveries) {
    auto& screen = AddScreen("DeliveryBanner", sort_order::Station);
    // The group keeps a fixed area of 400 by 88 and the message fills it. The manager gets both,
    // so the message can be moved inside the group while the group fades.
    auto& banner = AddGroup(screen, "DeliveryHasArrived", At(anchor::TopRight, {-16, -150}, {400, 88}));
    auto& message = AddHudCard(banner, Fill(), palette::Lettuce);
    AddIcon(message, At(anchor::Left, {18, 0}, {60, 60}), "ui/icon_truck");
    AddLabel(message, Fill(92, 6, 14, 6), Term("Delivery_YOUR_DELIVERY_HAS_ARRIVED"), 30, color::White, anchor::Left);
    deliveries.Parent_DeliveryHasArrived = banner.Owner();
    deliveries.CanvasGroup_DeliveryHasArrived = banner;
    deliveries.RectTransform_DeliveryHasArrived_Message = RectOf(message);
}

void AddShelves(const GameScene& scene) {
    for (const auto& station : scene.Restaurant.Find("Stations").Children()) {
        // The station's name must match exactly, but a place needs only the prefix: "Place" and
        // "Place_2" both become slots. Only direct children are looked at, so a place nested
        // deeper is passed over.
        if (station->Name != "Station_shelf") continue;
        for (const auto& node : station->Children()) {
            if (node->Name.starts_with("Place")) AddSlot<Shelf_DropOff>(*node, ItemType::DeliveryPackage);
        }
    }
}

}  // namespace

void AddDeliveries(const GameScene& scene) {
    auto& deliveries = scene.Manager<DeliveryManager>();
    deliveries.Owner().Add<AudioSource>();
    deliveries.DeliverySound = LoadClip("management/delivery_arrived");
    deliveries.DeliverySpawnPosition = scene.Restaurant.Find("DeliverySpawnPosition");
    // The offsets keep the order of the data, so an offset's index is its position in that list.
    // They are appended, so a second call on the same manager would double them.
    for (const Data& offset : Data::Load("management")["DeliveryStackOffsets"].Items()) {
        deliveries.StackOffsets.push_back(offset.AsVec3());
    }
    AddArrivalBanner(deliveries);
    scene.AddPool(std::string(DeliveryPackage::PoolTag), BuildPackage, 4);
    AddShelves(scene);
}

}  // namespace scenes
