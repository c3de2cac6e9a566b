#pragma once

#include <map>

#include "engine/ui/graphic.h"
#include "game/core/ui_effects.h"

namespace game {

class ContainerItem;
class DeliveryPackage;
class Shelf_DropOff;
struct ListAllShopItems;

/// The restaurant's money, experience and level, shown on the HUD; and the saving and loading of the whole state.
class PlayerDataManager : public Component {
public:
    static inline Ref<PlayerDataManager> instance;

    Ref<Label> CurrentDay_Text, CurrentMoney_Text, CurrentRestaurantLevel_Text;
    Ref<Image> FillAmount_ProgressExp;
    std::vector<Ref<ContainerItem>> List_AllContainerItems;
    std::vector<Ref<Shelf_DropOff>> List_AllShelves_DropOff;
    const ListAllShopItems* List_AllShopItems = nullptr;

    float CurrentMoney = 0;
    float CurrentMoneyEarned_ForTheDay = 0;
    float CurrentMoneySpent_ForTheDay = 0;
    /// Catches up with CurrentMoney when an order completes, so that money for an unserved order is never saved.
    float CurrentMoneyToSave = 0;
    int CurrentRestaurantLevel = 1;
    float CurrentRestaurantExp = 0;
    static constexpr float CurrentMaxExpForNextLevel = 1000;
    bool hasPlayedEnoughForContinue = false;

    Event<> Action_OnUpdateLevel;

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void AddMoney(float amount);
    void RemoveMoney(float amount);
    void UpdateMoneyToSave() { CurrentMoneyToSave = CurrentMoney; }
    void AddExp(float amount);
    void NewDay_ResetMoneyForTheDay() { CurrentMoneyEarned_ForTheDay = CurrentMoneySpent_ForTheDay = 0; }

    float GetCurrentMoney() const { return CurrentMoney; }
    float GetMoneyEarnedForTheDay() const { return CurrentMoneyEarned_ForTheDay; }
    float GetMoneySpentForTheDay() const { return CurrentMoneySpent_ForTheDay; }
    int GetCurrentRestaurantLevel() const { return CurrentRestaurantLevel; }

    void UpdateMoneyText();
    void Update_EXP_Progress_And_Text(bool isLevelingUp);
    void Update_Level_Text(bool isLevelingUp);
    void Update_CurrentDay_Text();
    void Flash_Text_Money() { FlashTextInRed(CurrentMoney_Text); }
    void FlashTextInRed(Label* label) { Tween_FlashColorRed.Play(*this, label); }

    void Debug_Add100Exp() { AddExp(100); }
    void Debug_Add500Exp() { AddExp(500); }
    void Debug_AddMoney1000() { AddMoney(1000); }
    void Debug_AddMoney25_99() { AddMoney(25.99f); }
    void Debug_RemoveMoney1000() { RemoveMoney(1000); }
    void Debug_RemoveMoney25_99() { RemoveMoney(25.99f); }

    void LoadPlayerData();
    /// Until the day has been loaded and its orders listed, a mid-day save would only write blanks over good values.
    void AllowMidDaySaves() { isDayOpen = true; }
    void SaveAllData(bool isEndOfDay);
    /// Changes the file only. What is in memory is stale from then on, so no mid-day save follows in this scene.
    void ResetVariables_PerDay_To0();
    /// That reset, in one commit with RevertSavesToStartOfDay.
    void ResetSaveToStartOfDay();

    void AddDeliveryPackageToSaveList(DeliveryPackage& package);
    void RemoveDeliveryPackageToSaveList(DeliveryPackage& package);

    /// For the scene's builder. Saves refer to shelves by these numbers, so their order must not change.
    void GetAllContainerItems();
    void GetAllShelvesDropOffAndAssignIDs();

private:
    bool CalculateExp();
    void WriteAllData(bool isEndOfDay);
    void SaveData_AllContainerItems(bool isEndOfDay);
    void SaveData_DeliveryPackages_InScene(bool isEndOfDay);
    void LoadSaveData_AllContainerItems();
    void LoadSaveData_DeliveryPackages_InScene();

    RedFlash Tween_FlashColorRed;
    std::map<std::string, int> DictionaryContainerItems;
    std::vector<Ref<DeliveryPackage>> List_DeliveryPackages_InSaveList;
    bool isLevelUpShowing = false;
    bool isDayOpen = false;
    bool isDayReset = false;
};

}  // namespace game
