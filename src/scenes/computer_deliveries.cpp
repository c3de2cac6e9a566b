/*
 * Fills the computer's page of deliveries. AddDeliveriesPage gives the DeliveryManager a scrolling
 * list and a note for when it is empty, and registers a pool whose rows BuildDeliveryEntry makes.
 * Each row is a card with its parts stored in a DeliveryEntry, so that later code can fill in
 * texts, pictures and progress without searching for them.
 */
#include "game/management/delivery.h"
#include "scenes/computer_pages.h"

namespace scenes {
namespace {

// Raising this needs a wider row: eight pictures of 60, eight gaps of 4 and the text of 64 take
// 576 of the 580 that the row has.
constexpr int PicturedPacks = 8;

void AddPackPictures(Widget card, DeliveryEntry& entry) {
    auto& packs = AddRow(card, At(anchor::Left, {150, -2}, {580, 60}), 4, anchor::Left);
    for (int i = 0; i < PicturedPacks; ++i) entry.List_PackIcons.push_back(AddIcon(packs, Sized(60, 60), {}));
    // Stands last in the row, after the pictures, for the packs that have none of their own.
    entry.MorePacks_Text = AddLabel(packs, Sized(64, 60), "", 30);
}

void AddInstantDeliveryButton(Widget card, DeliveryEntry& entry) {
    auto& button = AddButton(card, At(anchor::Right, {-18, 0}, {290, 120}),
                             Term("Delivery_WATCH_AD_FOR_INSTANT_DELIVERY"), palette::Mustard, "ui/icon_video");
    Named("InstantDelivery", button).OnClick.Add(entry, &DeliveryEntry::OnClick_WatchADReward_InstantDelivery);
    entry.Button_AD_Reward_InstantDelivery = button.Owner();
    entry.CanvasGroup_Button_RewardAD = button.Owner().Add<CanvasGroup>();
}

/// A round picture at the left of the card, and the headline beside it.
Object& AddStatus(Widget card, const char* term, std::string_view icon, Color accent) {
    // The object is named after its term. Both statuses of a card take the same place, so they are
    // legible only when one of them is hidden.
    auto& status = AddRect(card, term);
    AddIcon(AddIcon(status, At(anchor::Left, {20, 0}, {110, 110}), "ui/circle", accent), Fill(22), icon);
    AddLabel(status, At(anchor::TopLeft, {150, -10}, {580, 48}), Term(term), 32, palette::Ink, anchor::Left);
    return status.Owner();
}

void BuildDeliveryEntry(Object& row) {
    SetPlace(row, Sized(1000, 176));
    auto& entry = row.Add<DeliveryEntry>();
    auto& card = AddCard(row, Fill(), color::White);
    entry.Text_DeliveryWillArriveSoon =
        AddStatus(card, "Delivery_YOUR_DELIVERY_WILL_ARRIVE_SOON", "ui/icon_truck", palette::Teal);
    entry.Text_DeliveryHasArrived =
        AddStatus(card, "Delivery_YOUR_DELIVERY_HAS_ARRIVED", "ui/icon_check", palette::Lettuce);
    AddPackPictures(card, entry);
    entry.Progress_FillAmount =
        AddProgressBar(card, At(anchor::BottomLeft, {150, 18}, {400, 28}), palette::Teal, palette::Biscuit);
    // AddProgressBar returns the moving fill. Its parent is the whole bar, which is what has to be
    // hidden to leave nothing behind.
    entry.Progress_Go = entry.Progress_FillAmount->Owner().Parent();
    entry.Timer_Text = AddLabel(card, At(anchor::BottomLeft, {564, 12}, {166, 40}), "", 30, palette::Ink, anchor::Left);
    AddInstantDeliveryButton(card, entry);
}

}  // namespace

void AddDeliveriesPage(const GameScene& scene, Widget page) {
    auto& deliveries = scene.Manager<DeliveryManager>();
    deliveries.Parent_DeliveryEntry = AddScrollList(page, Fill(20, 24, 24, 10), 12).Content->Owner();
    deliveries.Text_NoDeliveries = AddEmptyNote(page, Fill(), "ui/icon_truck", Term("Delivery_NO_DELIVERIES"));
    // The pool calls the builder with a bare object, so everything that a row needs must be added
    // there; what differs between deliveries is left blank.
    scene.AddPool(std::string(DeliveryEntry::PoolTag), BuildDeliveryEntry);
}

}  // namespace scenes
