#pragma once

#include <map>

#include "autoplay/body.h"
#include "autoplay/world.h"

namespace game {
class DirtySpot;
class UpgradeEntry;
struct ShopItem;
enum class Languages;
}  // namespace game

namespace autoplay {

/// The things a player knows how to do. Each is short, starts from what its comment says, and throws Fumble when the
/// game does not answer as it should. Which to do when is the planner's business.
class Skills {
public:
    Skills(Hands& hands, Body& body) : hands(hands), body(body) {}

    /// How often each thing worth mentioning was seen to work: "paid by card", "served Cup", "swept".
    std::map<std::string, int> Deeds;
    /// Raised with a name for what is on the screen, at moments worth a picture.
    std::function<void(const std::string&)> OnSight;
    bool HasSeen(const std::string& sight) const { return std::ranges::count(seen, sight) > 0; }

    // Menus and popups.
    void WatchStartScreen();
    /// From the main menu or the pause menu.
    void ChooseLanguage(Languages language);
    void StartPlaying();
    void CloseWelcome();
    void Pause();
    void RestartDay();
    void QuitToMenu();
    void GoHome();
    void ConfirmGoingHome();
    void ReadReport();

    // At the register.
    void EnterOrder();
    void TakePayment();
    void GiveChange();
    void TypeTotal();
    void LeaveRegister();

    // With an empty hand.
    void PickUp(const Base_InteractiveItem& itemOrBin);
    void TakeLastIngredientOff();

    // With something in the hand.
    void HandTo(const Base_InteractiveItem& place);
    /// These four hold the item again afterwards.
    void Grill();
    void Fry();
    void Pour(ItemType drinkOrIce);
    void FillCone(ItemType flavour);
    void Serve();
    void ThrowAway();
    /// As near to that place as there is room.
    void PutDown(Vec3 place);
    void Unpack();
    void Shelve();
    void Sweep(const DirtySpot& spot);

    // These go to the computer and leave it again.
    void Buy(const std::vector<const ShopItem*>& packs);
    void Switch(const UpgradeEntry& upgrade);
    void CloseComputer();

    void TryOut(const Base_InteractiveItem& thing, const std::string& sight);
    /// Up or down, whichever the player is not.
    void Climb();

private:
    /// Stops to look at the screen, the first time only.
    void Notice(const std::string& sight);
    void OpenComputer();
    void TakeWhenCooked(const Base_Grab& food, const std::string& sight);
    void FillAt(const Base_InteractiveItem& slot, const Base_InteractiveItem& trigger, const std::string& sight);

    Hands& hands;
    Body& body;
    std::vector<std::string> seen;
};

}  // namespace autoplay
