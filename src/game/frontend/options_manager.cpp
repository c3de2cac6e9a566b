/*
 * Keeps the player's settings in step with the save file, the engine and the window's controls.
 * Values are loaded at start and applied at once; later each control changes its current value and
 * applies it straight away. Opening the window copies the current values as previous ones, which
 * closing compares against and a refusal restores. Only confirming writes to the save. The same
 * window serves the menu and the pause screen, and the game state tells which to return to.
 */
#include "game/frontend/options_manager.h"

#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/services/services.h"
#include "game/core/audio_manager.h"
#include "game/core/global_variables.h"
#include "game/core/saves.h"
#include "game/core/small_managers.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/pause_manager.h"
#include "game/player/mouse_look.h"

namespace game {
namespace {

// These keys name entries in existing saves; renaming one makes that setting fall back to its
// default.
constexpr const char* Key_Quality = "QualityLevelIndex";
constexpr const char* Key_Sensitivity = "OptionsSensitivity_Multiplier";
constexpr const char* Key_Volume = "MasterVolume";
constexpr const char* Key_Language = "Language";

// Jumps to the opposite end, whatever the distance: with last = 2, an index of 3 gives 0 and -1
// gives 2.
int WrapIndex(int index, int last) { return index < 0 ? last : index > last ? 0 : index; }

// The device's language must be both in the enum and among the loaded translations; otherwise
// English is used.
Languages DeviceLanguage() {
    const std::string& name = application::Facts().Language;
    const std::optional<Languages> language = ParseEnum<Languages>(name);
    return language && localization::HasLanguage(name) ? *language : Languages::English;
}

void Click() { AudioManager::instance->Click_Select->Play(); }

}  // namespace

EnumNames<Languages> NamesOf(Languages) {
    // The number of entries sets the range of language indices, which are cast straight to the
    // enum. Nine entries allow 0 to 8, so an enumerator without an entry would put the last
    // language out of reach.
    static constexpr EnumName<Languages> Names[] = {
        {Languages::English, "English"},       {Languages::Portuguese, "Portuguese"},
        {Languages::Indonesian, "Indonesian"}, {Languages::French, "French"},
        {Languages::German, "German"},         {Languages::ChineseSimplified, "ChineseSimplified"},
        {Languages::Japanese, "Japanese"},     {Languages::Korean, "Korean"},
        {Languages::Hindi, "Hindi"},
    };
    return Names;
}

void OptionsManager::OnCreate() { BecomePersistentInstance(*this); }

void OptionsManager::OnStart() {
    for (Object* hidden : {CanvasOptions, CreditsMenu, PopupApplyChanges}) hidden->SetActive(false);
    MainMenu->SetActive(true);
    CanvasGroup_WindowOptions->Alpha = 1;

    MaxAvailableLanguages = int(NamesOf(Languages{}).size());
    MaxQualityLevelIndex = graphics::QualityLevelCount - 1;
    const int memory = application::Facts().MemoryMegabytes;
    // Steps down from the best level by memory: 6000 MB gets the top, 4096 one below it, 2048 two
    // below. The limits must be set before LoadPlayerData, which uses them.
    DefaultQualityLevel = MaxQualityLevelIndex - (memory >= 5100 ? 0 : memory >= 3100 ? 1 : 2);
    LoadPlayerData();
}

void OptionsManager::LoadPlayerData() {
    const SaveFile& saves = Saves();
    // Checks only the lower bound; ApplyQuality turns an index past the last into 0.
    Current_QualityLevelIndex = saves.Load(Key_Quality, DefaultQualityLevel, [](int index) { return index >= 0; });
    Current_MasterVolume = saves.LoadInRange(Key_Volume, 0.0f, Slider_Volume->Min, Slider_Volume->Max);
    Current_OptionsSensitivity_Multiplier =
        saves.LoadInRange(Key_Sensitivity, 1.0f, Slider_Sensitivity->Min, Slider_Sensitivity->Max);
    // The device's language counts only until one has been saved; after that the fallback is
    // English.
    const Languages fallback = saves.KeyExists(Key_Language) ? Languages::English : DeviceLanguage();
    Current_LanguageIndex = int(saves.Load(Key_Language, fallback, IsDefined<Languages>));
    ApplyAll();
}

void OptionsManager::SavePlayerData() const {
    Saves().Together([this] {
        Saves().Save(Key_Quality, Current_QualityLevelIndex);
        Saves().Save(Key_Sensitivity, Current_OptionsSensitivity_Multiplier);
        Saves().Save(Key_Volume, Current_MasterVolume);
        // Saves the enum and not the index; SetLanguage keeps the two equal.
        Saves().Save(Key_Language, CurrentLanguage);
    });
}

// Quality isn't missing here: ApplyLanguage reaches ApplyQuality through SetLanguage.
void OptionsManager::ApplyAll() {
    Slider_Volume->SetValue(Current_MasterVolume);
    Slider_Sensitivity->SetValue(Current_OptionsSensitivity_Multiplier);
    // A slider reports only a change, so neither can be relied on to have passed its value along.
    audio::SetMasterVolume(Current_MasterVolume);
    ApplySensitivity();
    ApplyLanguage();
}

void OptionsManager::ApplySensitivity() const {
    if (MouseLook::instance)
        MouseLook::instance->SetOptionsSensitivity_Multiplier(Current_OptionsSensitivity_Multiplier);
}

void OptionsManager::ApplyQuality() {
    constexpr const char* Terms[graphics::QualityLevelCount] = {
        "Options_GRAPHICS_BEST_PERFORMANCE", "Options_GRAPHICS_BALANCED", "Options_GRAPHICS_BEST_QUALITY"};
    // Wrapped first, because the index then selects both the engine's level and the entry in
    // Terms.
    Current_QualityLevelIndex = WrapIndex(Current_QualityLevelIndex, MaxQualityLevelIndex);
    application::SetFrameRateCap(60);
    graphics::SetQualityLevel(Current_QualityLevelIndex);
    Graphics_CurrentText->Text = Translate(Terms[Current_QualityLevelIndex]);
}

void OptionsManager::ApplyLanguage() {
    Current_LanguageIndex = WrapIndex(Current_LanguageIndex, MaxAvailableLanguages - 1);
    SetLanguage(Current_LanguageIndex);
    // Raised last, so listeners find the new language already in place.
    Action_OnChangeLanguage();
}

void OptionsManager::SetLanguage(int index) {
    CurrentLanguage = Languages(index);
    localization::SetLanguage(Name(CurrentLanguage));
    // Called for its label, whose text must be translated again in the new language.
    ApplyQuality();
}

void OptionsManager::OpenOptionsMenu() {
    CanvasOptions->SetActive(true);
    CanvasGroup_WindowOptions->Alpha = 1;
    // HasChanges and a refusal both rely on these copies, so they are taken before the player can
    // touch a control.
    Previous_MasterVolume = Current_MasterVolume;
    Previous_OptionsSensitivity_Multiplier = Current_OptionsSensitivity_Multiplier;
    Previous_QualityIndex = Current_QualityLevelIndex;
    Previous_LanguageIndex = Current_LanguageIndex;
}

void OptionsManager::CloseOptionsMenu() {
    CanvasOptions->SetActive(false);
    if (GlobalVariablesManager::CurrentGameState == GameState::Menu) {
        MenuManager::instance->SetMainCanvasGroupIsShowing(true);
    } else {
        PauseManager::instance->OpenPauseMenu();
    }
}

bool OptionsManager::HasChanges() const {
    // Slider values are compared with a tolerance: a move of 0.005 isn't a change, one of 0.02 is.
    return std::abs(Current_MasterVolume - Previous_MasterVolume) > 0.01f ||
           std::abs(Current_OptionsSensitivity_Multiplier - Previous_OptionsSensitivity_Multiplier) > 0.01f ||
           Current_QualityLevelIndex != Previous_QualityIndex || Current_LanguageIndex != Previous_LanguageIndex;
}

void OptionsManager::OnClick_Button_Menu_OK() {
    AudioManager::instance->Click_Confirm->Play();
    SavePlayerData();
    CloseOptionsMenu();
}

void OptionsManager::OnClick_Button_Menu_Close() {
    Click();
    if (!HasChanges()) return CloseOptionsMenu();
    PopupApplyChanges->SetActive(true);
    // Dims the window behind the question; it stays open until Yes or No closes it.
    CanvasGroup_WindowOptions->Alpha = 0.4f;
}

void OptionsManager::OnClick_Button_ApplyChanges_Yes() {
    PopupApplyChanges->SetActive(false);
    OnClick_Button_Menu_OK();
}

void OptionsManager::OnClick_Button_ApplyChanges_No() {
    PopupApplyChanges->SetActive(false);
    Current_MasterVolume = Previous_MasterVolume;
    Current_OptionsSensitivity_Multiplier = Previous_OptionsSensitivity_Multiplier;
    Current_QualityLevelIndex = Previous_QualityIndex;
    Current_LanguageIndex = Previous_LanguageIndex;
    // Needed because changes were already live: restoring the fields alone would leave the engine
    // and sliders on the refused values.
    ApplyAll();
    Click();
    CloseOptionsMenu();
}

void OptionsManager::StepQuality(int step) {
    Click();
    // May leave the range by one, which ApplyQuality wraps before use.
    Current_QualityLevelIndex += step;
    ApplyQuality();
}

void OptionsManager::StepLanguage(int step) {
    Click();
    Current_LanguageIndex += step;
    ApplyLanguage();
}

void OptionsManager::OnSliderValueChanged_CameraSensitivity(float value) {
    Current_OptionsSensitivity_Multiplier = value;
    ApplySensitivity();
}

void OptionsManager::OnSliderValueChanged_Volume(float value) {
    Current_MasterVolume = value;
    audio::SetMasterVolume(value);
}

void OptionsManager::ShowCredits(bool isShowing) {
    Click();
    MainMenu->SetActive(!isShowing);
    CreditsMenu->SetActive(isShowing);
}

void OptionsManager::OnClick_Button_ConsentAds() {
    Click();
    if (PlayTestManager::instance) return;
    Window->SetActive(false);
    // Off mobile no popup is shown, so its closing step is run directly to bring the window back.
    if (!application::Facts().IsMobile) return OnCloseConsentPopupAds();
    Ads().ShowConsentPopup({*this, [this] { OnCloseConsentPopupAds(); }});
}

void OptionsManager::OnCloseConsentPopupAds() {
    Click();
    Window->SetActive(true);
}

// Supplies the current day to translated texts; any other name gets an empty result.
std::optional<std::string> GlobalParametersForTranslation::GetParameterValue(std::string_view name) {
    if (name != "DAY NUMBER") return {};
    return std::to_string(GlobalVariablesManager::CurrentDayNumber);
}

}  // namespace game
