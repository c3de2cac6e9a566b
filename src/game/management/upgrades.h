/*
 * Ties the switches on the computer's upgrade page to what they change in the game. An
 * UpgradeEntry holds what is shown of one upgrade, while UpgradesManager holds the state that is
 * saved and finds entries by their UpgradeType. The cooking speed is offered as a multiplier to
 * read, big head mode as an event.
 */
#pragma once

#include <map>

#include "game/core/buttons.h"
#include "game/core/enum_names.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The numbers are saved.
enum class UpgradeType { None = 0, Cook_Faster_A = 10, Big_Head_Mode = 200 };
EnumNames<UpgradeType> NamesOf(UpgradeType);

/// One upgrade on the computer's page: a lock, or a switch.
class UpgradeEntry : public Component {
public:
    // The game:: is needed because the member has the enum's own name. Before a :: only types and
    // namespaces are looked up, so UpgradeType::None still means the enum.
    game::UpgradeType UpgradeType = UpgradeType::None;
    int UnlockedAtLevel = 1;
    Ref<Image> Fond_Button;
    Ref<Label> ButtonText;
    Ref<Object> Button_Activate, Lock;

    bool isUnlocked = false;
    // A copy of the manager's value for display; the one that gets saved is in
    // Dictionary_Upgrades.
    bool isActivated = false;

    void OnCreate() override;
    void OnStart() override;

    void SetIsUnlocked(bool unlocked);
    void SetIsActivated(bool activated);
    void OnClickButton_ToggleUpgrade();
    // Sets the state it already has, which translates the button's text again.
    void Event_OnUpdateOptions_Language() { SetIsActivated(isActivated); }
    int GetUnlockedAtLevel() const { return UnlockedAtLevel; }

private:
    Color Fond_Button_OriginalColor{};
};

class Button_UpdateEntry : public Button_Base {
public:
    Ref<game::UpgradeEntry> UpgradeEntry;

    void OnClickButton() override;
};

/// Which upgrades are on, and what that does.
class UpgradesManager : public Component {
public:
    static inline Ref<UpgradesManager> instance;

    std::vector<Ref<UpgradeEntry>> List_UpgradesEntries;

    std::map<UpgradeType, bool> Dictionary_Upgrades;
    float Upgrade_CookingSpeedMultiplier = 1;
    // Also raised on load, with false as well as true.
    Event<bool> OnUpgradeChange_BigHeadMode;

    void OnCreate() override { instance = this; }

    /// After the level has been loaded.
    void LoadUpgradesData();
    void SaveUpgradesData(bool isEndOfDay);
    void InitializeDictionaryUpgrades();
    void Update_UpgradesIsUnlocked();
    void Update_UpgradesIsActivated();
    void ActivateUpgrade(UpgradeType upgrade) { SetUpgradeIsOn(upgrade, true); }
    void DeactivateUpgrade(UpgradeType upgrade) { SetUpgradeIsOn(upgrade, false); }
    float GetUpgrade_CookingSpeedMultiplier() const { return Upgrade_CookingSpeedMultiplier; }

private:
    void SetUpgradeIsOn(UpgradeType upgrade, bool isOn);
};

}  // namespace game
