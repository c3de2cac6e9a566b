/*
 * Writes the player's state to the save file and reads it back. SaveAllData decides whether a save
 * may happen and WriteAllData gathers the values, asking the other managers to store their own.
 * Values with a Live and a StartOfDay key get both at the end of a day, so that the day can be
 * restarted; what belongs to a single day is cleared instead. The scene's builder must have listed
 * the bins and numbered the shelves before anything is loaded, because saved records find them by
 * name and number.
 */
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "game/core/debug_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/saves.h"
#include "game/customers/customers_manager.h"
#include "game/kitchen/container_item.h"
#include "game/management/cleaning_manager.h"
#include "game/management/delivery_package.h"
#include "game/management/upgrades.h"
#include "game/orders/orders_manager.h"

// Stores a package as a map of three named fields. The names are part of the save format: after a
// rename, packages in older saves can no longer be read.
template <>
struct engine::SaveCodec<game::DeliveryPackageData> {
    static std::string Tag() { return TypeName(typeid(game::DeliveryPackageData)); }

    static SaveValue Write(const game::DeliveryPackageData& package) {
        SaveValue saved{SaveValue::Kind::Map};
        saved.Append(SaveValue::Text("SavedItemType"), SaveCodec<game::ItemType>::Write(package.SavedItemType));
        saved.Append(SaveValue::Text("SavedItemAmount"), SaveCodec<int>::Write(package.SavedItemAmount));
        saved.Append(SaveValue::Text("SavedShelfDropOffID"), SaveCodec<int>::Write(package.SavedShelfDropOffID));
        return saved;
    }

    static std::optional<game::DeliveryPackageData> Read(const SaveValue& saved) {
        const auto kind = ReadSavedField<game::ItemType>(saved, "SavedItemType");
        const auto amount = ReadSavedField<int>(saved, "SavedItemAmount");
        const auto shelf = ReadSavedField<int>(saved, "SavedShelfDropOffID");
        // One bad field discards the whole record, so no package is made up from default values.
        if (!kind || !amount || !shelf) return {};
        return game::DeliveryPackageData{*kind, *amount, *shelf};
    }
};

