#include "game/core/saves.h"

#include "game/core/global_variables.h"

namespace game {

SaveFile& Saves() {
    static SaveFile file;
    return file;
}

void OpenSaves(const std::string& folder) {
    Saves() = folder.empty() ? SaveFile() : SaveFile(folder + (folder.ends_with('/') ? "" : "/") + "progress.sav");
}

const char* TwinKey::ToLoad() const { return GlobalVariablesManager::isRestartingDayFromPause ? StartOfDay : Live; }

int SavedDayNumber() { return Saves().LoadInRange(Key_CurrentDay, 1, 1, 1'000'000); }

}  // namespace game
