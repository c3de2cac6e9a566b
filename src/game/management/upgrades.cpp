/*
 * Keeps the on or off state of the upgrades, shows it on the computer's page and applies its
 * effect. Loading resets the table, lays the saved values over it and pushes lock and switch
 * states to the entries. A press on an entry goes to the manager, whose SetUpgradeIsOn changes
 * entry, table and effect together so that they agree. An entry's OnCreate has to run before
 * loading, since it locks the entry and switches it off.
 */
#include "game/management/upgrades.h"

#include "engine/text/localization.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/saves.h"
#include "game/frontend/options_manager.h"

namespace game {

EnumNames<UpgradeType> NamesOf(UpgradeType) {
    // An upgrade left out of this table gets no row in Dictionary_Upgrades, and its saved value is
    // then dropped on load.
    static constexpr EnumName<UpgradeType> names[] = {{UpgradeType::None, "None"},
                                                      {UpgradeType::Cook_Faster_A, "Cook_Faster_A"},
                                                      {UpgradeType::Big_Head_Mode, "Big_Head_Mode"}};
    return names;
}

void UpgradeEntry::OnCreate() {
    // Read before SetIsActivated, which paints the button with this colour while the upgrade is
    // off.
    Fond_Button_OriginalColor = Fond_Button->Color;
    SetIsUnlocked(false);
    SetIsActivated(false);
}

void UpgradeEntry::OnStart() {
    OptionsManager::instance->Action_OnChangeLanguage.Add(*this, &UpgradeEntry::Event_OnUpdateOptions_Language);
}

void UpgradeEntry::SetIsUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    Lock->SetActive(!unlocked);
    Button_Activate->SetActive(unlocked);
}

void UpgradeEntry::SetIsActivated(bool activated) {
    isActivated = activated;
    Fond_Button->Color = activated ? color::Red : Fond_Button_OriginalColor;
    ButtonText->Text = Translate(activated ? "Upgrade_DEACTIVATE" : "Upgrade_ACTIVATE");
}

void UpgradeEntry::OnClickButton_ToggleUpgrade() {
    // The lock is checked here and not in the manager: ActivateUpgrade takes a locked upgrade as
    // well.
    if (!isUnlocked) return;
    AudioManager::instance->Click_Select->Play();
    UpgradesManager& upgrades = *UpgradesManager::instance;
    isActivated ? upgrades.DeactivateUpgrade(UpgradeType) : upgrades.ActivateUpgrade(UpgradeType);
}

void Button_UpdateEntry::OnClickButton() {
    Button_Base::OnClickButton();
    UpgradeEntry->OnClickButton_ToggleUpgrade();
}

void UpgradesManager::InitializeDictionaryUpgrades() {
    Dictionary_Upgrades.clear();
    for (const auto& upgrade : NamesOf(UpgradeType{})) {
        if (upgrade.Value != UpgradeType::None) Dictionary_Upgrades[upgrade.Value] = false;
    }
}

void UpgradesManager::LoadUpgradesData() {
    InitializeDictionaryUpgrades();
    for (const auto& [upgrade, isOn] :
         Saves().Load(Key_Dictionary_AllUpgrades.ToLoad(), std::map<UpgradeType, bool>{})) {
        // A saved key without a row is skipped, not added. An upgrade that is missing from the
        // save stays off.
        if (Dictionary_Upgrades.contains(upgrade)) Dictionary_Upgrades[upgrade] = isOn;
    }
    Update_UpgradesIsUnlocked();
    Update_UpgradesIsActivated();
    PlayerDataManager::instance->Action_OnUpdateLevel.Add(*this, &UpgradesManager::Update_UpgradesIsUnlocked);
}

void UpgradesManager::SaveUpgradesData(bool isEndOfDay) {
    Key_Dictionary_AllUpgrades.Save(Dictionary_Upgrades, isEndOfDay);
}

void UpgradesManager::Update_UpgradesIsUnlocked() {
    for (UpgradeEntry* entry : List_UpgradesEntries) {
        // The level itself is enough: an entry set to 3 unlocks at level 3, not 4.
        entry->SetIsUnlocked(PlayerDataManager::instance->CurrentRestaurantLevel >= entry->GetUnlockedAtLevel());
    }
}

void UpgradesManager::Update_UpgradesIsActivated() {
    // SetUpgradeIsOn writes to the map during this walk. That is valid because the key already
    // exists, so nothing is inserted.
    for (const auto& [upgrade, isOn] : Dictionary_Upgrades) SetUpgradeIsOn(upgrade, isOn);
}

void UpgradesManager::SetUpgradeIsOn(UpgradeType upgrade, bool isOn) {
    for (UpgradeEntry* entry : List_UpgradesEntries) {
        if (entry->UpgradeType == upgrade) entry->SetIsActivated(isOn);
    }
    Dictionary_Upgrades[upgrade] = isOn;
    if (upgrade == UpgradeType::Big_Head_Mode) OnUpgradeChange_BigHeadMode(isOn);
    // Assigned, not multiplied in, so switching on twice still gives 1.5.
    if (upgrade == UpgradeType::Cook_Faster_A) Upgrade_CookingSpeedMultiplier = isOn ? 1.5f : 1;
}

}  // namespace game