namespace game {
namespace {

// The day's totals need no start-of-day twin, since both are 0 when a day starts.
constexpr const char* Key_Earned = "CurrentMoneyEarned_ForTheDay";
constexpr const char* Key_Spent = "CurrentMoneySpent_ForTheDay";

constexpr float StartingMoney = 80;
/// No game reaches it; a saved number beyond it is damage.
constexpr int Most = 1'000'000'000;

}  // namespace

void PlayerDataManager::OnApplicationPause(bool isPaused) {
    // A phone may end a paused program without any notice of quitting, so this can be the last
    // chance to save.
    if (isPaused && application::Facts().IsMobile) SaveAllData(false);
}

void PlayerDataManager::OnApplicationQuit() { SaveAllData(false); }

void PlayerDataManager::SaveAllData(bool isEndOfDay) {
    // A mid-day save needs an open day that has not been reset. The save at the end of a day
    // passes over both conditions, but still gives way to the debug switch and to the loading
    // screen.
    if (DebugManager::IsOn(&DebugManager::DontSaveData) || (!isEndOfDay && (!isDayOpen || isDayReset))) return;
    if (LoadingScreenManager::instance && LoadingScreenManager::instance->GetIsInLoadingScreen()) return;
    // Written together, so that the file can't end up with the new money beside the old stock.
    Saves().Together([=, this] { WriteAllData(isEndOfDay); });
}

void PlayerDataManager::WriteAllData(bool isEndOfDay) {
    SaveFile& saves = Saves();
    saves.Save(Key_CurrentDay, GlobalVariablesManager::CurrentDayNumber);
    saves.Save(Key_Exp.Live, CurrentRestaurantExp);
    saves.Save(Key_Level.Live, CurrentRestaurantLevel);
    saves.Save(Key_Money.Live, CurrentMoneyToSave);
    CleaningManager::instance->SaveDirtinessLevel(isEndOfDay);
    SaveData_AllContainerItems(isEndOfDay);
    SaveData_DeliveryPackages_InScene(isEndOfDay);
    UpgradesManager::instance->SaveUpgradesData(isEndOfDay);

    // The end of one day is the start of the next. Finishing day 3 with 120.00 stores day 4 and
    // puts 120.00 under both the live and the start-of-day key.
    if (isEndOfDay) {
        ResetVariables_PerDay_To0();
        saves.Save(Key_Exp.StartOfDay, CurrentRestaurantExp);
        saves.Save(Key_Level.StartOfDay, CurrentRestaurantLevel);
        saves.Save(Key_Money.StartOfDay, CurrentMoneyToSave);
    } else {
        OrdersManager::instance->SaveOrdersData();
        CustomersManager::instance->SaveCustomersData();
        saves.Save(Key_Earned, CurrentMoneyEarned_ForTheDay);
        saves.Save(Key_Spent, CurrentMoneySpent_ForTheDay);
    }
}

void PlayerDataManager::ResetVariables_PerDay_To0() {
    // From here on SaveAllData(false) does nothing. Otherwise quitting before the scene changes
    // would write the old orders and totals over the cleared ones.
    isDayReset = true;
    Saves().Together([] {
        OrdersManager::instance->ResetOrdersData();
        if (GlobalVariablesManager::isRestartingDayFromPause) {
            CustomersManager::instance->ResetCustomersData_ForRestartDay();
        } else {
            CustomersManager::instance->ResetCustomersData();
        }
        Saves().Save(Key_Earned, 0.0f);
        Saves().Save(Key_Spent, 0.0f);
    });
}

// Values with a start-of-day twin are copied back from it, and those without one are cleared. Both
// halves are needed, or a restarted day would keep part of the abandoned one.
void PlayerDataManager::ResetSaveToStartOfDay() {
    Saves().Together([this] {
        RevertSavesToStartOfDay();
        ResetVariables_PerDay_To0();
    });
}

void PlayerDataManager::SaveData_AllContainerItems(bool isEndOfDay) {
    for (const ContainerItem* bin : List_AllContainerItems) {
        // The name is the key, so it must be unique for each bin. Of two bins with the same name
        // only the later amount would be kept.
        DictionaryContainerItems[bin->GetDictionarySaveName()] = bin->GetCurrentItemAmount();
    }
    Key_Dictionary_AllContainerItems.Save(DictionaryContainerItems, isEndOfDay);
}

void PlayerDataManager::SaveData_DeliveryPackages_InScene(bool isEndOfDay) {
    std::vector<DeliveryPackageData> records;
    for (const DeliveryPackage* package : List_DeliveryPackages_InSaveList) {
        records.push_back(
            {package->ItemTypeInDeliveryPackage, package->CurrentItemAmount, package->CurrentShelfDropOffID});
    }
    Key_List_DeliveryPackageData.Save(records, isEndOfDay);
}

// Fills the fields and the HUD first, then has the other managers load. ToLoad picks the
// start-of-day values when a day is being restarted, and a new game begins with StartingMoney at
// level 1. Money may be below zero, but experience may not.
void PlayerDataManager::LoadPlayerData() {
    const SaveFile& saves = Saves();
    GlobalVariablesManager::CurrentDayNumber = SavedDayNumber();
    CurrentRestaurantExp = saves.LoadInRange(Key_Exp.ToLoad(), 0.0f, 0, Most);
    CurrentRestaurantLevel = saves.LoadInRange(Key_Level.ToLoad(), 1, 1, Most);
    // Both amounts start out equal, because the saved one holds no payment for an unfinished
    // order.
    CurrentMoneyToSave = CurrentMoney = saves.LoadInRange(Key_Money.ToLoad(), StartingMoney, -Most, Most);
    hasPlayedEnoughForContinue = saves.Load(Key_hasPlayedEnoughForContinue, false);
    if (DebugManager::IsOn(&DebugManager::ForceLevel))
        CurrentRestaurantLevel = DebugManager::instance->Debug_CustomLevel;

    Update_CurrentDay_Text();
    // False, since a loaded level is not news and must not be celebrated.
    Update_EXP_Progress_And_Text(false);
    Update_Level_Text(false);
    UpdateMoneyText();

    LoadSaveData_AllContainerItems();
    LoadSaveData_DeliveryPackages_InScene();
    UpgradesManager::instance->LoadUpgradesData();
    CleaningManager::instance->LoadDirtinessData();
    OrdersManager::instance->LoadOrdersData();
    CustomersManager::instance->LoadCustomersData();
    // Set after the other loads, so anything those might add to the totals is overwritten.
    CurrentMoneyEarned_ForTheDay = saves.LoadInRange(Key_Earned, 0.0f, 0, Most);
    CurrentMoneySpent_ForTheDay = saves.LoadInRange(Key_Spent, 0.0f, 0, Most);
}

void PlayerDataManager::LoadSaveData_AllContainerItems() {
    if (DebugManager::IsOn(&DebugManager::DontSaveData)) return;
    const auto saved = Saves().Load<std::map<std::string, int>>(Key_Dictionary_AllContainerItems.ToLoad());
    for (ContainerItem* bin : List_AllContainerItems) {
        const auto entry = saved.find(bin->GetDictionarySaveName());
        // A bin that the save does not know keeps the amount it has.
        if (entry == saved.end()) continue;
        // A wrong amount is passed over, not clamped. For a bin that holds 20, a saved 25 leaves
        // the bin as it was.
        if (entry->second >= 0 && entry->second <= bin->MaxItemAmount) {
            bin->SetItemAmount(entry->second);
        } else {
            log::Warning("The saved amount of {} is out of range and was passed over", entry->first);
        }
    }
}

void PlayerDataManager::LoadSaveData_DeliveryPackages_InScene() {
    if (!Saves().KeyExists(Key_List_DeliveryPackageData.Live)) return;
    for (const auto& record : Saves().Load<std::vector<DeliveryPackageData>>(Key_List_DeliveryPackageData.ToLoad())) {
        const ShopItem* item = List_AllShopItems->Find(record.SavedItemType);
        // The shelf must have the saved number and be free, so a record can't put its package on
        // top of another.
        const auto shelf = std::ranges::find_if(List_AllShelves_DropOff, [&](const Shelf_DropOff* each) {
            return each->ShelfDropOffID == record.SavedShelfDropOffID && !each->GetIsOccupied();
        });
        // Checked before anything is taken from the pool, so a bad record costs only a warning and
        // the remaining packages still load.
        if (!item || record.SavedItemAmount < 0 || record.SavedItemAmount > item->ItemAmount ||
            shelf == List_AllShelves_DropOff.end()) {
            log::Warning("Skipped a saved package: {} of {} on shelf {}", record.SavedItemAmount,
                         Name(record.SavedItemType), record.SavedShelfDropOffID);
            continue;
        }
        // SpawnFromPool returns null for an unknown tag, so PoolManager::OnStart must have built
        // this pool before the data is loaded.
        auto& package = PoolManager::instance->SpawnFromPool(DeliveryPackage::PoolTag)->Require<DeliveryPackage>();
        package.InitializePackage(*item);
        package.SetItemAmountFromSavedPackageData(record.SavedItemAmount);
        (*shelf)->ForceDropOff_DeliveryPackage(package);
        package.OnDrop(false, *shelf, false, true);
    }
}

void PlayerDataManager::AddDeliveryPackageToSaveList(DeliveryPackage& package) {
    // Removed first, so that a package is listed once however often it is added. Listed twice, it
    // would also be saved twice.
    RemoveDeliveryPackageToSaveList(package);
    List_DeliveryPackages_InSaveList.push_back(package);
}

void PlayerDataManager::RemoveDeliveryPackageToSaveList(DeliveryPackage& package) {
    std::erase(List_DeliveryPackages_InSaveList, &package);
}

void PlayerDataManager::GetAllContainerItems() {
    const std::vector<ContainerItem*> bins = scene::FindAll<ContainerItem>();
    List_AllContainerItems.assign(bins.begin(), bins.end());
}

void PlayerDataManager::GetAllShelvesDropOffAndAssignIDs() {
    // Emptied so that a second run counts from 0 again. The number is the shelf's place in the
    // list: the third shelf found gets 2.
    List_AllShelves_DropOff.clear();
    for (Shelf_DropOff* shelf : scene::FindAll<Shelf_DropOff>()) {
        shelf->ShelfDropOffID = int(List_AllShelves_DropOff.size());
        List_AllShelves_DropOff.push_back(shelf);
    }
}

}  // namespace game
