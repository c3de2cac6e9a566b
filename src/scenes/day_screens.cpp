/*
 * Builds the restaurant's HUD strip, its notices and its popups, and ties their buttons to
 * GameManager. Each builder stores the widgets that change during play in fields of GameManager or
 * PlayerDataManager, so those can reach them later without searching the scene. AddDayScreens is
 * the way in. It looks up named objects in the restaurant, so these have to be there before it is
 * called.
 */
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/player/on_trigger_events.h"
#include "scenes/front_end.h"
#include "scenes/hud.h"

namespace scenes {
namespace {

/// Day, money and level, in one strip left of the pause button.
void AddStatus(Widget hud, PlayerDataManager& data) {
    // Offsets start at the anchor with y pointing up: what hangs from the top has a negative y,
    // what stands at the bottom a positive one.
    Image& panel = Named("Status", AddHudCard(AddHudFrame(hud), At(anchor::TopRight, {0, -12}, {326, 80})));

    AddIcon(panel, At(anchor::TopLeft, {12, -7}, {34, 34}), "ui/sun");
    data.CurrentDay_Text =
        AddLabel(panel, At(anchor::TopLeft, {50, -5}, {112, 38}), "", 26, palette::Ink, anchor::Left);
    AddIcon(panel, At(anchor::TopLeft, {166, -8}, {32, 32}), "ui/coin");
    data.CurrentMoney_Text =
        AddLabel(panel, At(anchor::TopRight, {-14, -5}, {110, 38}), "", 29, palette::Ink, anchor::Right);

    AddIcon(panel, At(anchor::BottomLeft, {15, 8}, {28, 28}), "ui/star");
    data.CurrentRestaurantLevel_Text =
        AddLabel(panel, At(anchor::BottomLeft, {50, 6}, {90, 32}), "", 23, palette::Ink, anchor::Left);
    data.FillAmount_ProgressExp =
        AddProgressBar(panel, At(anchor::BottomRight, {-14, 13}, {168, 18}), palette::Mustard);
    // The bar starts empty and the three texts blank, until real values are written through the
    // stored pointers.
    data.FillAmount_ProgressExp->FillAmount = 0;

    // These boxes are 112, 110 and 90 wide and do not grow, so a long value has to stay on its
    // line instead of breaking into a second one.
    for (Label* label : {data.CurrentDay_Text, data.CurrentMoney_Text, data.CurrentRestaurantLevel_Text}) {
        label->Wraps = false;
    }
}

// The badge ends at 16 + 84 = 100 and both texts start at 112. Of the height of 124, insets of 8
// and 76 leave 40 for the title, and insets of 46 and 8 leave 70 for the line below.
void AddEndOfDayPanel(Widget hud, GameManager& day) {
    Image& panel = Named("Day over", AddHudCard(hud, At(anchor::TopLeft, {12, -12}, {424, 124})));
    Image& badge = AddImage(panel, At(anchor::Left, {16, 0}, {84, 84}), "ui/circle", palette::Lettuce);
    AddIcon(badge, Fill(18), "ui/icon_home");
    AddLabel(panel, Fill(112, 8, 12, 76), Term("EndOfDay_DAY_IS_OVER"), 32, palette::Tomato, anchor::Left);
    AddLabel(panel, Fill(112, 46, 12, 8), Term("EndOfDay_YOU_CAN_GO_HOME"), 24, palette::Ink, anchor::Left);
    // The manager gets the whole object and not just its image, so that hiding it takes the badge
    // and texts along.
    day.EndOfDay_PanelParent = panel.Owner();
}

void AddWarning(Widget screen, GameManager& day) {
    Image& plate = Named("Warning", AddHudCard(screen, At(anchor::Center, {0, 74}, {560, 92}), palette::Tomato));
    day.WarningPrompt_Text = AddLabel(plate, Fill(20, 8, 20, 8), "", 30, color::White);
    day.WarningPromptUI = plate.Owner();
}

void AddDayReport(Widget screen, GameManager& day) {
    const Popup report = AddPopup(screen, "Report", "", {680, 620}, palette::Teal);
    // The whole report grows and shrinks, which a dimmer must not.
    report.Dimmer.Color = color::Clear;
    report.Root.Add<CanvasGroup>();
    day.Popup_DayReport = report.Root;
    day.DayReport_TitleDayText = report.Title;

    Layout& lines = AddColumn(report.Body, Fill(), 10, anchor::Top);
    // Builds one line of the report and returns only the amount at its right, since the caption is
    // final once translated.
    const auto addLine = [&](const char* term, const char* icon, Color card, Color text) -> Label& {
        Image& line = AddCard(lines, Sized(616, 84), card);
        AddIcon(line, At(anchor::Left, {20, 0}, {46, 46}), icon, text);
        AddLabel(line, Fill(82, 6, 230, 6), Term(term), 31, text, anchor::Left);
        // The amount reaches 22 + 200 = 222 in from the right edge, within the 230 that the
        // caption leaves free.
        return AddLabel(line, At(anchor::Right, {-22, 0}, {200, 72}), "", 38, text, anchor::Right);
    };
    day.DayReport_TotalCustomersText =
        addLine("EndOfDay_TOTAL_CUSTOMERS", "ui/icon_person", palette::Biscuit, palette::Ink);
    day.DayReport_TotalEarnedText = addLine("EndOfDay_TOTAL_EARNED", "ui/icon_cash", palette::Biscuit, palette::Ink);
    day.DayReport_TotalSpentText = addLine("EndOfDay_TOTAL_SPENT", "ui/icon_cart", palette::Biscuit, palette::Ink);
    // Darker than ink, so that the pure red of a loss can be read on it.
    day.DayReport_BalanceText = addLine("EndOfDay_BALANCE", "ui/icon_upgrade", Rgb(0x101119), palette::Cream);

    Button& next = AddButton(report.Body, At(anchor::Bottom, {}, {400, 92}), Term("EndOfDay_NEXT_DAY"),
                             palette::Lettuce, "ui/icon_play");
    // Enter and a click both end in the same handler, so there is one path out of the report.
    next.Shortcut = Key::Enter;
    next.OnClick.Add(day, &GameManager::OnClickButton_DayReport_OK);
}

}  // namespace

void AddDayScreens(const GameScene& scene) {
    auto& day = scene.Manager<GameManager>();
    day.StartSpawn = scene.Restaurant.Find("StartSpawn");
    scene.Restaurant.Find("GoHomeTrigger")
        .Add<OnTriggerEvents>()
        .EventOnTriggerEnter.Add(day, &GameManager::OnEnterTrigger_GoHome);

    day.CanvasGroup_InGameUI_HUDInfos = AddGroup(AddScreen("HUD", sort_order::Hud), "Information");
    AddStatus(*day.CanvasGroup_InGameUI_HUDInfos, scene.Manager<PlayerDataManager>());
    // Nested in the information group, the notices vanish with the rest of the HUD but can also be
    // hidden by themselves.
    day.CanvasGroup_InGameUI_Notices = AddGroup(*day.CanvasGroup_InGameUI_HUDInfos, "Notices");
    AddEndOfDayPanel(*day.CanvasGroup_InGameUI_Notices, day);

    Canvas& popups = AddScreen("Popups", sort_order::Popups);
    AddWarning(popups, day);
    const Question goHome = AddQuestion(popups, "Go home", Term("EndOfDay_DAY_IS_OVER"), Term("Popup_GO_HOME"));
    // Both answers go to GameManager, which also holds the popup's root; nothing here closes the
    // question.
    goHome.Yes.OnClick.Add(day, &GameManager::OnClickButton_GoHome_YES);
    goHome.No.OnClick.Add(day, &GameManager::OnClickButton_GoHome_NO);
    day.Popup_GoHome = goHome.Root;
    AddDayReport(popups, day);
}

}  // namespace scenes
