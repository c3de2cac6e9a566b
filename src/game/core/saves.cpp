/*
 * Holds the program's one save file and chooses between a value's live key and its start-of-day
 * twin. The restart flag decides which of the two is read.
 */
#include "game/core/saves.h"

#include "game/core/global_variables.h"

namespace game {

SaveFile& Saves() {
    static SaveFile file;
    return file;
}

void OpenSaves(const std::string& folder) {
    // With the folder "data" or "data/" the path is "data/progress.sav". An empty folder gives a
    // SaveFile without a path.
    Saves() = folder.empty() ? SaveFile() : SaveFile(folder + (folder.ends_with('/') ? "" : "/") + "progress.sav");
}

const char* TwinKey::ToLoad() const { return GlobalVariablesManager::isRestartingDayFromPause ? StartOfDay : Live; }

// A new TwinKey must be added here too, or a restarted day would keep its live value.
void RevertSavesToStartOfDay() {
    for (const TwinKey& key :
         {Key_Exp, Key_Level, Key_Money, Key_Dictionary_AllContainerItems, Key_List_DeliveryPackageData,
          Key_Dictionary_AllUpgrades, Key_DirtinessLevel, Key_MaxNumDirtySpotsToClean, Key_DirtySpots}) {
        Saves().Copy(key.StartOfDay, key.Live);
    }
}

int SavedDayNumber() { return Saves().LoadInRange(Key_CurrentDay, 1, 1, 1'000'000); }

void DeleteSavedGame() {
    Saves().DeleteFile();
    // The loading screen judges adverts and the review request by the day.
    GlobalVariablesManager::CurrentDayNumber = SavedDayNumber();
    GlobalVariablesManager::isRestartingDayFromPause = false;
}

}  // namespace game
