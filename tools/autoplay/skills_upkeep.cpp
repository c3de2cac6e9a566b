/*
 * Carries out the chores away from the till: ordering stock, switching upgrades, emptying packages
 * into bins, shelving and sweeping. Each skill acts through the body and hands, then checks the
 * game's own state, and counts its deed only when that state shows success. A wait or a thrown
 * Fumble stands between action and count. Buying and switching open the computer themselves and
 * close it at the end.
 */
#include "autoplay/skills.h"
#include "game/kitchen/container_item.h"
#include "game/management/computer.h"
#include "game/management/delivery_package.h"
#include "game/management/dirt.h"
#include "game/management/shop.h"
#include "game/management/upgrades.h"
#include "game/player/grab_drop_manager.h"

namespace autoplay {

void Skills::OpenComputer() {
    body.Use(*ComputerManager::instance->Computer);
    hands.WaitFor(
        "the computer", [] { return ComputerManager::instance->isUsingComputerLaptop; }, 1);
}

void Skills::CloseComputer() {
    hands.Press("Close");
    hands.WaitFor(
        "the computer to let go", [] { return !ComputerManager::instance->isUsingComputerLaptop; }, 1);
}

void Skills::Buy(const std::vector<const ShopItem*>& packs) {
    OpenComputer();
    hands.Press("Shop");
    hands.Press("Clear");
    // One press per entry, so a pack listed twice is pressed twice. The cart was cleared first to
    // keep earlier contents out.
    for (const ShopItem* pack : packs) hands.Press(Name(pack->ItemType));
    Notice("computer_shop");
    hands.Press("Buy");
    if (!IsDeliveryOnItsWay()) throw Fumble("the shop refuses the cart");
    ++Deeds["bought"];
    Notice("computer_deliveries");
    CloseComputer();
}

void Skills::Switch(const UpgradeEntry& upgrade) {
    // Remembered before the press because the button toggles: success is a change in either
    // direction, not the upgrade being on.
    const bool wasOn = upgrade.isActivated;
    OpenComputer();
    hands.Press("Licences");
    Notice("computer_licences");
    hands.Press("Upgrades");
    hands.Press(Name(upgrade.UpgradeType));
    if (upgrade.isActivated == wasOn) throw Fumble("the upgrade does not switch");
    ++Deeds["switched an upgrade"];
    Notice("computer_upgrades");
    CloseComputer();
}

void Skills::Unpack() {
    // The player must already hold a package, and its kind must have a bin, as both results are
    // dereferenced at once.
    const DeliveryPackage& package = *Held<DeliveryPackage>();
    const int before = package.CurrentItemAmount;
    body.Use(*BinOf(package.ItemTypeInDeliveryPackage));
    Notice("unpacking");
    hands.WaitFor("the refill to end", [&] { return !package.isAnimatingRefill; });
    // The amount is compared only after the animation has ended, so an unchanged count means that
    // the refill moved nothing.
    if (package.CurrentItemAmount == before) throw Fumble("nothing left the package");
    ++Deeds["unpacked"];
}

void Skills::Shelve() {
    // Takes the first place that is both free and within reach, not the nearest; the body does not
    // walk to find one.
    const auto* place =
        FindIf<Shelf_DropOff>([&](const Shelf_DropOff& each) { return !each.GetIsOccupied() && body.CanReach(each); });
    if (!place) throw Fumble("no free place on the shelves is within reach");
    HandTo(*place);
    ++Deeds["shelved"];
    Notice("shelved");
}

void Skills::Sweep(const DirtySpot& spot) {
    body.Aim(spot);
    hands.HoldUse();
    Notice("sweeping");
    // The use button stays down for the whole wait and is released only once the spot is inactive.
    hands.WaitFor(
        "the spot to come clean", [&] { return !spot.isActive; }, 15);
    hands.LetGo();
    ++Deeds["swept"];
}

}  // namespace autoplay
