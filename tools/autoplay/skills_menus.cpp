/*
 * Works the menus by pressing buttons by name, and the gate and the ladder by walking the player
 * into their triggers. Where a press or a step leads to another state, the code waits for a sign
 * of it, such as the menu's manager disappearing or the player being able to move. Notice runs
 * through all of it, pausing at each sight the first time it comes up.
 */
#include "autoplay/skills.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "game/core/global_variables.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/options_manager.h"
#include "game/frontend/pause_manager.h"
#include "game/player/player_movement.h"
#include "game/tutorial/tutorial_manager.h"

namespace autoplay {
namespace {

// There must be a player, so this can only be asked in the restaurant.
bool IsFrozen() { return !PlayerMovement::instance->canMove; }

}  // namespace

// It waits with or without a camera, so that taking pictures does not change the game.
void Skills::Notice(const std::string& sight) {
    if (HasSeen(sight)) return;
    // Recorded before the wait, so a sight whose wait is cut short by an exception is not stopped
    // at again.
    seen.push_back(sight);
    hands.Wait(0.8f);
    if (OnSight) OnSight(sight);
}

void Skills::WatchStartScreen() {
    hands.Wait(0.3f);
    Notice("start_screen");
}

void Skills::ChooseLanguage(Languages language) {
    const OptionsManager& options = *OptionsManager::instance;
    // The main menu and the pause menu name this button differently, and a MenuManager exists only
    // in the former.
    hands.Press(MenuManager::instance ? "Button_OPTIONS" : "PauseMenu_OPTIONS");
    auto& next = options.MainMenu->Find("Options_LANGUAGE/icon_right").Require<Button>();
    for (std::size_t turn = 0; options.CurrentLanguage != language; ++turn) {
        // One press for each known language is a full round. With three of them it gives up after
        // the third press instead of turning for ever.
        if (turn == NamesOf(language).size()) throw Fumble("the options do not offer " + Name(language));
        hands.Press(next);
    }
    Notice("options");
    hands.Press("Button_OK");
    hands.Wait(0.5f);
}

void Skills::StartPlaying() {
    const MenuManager& menu = *MenuManager::instance;
    // The play menu may be open already, and then the first press is skipped.
    if (!menu.CanvasGroup_PLAYMenu->Interactable) {
        Notice("main_menu");
        hands.Press("Button_PLAY");
    }
    Notice("play_menu");
    hands.Press(menu.Button_Continue->IsActive() ? "Button_CONTINUE_DAY" : "Button_NEW_GAME");
    hands.WaitFor("the game to start", [] { return !MenuManager::instance; });
}

void Skills::CloseWelcome() {
    Notice("welcome");
    hands.Press("LetsStart");
    hands.WaitFor("the day to begin", [] { return !IsFrozen(); });
    Notice("first_view");
}

void Skills::Pause() {
    if (!PauseManager::instance->PauseMenu->IsActive()) hands.Press("icon_pause");
    Notice("pause_menu");
}

void Skills::RestartDay() {
    Pause();
    hands.Press("PauseMenu_RESTART_DAY");
    // Counted before the wait, because the change of scene can end the wait with an exception.
    ++Deeds["restarted the day"];
    hands.Wait(1);
}

void Skills::QuitToMenu() {
    Pause();
    hands.Press("PauseMenu_QUIT");
    ++Deeds["quit to the menu"];
    hands.Wait(1);
}

void Skills::GoHome() {
    Notice("day_is_over");
    const Vec3 gate = Flat(Place("GoHomeTrigger").Require<Collider>().WorldBounds().Center());
    body.SetCrouching(false);
    // Stops two units short of the gate, on the side of the spawn point. With the gate at x = 10
    // and the spawn at x = 0 on the same level, that is x = 8. From there it walks straight in
    // until the trigger freezes the player.
    body.WalkTo(gate + glm::normalize(Place("StartSpawn").Position() - gate) * 2.0f);
    body.WalkInto(gate, IsFrozen);
}

void Skills::ConfirmGoingHome() {
    Notice("go_home");
    const TutorialManager& tutorial = *TutorialManager::instance;
    // The tutorial counts as finished only if this run saw its welcome, it is still the first day
    // and the arrows are gone.
    const bool wasTaught = HasSeen("welcome") && GlobalVariablesManager::IsFirstDay();
    if (wasTaught && !tutorial.Grp_ArrowsTutorial->IsActive()) ++Deeds["finished the tutorial"];
    hands.Press("Button_YES");
}

void Skills::ReadReport() {
    Notice("day_report");
    hands.Press("EndOfDay_NEXT_DAY");
    hands.Wait(1);
}

void Skills::TryOut(const Base_InteractiveItem& thing, const std::string& sight) {
    body.Use(thing);
    Notice(sight);
}

void Skills::Climb() {
    // The end where the player stands gives both names: from the loft it walks to Ladder/TopExit
    // and then into Ladder/TopTrigger. It returns as soon as the player is frozen, without waiting
    // for the climb to end.
    const std::string end = IsAtLoftHeight(Feet()) ? "Ladder/Top" : "Ladder/Bottom";
    body.SetCrouching(false);
    body.WalkTo(Place(end + "Exit").Position());
    body.WalkInto(Place(end + "Trigger").Position(), IsFrozen);
}

}  // namespace autoplay
