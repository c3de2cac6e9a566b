/*
 * Builds the start scene and the menu scene, and fills the templates for the fade and the loading
 * screen. Both scenes stand on the same backdrop, which returns the canvas for the rest to go on.
 * In the menu each page is a canvas group held by MenuManager, and the buttons call methods of
 * that manager; the code here lays out and wires, but does not pick the page that shows.
 */
#include "scenes/front_end.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/storage/data.h"
#include "game/core/fade_manager.h"
#include "game/core/loading_screen_manager.h"
#include "game/frontend/in_app_review_manager.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/start_screen_manager.h"

namespace scenes {
namespace {

constexpr Vec2 LogoSize{560, 320};

class Spinner final : public Component {
public:
    // Worked out from the clock and not added up frame by frame: at 300 degrees a second one turn
    // takes 1.2 seconds, and 1.5 seconds give -450, which fmod brings to -90. Staying within one
    // turn also saves the float from losing precision as the time grows.
    void OnFrame() override { RectOf(*this).Angle = float(std::fmod(time::RealNow() * -300, 360)); }
};

Image& AddSpinner(Widget parent, const Place& place) {
    Image& spinner = AddIcon(parent, place, "ui/spinner", palette::Mustard);
    spinner.Owner().Add<Spinner>();
    return spinner;
}

/// The diner from across the street, and the logo in the sky beside it.
Canvas& AddBackdrop() {
    AddView(AddRestaurant().Find("Views/Menu"));
    Object& camera = Object::Create("Camera");
    camera.Add<Camera>();
    camera.Add<AudioListener>();

    Canvas& screen = AddScreen("Title", sort_order::Hud);
    AddIcon(screen, At(anchor::Left, {40, 170}, LogoSize * 0.85f), "ui/logo");
    return screen;
}

}  // namespace

Question AddQuestion(Widget parent, std::string name, Words title, Words question) {
    const Popup popup = AddPopup(parent, std::move(name), std::move(title), {720, 390});
    // The inset of 110 clears the answers' band of 88 and leaves a gap of 22.
    AddLabel(popup.Body, Fill(0, 0, 0, 110), std::move(question), 36);
    auto& answers = AddRow(popup.Body, BottomBand(88), 24);
    Button& no = AddButton(answers, Sized(280, 88), Term("Button_NO"), palette::Tomato, "ui/icon_close");
    Button& yes = AddButton(answers, Sized(280, 88), Term("Button_YES"), palette::Lettuce, "ui/icon_check");
    // Yes comes before No in the struct, the reverse of the row. Neither button has a handler yet;
    // the caller must add them.
    return {popup.Root, yes, no};
}

void AddFade(Object& object) {
    auto& fade = object.Add<FadeManager>();
    fade.FadeNoir = AddImage(AddScreen("Overlay", sort_order::Fade, &object), Fill(), "", color::Black).Owner();
    fade.FadeNoir->SetActive(false);
}

void AddLoadingScreen(Object& object) {
    auto& page = AddGroup(AddScreen("Loading screen", sort_order::Loading, &object), "Page");
    // Takes the touches, so that they do not reach what lies under the page.
    AddImage(page, Fill(), "", palette::Ink).RaycastTarget = true;
    AddIcon(page, At(anchor::Center, {0, 90}, LogoSize), "ui/logo");
    AddSpinner(page, At(anchor::Center, {0, -150}, {72, 72}));
    AddLabel(page, At(anchor::Center, {0, -228}, {600, 56}), Term("Interface_LOADING"), 34, palette::Cream);
    object.Add<LoadingScreenManager>().CanvasGroup_LoadingScreen = page;
}

void BuildStartScene() {
    Canvas& screen = AddBackdrop();
    // Centred under the logo: 40 plus half of 476 is 278, and so is 218 plus half of 120. The
    // menu's group, 400 wide from 78, has the same middle.
    Image& disc = AddImage(screen, At(anchor::Left, {218, -110}, {120, 120}), "ui/circle", palette::Ink);
    screen.Owner().Add<StartScreenManager>().LoadingCircle = AddSpinner(disc, Fill(18));
}

void BuildMenuScene() {
    Canvas& screen = AddBackdrop();
    screen.Owner().Add<InAppReviewManager>();
    auto& menu = screen.Owner().Add<MenuManager>();
    menu.CanvasGroup_AllMenu = AddGroup(screen, "Menus", At(anchor::Left, {78, -140}, {400, 310}));

    // The group is a reference to the manager's own field, so making a page also hands it over.
    // Three buttons of 92 with two gaps of 16 take 308 of the 310 in height.
    const auto addPage = [&](const char* name, Ref<CanvasGroup>& group) -> Layout& {
        group = AddGroup(*menu.CanvasGroup_AllMenu, name);
        return AddColumn(*group, Fill(), 16, anchor::Top);
    };
    const auto addButton = [&](Layout& page, const char* term, Color accent, const char* icon, auto handler) {
        Button& button = AddButton(page, Sized(400, 92), Term(term), accent, icon);
        button.OnClick.Add(menu, handler);
        return &button.Owner();
    };

    Layout& main = addPage("Main", menu.CanvasGroup_MainMenu);
    addButton(main, "Button_PLAY", palette::Tomato, "ui/icon_play", &MenuManager::MainMenu_OnClickButton_PLAY);
    addButton(main, "Button_OPTIONS", palette::Teal, "ui/icon_gear", &MenuManager::MainMenu_OnClickButton_OPTIONS);

    Layout& play = addPage("Play", menu.CanvasGroup_PLAYMenu);
    menu.Button_Continue = addButton(play, "Button_CONTINUE_DAY", palette::Lettuce, "ui/icon_play",
                                     &MenuManager::PlayMenu_OnClickButton_CONTINUE);
    addButton(play, "Button_NEW_GAME", palette::Tomato, "ui/icon_plus", &MenuManager::PlayMenu_OnClickButton_NEW_GAME);
    addButton(play, "Button_BACK", palette::Teal, "ui/icon_back", &MenuManager::PlayMenu_OnClickButton_BACK);

    // Put on the screen and not among the menus, so that hiding their group leaves the question
    // alone.
    const Question sure = AddQuestion(screen, "New game", Term("Button_NEW_GAME"), Term("Warning_NewGame_AreYouSure"));
    sure.Yes.OnClick.Add(menu, &MenuManager::PopupNewGameConfirmation_OnClickButton_YES);
    sure.No.OnClick.Add(menu, &MenuManager::PopupNewGameConfirmation_OnClickButton_NO);
    menu.Popup_LostProgressNewGame = sure.Root;
}

}  // namespace scenes
