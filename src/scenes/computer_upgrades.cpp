/*
 * Fills two of the computer's pages, upgrades and licences, from the "management" data. Both use
 * AddShowcase for the card with its picture, name and description. An upgrade also gets a lock and
 * a button at the foot of its card, and its entry is added to the UpgradesManager's list, whereas
 * a licence is only displayed.
 */
#include "game/management/upgrades.h"
#include "scenes/computer_pages.h"

namespace scenes {
namespace {

/// A white card with a picture, and the name and description that `term` leads to. `spare` is left free at its foot.
Image& AddShowcase(Widget row, float width, const std::string& picture, const std::string& term, float spare) {
    auto& card = AddCard(row, Sized(width, 560), color::White);
    // The card is stacked from its foot. With a spare of 108 the description runs from 118 to 218,
    // the name from 220 to 280, and the picture's niche starts at 288, so a larger spare shrinks
    // the picture alone.
    auto& niche = AddCard(card, Fill(14, 14, 14, spare + 180));
    AddIcon(niche, Fill(16), picture);
    AddLabel(card, BottomBand(60, spare + 112, 14), Term(term), 36);
    // Each term in the data therefore needs a second one with this ending.
    AddLabel(card, BottomBand(100, spare + 10, 20), Term(term + "_DESCRIPTION"), 27, palette::Ink, anchor::Top);
    return card;
}

Object& AddLock(Widget card, const Place& place, int level) {
    auto& lock = Named("Lock", AddCard(card, place, palette::Steel));
    AddIcon(lock, At(anchor::Center, {-110, 0}, {48, 48}), "ui/icon_lock", palette::Ink);
    AddLabel(lock, At(anchor::Center, {0, 0}, {140, 56}), Term("Upgrade_LEVEL"), 36);
    AddLabel(AddIcon(lock, At(anchor::Center, {110, 0}, {60, 60}), "ui/circle", palette::Ink), Fill(),
             std::to_string(level), 36, color::White);
    return lock.Owner();
}

/// Its button is named after the upgrade.
UpgradeEntry& AddUpgrade(Widget row, const Data& data) {
    // The enum's name also picks the picture and names the button, so renaming a value means
    // renaming its "icons/upgrade_" file.
    const auto upgrade = ReadEnum<UpgradeType>(data["UpgradeType"]);
    auto& card = AddShowcase(row, 500, "icons/upgrade_" + Name(upgrade), data["Term"].AsString(), 108);
    auto& entry = card.Owner().Add<UpgradeEntry>();
    entry.UpgradeType = upgrade;
    entry.UnlockedAtLevel = data["UnlockedAtLevel"].AsInt();

    // The lock and the button share this place, one covering the other until one is hidden. It
    // ends at 16 + 102 = 118, exactly where the description begins.
    const Place foot = BottomBand(102, 16, 40);
    entry.Lock = AddLock(card, foot, entry.UnlockedAtLevel);
    Object& button = Named(Name(upgrade), AddButton(card, foot, "", palette::Lettuce)).Owner();
    button.Add<Button_UpdateEntry>().UpgradeEntry = entry;
    entry.Button_Activate = button;
    entry.Fond_Button = button.Require<Image>();
    // The button is made with an empty caption, and its label is kept here so that the text can be
    // set later.
    entry.ButtonText = button.Find("Label").Require<Label>();
    return entry;
}

}  // namespace

void AddUpgradesPage(const GameScene& scene, Widget page) {
    auto& row = AddRow(page, Fill(), 28);
    for (const Data& upgrade : Data::Load("management")["Upgrades"].Items()) {
        // Keeps the order of the data, which is also the order of the cards from left to right.
        scene.Manager<UpgradesManager>().List_UpgradesEntries.push_back(AddUpgrade(row, upgrade));
    }
}

void AddLicencesPage(Widget page) {
    auto& row = AddRow(page, Fill(), 20);
    for (const Data& licence : Data::Load("management")["Licences"].Items()) {
        AddShowcase(row, 332, licence["Picture"].AsString(), licence["Term"].AsString(), 16);
    }
}

}  // namespace scenes
