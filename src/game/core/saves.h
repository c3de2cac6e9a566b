#pragma once

#include "engine/storage/save_file.h"
#include "game/core/prelude.h"

namespace game {

/// The player's progress and options.
SaveFile& Saves();

/// Opens progress.sav in that folder. With no folder, as in developer scenes, the save lives in memory only.
void OpenSaves(const std::string& folder);

/// A key whose value is also written under a twin at the end of each day. A restarted day loads the twin.
struct TwinKey {
    const char* Live;
    const char* StartOfDay;

    const char* ToLoad() const;

    template <class T>
    void Save(const T& value, bool isEndOfDay) const {
        Saves().Save(Live, value);
        if (isEndOfDay) Saves().Save(StartOfDay, value);
    }
};

/// What both the menu and the day read.
int SavedDayNumber();
inline constexpr const char* Key_hasPlayedEnoughForContinue = "hasPlayedEnoughForContinue";
inline constexpr const char* Key_CurrentDay = "CurrentDay";

}  // namespace game
