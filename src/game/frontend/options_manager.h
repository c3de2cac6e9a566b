#pragma once

#include "engine/text/localization.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/enum_names.h"

namespace game {

/// The names are those of the translations; the numbers are saved.
enum class Languages { English, Portuguese, Indonesian, French, German, ChineseSimplified, Japanese, Korean, Hindi };
EnumNames<Languages> NamesOf(Languages);

/// The player's four settings and the window that changes them. A change takes effect at once; OK saves it.
class OptionsManager : public Component {
public:
    static inline Ref<OptionsManager> instance;

    Ref<Object> CanvasOptions, MainMenu, CreditsMenu, Window, PopupApplyChanges;
    Ref<CanvasGroup> CanvasGroup_WindowOptions;
    Ref<Label> Graphics_CurrentText;
    /// Their ranges are also the ranges of the settings; the volume's is in decibels.
    Ref<Slider> Slider_Sensitivity, Slider_Volume;

    Languages CurrentLanguage = Languages::English;
    Event<> Action_OnChangeLanguage;

    void OnCreate() override;
    void OnStart() override;

    void OpenOptionsMenu();
    void CloseOptionsMenu();
    /// Hands the sensitivity to the scene's look, if it has one.
    void ApplySensitivity() const;

    void OnClick_Button_Menu_OK();
    void OnClick_Button_Menu_Close();
    void OnClick_Button_ApplyChanges_Yes();
    void OnClick_Button_ApplyChanges_No();
    void OnClick_Button_Graphics_FlecheDroite() { StepQuality(1); }
    void OnClick_Button_Graphics_FlecheGauche() { StepQuality(-1); }
    void OnClick_Button_Language_FlecheDroite() { StepLanguage(1); }
    void OnClick_Button_Language_FlecheGauche() { StepLanguage(-1); }
    void OnSliderValueChanged_CameraSensitivity(float value);
    void OnSliderValueChanged_Volume(float value);
    void OnClick_Button_ConsentAds();
    void OnClick_Button_Credits() { ShowCredits(true); }
    void OnClick_Button_Back_Credits() { ShowCredits(false); }

private:
    void LoadPlayerData();
    void SavePlayerData() const;
    void ApplyAll();
    void ApplyQuality();
    void ApplyLanguage();
    void SetLanguage(int index);
    void StepQuality(int step);
    void StepLanguage(int step);
    void ShowCredits(bool isShowing);
    void OnCloseConsentPopupAds();
    bool HasChanges() const;

    int MaxQualityLevelIndex = 0;
    int DefaultQualityLevel = 0;
    int MaxAvailableLanguages = 0;
    int Current_QualityLevelIndex = 0, Previous_QualityIndex = 0;
    float Current_MasterVolume = 0, Previous_MasterVolume = 0;
    float Current_OptionsSensitivity_Multiplier = 1, Previous_OptionsSensitivity_Multiplier = 1;
    int Current_LanguageIndex = 0, Previous_LanguageIndex = 0;
};

class GlobalParametersForTranslation : public GlobalParameterSource {
public:
    std::optional<std::string> GetParameterValue(std::string_view name) override;
};

}  // namespace game
