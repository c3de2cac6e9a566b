/*
 * Builds the options screen: a window with a page of settings and a page of credits, and a
 * question about applying changes. OptionsManager is at the centre of it. The builders hand it the
 * pages, labels and sliders that it works with, and tie each control's event to one of its
 * methods. The layout is decided here, while what a click does is left to the manager.
 */
#include "engine/platform/application.h"
#include "engine/storage/data.h"
#include "game/frontend/options_manager.h"
#include "scenes/front_end.h"

namespace scenes {
namespace {

using Handler = void (OptionsManager::*)();

constexpr Vec2 WindowSize{920, 640};
// Used by both pages, so that the window stays in the same spot when one replaces the other.
constexpr Vec2 ClearOfBanner{0, -16};
constexpr float SettingHeight = 88;

/// A setting's name; returns the room for its control.
RectTransform& AddSetting(Layout& list, const char* term, const char* icon) {
    // A row is 920 - 64 = 856 wide. The name runs from 80 to 370 and the control starts at 380,
    // with a margin of 8 on its other sides, which leaves it 856 - 380 - 8 = 468 by 88 - 16 = 72.
    Image& row = Named(term, AddCard(list, Sized(WindowSize.x - 64, SettingHeight)));
    AddIcon(row, At(anchor::Left, {20, 0}, {44, 44}), icon, palette::Teal);
    AddLabel(row, At(anchor::Left, {80, 0}, {290, SettingHeight - 12}), Term(term), 30, palette::Ink, anchor::Left);
    return AddRect(row, "Control", Fill(380, 8, 8, 8));
}

// The arrows are 84 wide and the text keeps 92 from each side, so there is a gap of 8 between
// them. The text starts blank and the label is returned, so that the caller can decide what fills
// it.
Label& AddPicker(RectTransform& room, OptionsManager& options, Handler previous, Handler next) {
    AddIconButton(room, At(anchor::Left, {}, {84, ButtonHeight}), "ui/icon_left").OnClick.Add(options, previous);
    AddIconButton(room, At(anchor::Right, {}, {84, ButtonHeight}), "ui/icon_right").OnClick.Add(options, next);
    return AddLabel(room, Fill(92, 0, 92, 0), "", 30);
}

void AddSettingsPage(Widget window, OptionsManager& options) {
    const Popup page = AddPopup(window, "Settings", Term("Options_TITLE"), WindowSize, palette::Teal);
    // The manager gets the root of the page, so it can show and hide the whole of it.
    options.MainMenu = page.Root;
    page.Window.AnchoredPosition = ClearOfBanner;
    AddIconButton(page.Window, At(anchor::TopRight, {-10, -8}, {84, ButtonHeight}), "ui/icon_close", palette::Tomato)
        .OnClick.Add(options, &OptionsManager::OnClick_Button_Menu_Close);

    Layout& list = AddColumn(page.Body, Fill(), 12, anchor::Top);
    // The label is kept, as the manager has to write the current quality into it.
    options.Graphics_CurrentText = AddPicker(AddSetting(list, "Options_GRAPHICS", "ui/icon_eye"), options,
                                             &OptionsManager::OnClick_Button_Graphics_FlecheGauche,
                                             &OptionsManager::OnClick_Button_Graphics_FlecheDroite);
    // This label is not kept: it gets a term, and so its text comes from the translation in use.
    AddPicker(AddSetting(list, "Options_LANGUAGE", "ui/icon_globe"), options,
              &OptionsManager::OnClick_Button_Language_FlecheGauche,
              &OptionsManager::OnClick_Button_Language_FlecheDroite)
        .Term = "Options_LANGUAGE_NAME";
    options.Slider_Volume =
        AddSlider(AddSetting(list, "Options_VOLUME", "ui/icon_speaker"), Fill(12, 0, 12, 0), -50, 0);
    // Uses the field set just above, so the slider has to be assigned first.
    options.Slider_Volume->OnValueChanged.Add(options, &OptionsManager::OnSliderValueChanged_Volume);
    // The slider is there on every platform; only its name differs, and off mobile it says that
    // the setting is for touch.
    const char* sensitivity = application::Facts().IsMobile ? "Options_SENSITIVITY" : "Options_SENSITIVITY_TOUCH_ONLY";
    options.Slider_Sensitivity =
        AddSlider(AddSetting(list, sensitivity, "ui/icon_hand"), Fill(12, 0, 12, 0), 0.25f, 2.5f);
    options.Slider_Sensitivity->OnValueChanged.Add(options, &OptionsManager::OnSliderValueChanged_CameraSensitivity);

    // The three buttons and two gaps fill the width of a setting row exactly: 250 + 318 + 260 + 2
    // * 14 = 856. A wider button has to take its room from the others.
    Layout& buttons = AddRow(page.Body, BottomBand(84), 14);
    AddButton(buttons, Sized(250, 84), Term("Options_CREDITS"), palette::Ink)
        .OnClick.Add(options, &OptionsManager::OnClick_Button_Credits);
    AddButton(buttons, Sized(318, 84), Term("Options_CONSENT"), palette::Ink)
        .OnClick.Add(options, &OptionsManager::OnClick_Button_ConsentAds);
    AddButton(buttons, Sized(260, 84), Term("Button_OK"), palette::Lettuce, "ui/icon_check")
        .OnClick.Add(options, &OptionsManager::OnClick_Button_Menu_OK);
}

void AddCreditsPage(Widget window, OptionsManager& options) {
    const Popup page = AddPopup(window, "Credits", Term("Options_CREDITS"), WindowSize, palette::Teal);
    options.CreditsMenu = page.Root;
    page.Window.AnchoredPosition = ClearOfBanner;

    Layout& list = AddColumn(page.Body, Fill(), 2, anchor::Top);
    // Headings are translation terms, while the names are shown as they stand in the data, in one
    // label per heading. That label does not measure its text: "lines" gives its height, so 3
    // lines make 34 * 3 + 12 = 114. The number has to be kept in step with the names.
    for (const auto& [heading, credit] : Data::Load("credits").Members()) {
        AddLabel(list, Sized(840, 44), Term(heading), 30, palette::Tomato);
        AddLabel(list, Sized(840, 34 * credit["lines"].AsFloat() + 12), credit["names"].AsString(), 25, palette::Ink,
                 anchor::Top);
    }
    // Stands in the same bottom band as the button below, 560 wide at the right against 260 at the
    // left.
    AddLabel(page.Body, At(anchor::BottomRight, {}, {560, 84}), Term("Options_CREDITS_THANKS"), 34, palette::Teal);
    AddButton(page.Body, At(anchor::BottomLeft, {}, {260, 84}), Term("Button_BACK"), palette::Teal, "ui/icon_back")
        .OnClick.Add(options, &OptionsManager::OnClick_Button_Back_Credits);
}

}  // namespace

// The order matters: the group gives the window, and both pages are built inside that window, so
// these fields must be set before the pages are added.
void AddOptions(Object& object) {
    object.Add<GlobalParametersForTranslation>();
    auto& options = object.Add<OptionsManager>();
    Canvas& screen = AddScreen("Options screen", sort_order::Options, &object);
    options.CanvasOptions = screen.Owner();
    options.CanvasGroup_WindowOptions = AddGroup(screen, "Window");
    options.Window = options.CanvasGroup_WindowOptions->Owner();
    AddSettingsPage(*options.Window, options);
    AddCreditsPage(*options.Window, options);

    // Added to the screen and not to the window, so it does not belong to the window's canvas
    // group. Coming after the window, it lies over both pages.
    const Question apply = AddQuestion(screen, "Apply", Term("Options_TITLE"), Term("Options_APPLY_CHANGES"));
    apply.Yes.OnClick.Add(options, &OptionsManager::OnClick_Button_ApplyChanges_Yes);
    apply.No.OnClick.Add(options, &OptionsManager::OnClick_Button_ApplyChanges_No);
    options.PopupApplyChanges = apply.Root;
}

}  // namespace scenes
