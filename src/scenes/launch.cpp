/*
 * Brings the game up: checks the options, initialises the managers and the saves, makes the
 * objects that last for the whole program, and then registers the scenes and loads the first. The
 * builders above Launch each fill one such object. The table of scenes serves twice, to check the
 * name that was asked for and to register the builders.
 */
#include "scenes/launch.h"

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "game/core/audio_manager.h"
#include "game/core/debug_manager.h"
#include "game/core/global_variables.h"
#include "game/core/saves.h"
#include "game/devtools/switches.h"
#include "game/frontend/analytics_manager.h"
#include "game/frontend/back_button_quit_manager.h"
#include "scenes/cabinet.h"
#include "scenes/developer/developer.h"
#include "scenes/front_end.h"

namespace scenes {
namespace {

// The keys are the names that LaunchOptions::Scene may hold. A scene that should keep a save must
// also be named in SaveFolder.
const std::map<std::string, void (*)()> Scenes{
    {"Start", BuildStartScene},
    {"Menu", BuildMenuScene},
    {"Game", [] { BuildGameScene(); }},
    {"CabinetDemo", BuildCabinetDemo},
    {"RegisterTest", BuildRegisterTest},
    {"DropPrototype", BuildDropPrototype},
    {"Props", BuildProps},
};

void AddSharedSounds(Object& object) {
    // Each sound gets a source of its own on the one object, so that one need not cut off another.
    const auto source = [&](std::string_view clip) -> AudioSource& { return object.Add<AudioSource>(clip); };
    auto& sounds = object.Add<AudioManager>();
    sounds.MusicInGame = source("music/radio_swing");
    sounds.MusicMenu = source("music/menu_loop");
    // Set by hand, because the source is added directly and not through AddSound, which would go
    // by the "_loop" in the name.
    sounds.MusicMenu->Loops = true;
    sounds.ObjectiveCompleted = source("ui/objective_completed");
    sounds.Error = source("ui/error");
    sounds.EndOfDay = source("ui/end_of_day");
    sounds.LevelUp = source("ui/level_up");
    sounds.Click_Select = source("ui/click_select");
    sounds.Click_Select2 = source("ui/click_select2");
    sounds.Click_Confirm = source("ui/click_confirm");
    sounds.Click_BackCancel = source("ui/click_back_cancel");
    sounds.PopupShow = source("ui/popup_show");
    sounds.Coins1 = source("ui/coins");
    sounds.Buy = source("ui/buy");
    sounds.Button_OnHoverEnter = source("ui/button_hover");
    sounds.Cleaning_BrushingA = source("management/brushing_a");
    sounds.Cleaning_BrushingB = source("management/brushing_b");
}

void AddInput(Object& object) {
    object.Add<InputManager>();
    // The "InGame" map must exist by now. The manager keeps the address of the action, so the map
    // has to outlive it.
    object.Add<BackButtonQuitManager>().Action_Escape = &(*input::FindActionMap("InGame"))["Escape"];
}

void AddAnalytics(Object& object) { object.Add<AnalyticsManager>().isAnalyticsEnabled = true; }

/// Developer scenes get none, and so never touch the player's save.
std::string SaveFolder(const LaunchOptions& options) {
    // Comes before the folder is looked at, so even a folder given in the options is passed over
    // for a scene such as "Props".
    if (options.Scene != "Start" && options.Scene != "Menu" && options.Scene != "Game") return {};
    return options.SaveFolder.empty() ? application::Facts().DataFolder : options.SaveFolder;
}

// Turns a component type into a function of the form that Instantiate takes, for objects that need
// nothing but that component.
template <class T>
void AddOnly(Object& object) {
    object.Add<T>();
}

}  // namespace

void Check(const LaunchOptions& options) {
    if (!Scenes.contains(options.Scene)) throw std::invalid_argument("There is no scene \"" + options.Scene + "\"");
    // The parsing is done only for the exception it throws on a bad entry; the results are
    // dropped. An empty list passes.
    if (options.DeveloperSwitches) std::ranges::for_each(*options.DeveloperSwitches, ParseDeveloperSwitch);
}

// The check comes first, so that a wrong option throws before anything has been made. The managers
// are initialised and the saves opened before the first object is built, so the components can
// count on both.
void Launch(const LaunchOptions& options) {
    Check(options);
    GlobalVariablesManager::Init();
    DebugManager::Init();
    PlatformManager::Init();
    OpenSaves(SaveFolder(options));

    if (options.UsesDemoServices) Instantiate(AddDemoServices, "Demo services");
    Instantiate(AddOnly<PlatformManager>, "Platform");
    Instantiate(AddInput, "Input");
    Instantiate(AddFade, "Fade");
    Instantiate(AddLoadingScreen, "Loading");
    Instantiate(AddOptions, "Options");
    Instantiate(AddAnalytics, "Analytics");
    Instantiate(AddSharedSounds, "Sounds");
    if (options.IsPlayTest) Instantiate(AddOnly<PlayTestManager>, "Play test");
    if (options.DeveloperSwitches) AddDeveloperTools(*options.DeveloperSwitches);

    // All scenes are registered before the first is loaded, since Load is given only a name.
    for (const auto& [name, build] : Scenes) scene::Register(name, build);
    scene::Load(options.Scene);
}

}  // namespace scenes
