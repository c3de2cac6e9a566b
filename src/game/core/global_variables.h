#pragma once

#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

enum class GameState { None, Menu, InGame, StartScreen };

/// Anything that is not a phone is Testing_PC_Mobile: keyboard and mouse, with the phone's controls still shown.
enum class Platform { None, Mobile, PC, Testing_PC_Mobile };

/// What every part of the game may need to know, across scenes.
struct GlobalVariablesManager {
    static inline GameState CurrentGameState;
    static inline Platform CurrentPlatform;
    static inline Ref<Object> PlayerCamera;
    /// Days count from 1; 0 until a save has been read.
    static inline int CurrentDayNumber;
    static inline Ref<Camera> MainCamera;
    /// While set, the day loads from the snapshot of its start.
    static inline bool isRestartingDayFromPause;

    /// Run once as the program starts.
    static void Init();

    static bool IsOnPhone() { return CurrentPlatform == Platform::Mobile; }
    /// The day on which the stations tell the tutorial what happens.
    static bool IsFirstDay() { return CurrentDayNumber == 1; }
};

}  // namespace game
