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

inline constexpr TwinKey Key_Exp{"CurrentRestaurantExp", "CurrentRestaurantExp_StartOfDay"};
inline constexpr TwinKey Key_Level{"CurrentRestaurantLevel", "CurrentRestaurantLevel_StartOfDay"};
inline constexpr TwinKey Key_Money{"CurrentMoney", "CurrentMoney_StartOfDay"};
inline constexpr TwinKey Key_Dictionary_AllContainerItems{"Dictionary_AllContainerItems",
                                                          "Dictionary_AllContainerItems_StartDay"};
inline constexpr TwinKey Key_List_DeliveryPackageData{"List_DeliveryPackageData", "List_DeliveryPackageData_StartDay"};
inline constexpr TwinKey Key_Dictionary_AllUpgrades{"Dictionary_AllUpgrades", "Dictionary_AllUpgrades_StartDay"};
inline constexpr TwinKey Key_DirtinessLevel{"DirtinessLevel", "DirtinessLevel_StartOfDay"};
inline constexpr TwinKey Key_MaxNumDirtySpotsToClean{"MaxNumDirtySpotsToClean", "MaxNumDirtySpotsToClean_StartOfDay"};
inline constexpr TwinKey Key_DirtySpots{"List_DirtySpotID_WithDirtEnabled",
                                        "List_DirtySpotID_WithDirtEnabled_StartOfDay"};

/// Sets each of the keys above back to its twin. The flag that makes a restarted day load the twins is not saved, so
/// without this a player who restarts and then quits would keep what the abandoned attempt had saved.
void RevertSavesToStartOfDay();

/// What both the menu and the day read.
int SavedDayNumber();

inline constexpr const char* Key_hasPlayedEnoughForContinue = "hasPlayedEnoughForContinue";
inline constexpr const char* Key_CurrentDay = "CurrentDay";

/// Deletes the save file, options included, sets the day back to 1 and ends a restarted day, so that the next day
/// opens as after a first start. Nothing else that was read from the file is forgotten: the options keep their values
/// in memory, and a menu or a day that is open is the caller's to read again or to leave.
void DeleteSavedGame();

}  // namespace game
