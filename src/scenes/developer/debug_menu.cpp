/*
 * Builds the developer's menu: a panel with four pages of buttons, and a small button that opens
 * it. Page turns a function or a manager's method into a button, and each Fill function uses it to
 * fill one page. Managers are looked up when a button is clicked and not when it is built, so one
 * menu can serve scenes with different managers. AddDeveloperTools creates the DebugManager first,
 * since the menu's parts are stored in it and call it.
 */
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "game/core/audio_manager.h"
#include "game/core/debug_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/devtools/customer_markers.h"
#include "game/devtools/switches.h"
#include "game/frontend/pause_manager.h"
#include "game/kitchen/burger.h"
#include "game/management/cleaning_manager.h"
#include "game/management/trash.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/simple_interact_manager.h"
#include "scenes/developer/developer.h"

namespace scenes {
namespace {

/// Narrow enough to leave the pause menu clear.
constexpr float MenuWidth = 344;

/// Offers its button only where that is in nobody's way: in a pause, and on the main menu.
class MenuOpener final : public Component {
public:
    Ref<Object> Button;

    void OnFrame() override {
        // With a scale of 0 the button shows in any scene. At 1, or at the fast 4, it shows only
        // in "Menu".
        const bool isAtRest = time::Scale() == 0 || scene::CurrentName() == "Menu";
        Button->SetActive(isAtRest && !DebugManager::instance->DebugMenuIsOpen);
    }
};

/// A column of buttons.
struct Page {
    // A page lives only while its Fill function runs, so a callback must never capture it. The
    // references inside point to objects that outlast it.
    DebugManager& Debug;
    Layout& Column;

    // The other two overloads end here, so every button on a page gets the same size, label and
    // click sound. Its width is 344 - 24 = 320.
    Button& Add(const char* words, std::function<void()> action, Color accent = palette::Teal) const {
        Button& button = AddButton(Column, Sized(MenuWidth - 24), words, accent);
        button.Owner().Find("Label").Require<Label>().FontSize = 26;
        button.OnClick.Add(Debug, [action] {
            // The sound comes before the action, so it is heard even when the action does nothing
            // in this scene.
            AudioManager::instance->Click_Select->Play();
            action();
        });
        return button;
    }

    /// It does nothing in a scene without that manager.
    template <class Manager>
    Button& Add(const char* words, void (Manager::*operation)(), Color accent = palette::Teal) const {
        // The instance is read at each click, so the button may be built before its manager exists
        // and follows it from scene to scene.
        const auto call = [operation] {
            if (Manager* manager = Manager::instance) (manager->*operation)();
        };
        return Add(words, call, accent);
    }

    /// It does nothing outside the restaurant.
    Button& AddInGame(const char* words, void (*action)(), Color accent = palette::Teal) const {
        // The check for GameManager stands for being in the restaurant. Actions passed here use
        // other managers' instances without checking them, so they rely on it. They are plain
        // function pointers, so a lambda with captures will not compile.
        const auto call = [action] {
            if (GameManager::instance) action();
        };
        return Add(words, call, accent);
    }
};

/// For what takes over the view or the cursor, which the pause menu would otherwise hand back wrongly.
void Resume() {
    // Goes through the pause menu's own Continue handler and does nothing if that menu is closed.
    // PauseManager must exist, so call this only from actions that run in the restaurant.
    if (PauseManager::instance->PauseMenu->IsActive()) PauseManager::instance->OnClick_Button_Continue();
}

void EndTheDay() {
    Resume();
    // This flips the menu, and it closes here because the button that was clicked is part of the
    // open menu.
    DebugManager::instance->ToggleDebugMenu();
    DebugManager::instance->OnClick_Button_Test2();
    // The cursor is freed last, so that this wins over whatever mode the calls above have set.
    input::SetCursor(CursorMode::Free);
}

void ToggleOrderLoop() {
    // The flag is read before the handler runs: the pause ends when the loop is about to start,
    // but stays when it is being stopped.
    if (!DebugManager::instance->isDoingAutomaticChainsOrders) Resume();
    DebugManager::instance->OnClick_Button_Test3();
}

void TakeTestPayment() {
    CashRegisterManager& till = *CashRegisterManager::instance;
    // A lambda and not a stored value, because the state is needed twice and using the till in
    // between can change it.
    const auto isUnpaid = [&] {
        return till.CurrentCashRegisterState == CashRegisterManager::CashRegisterState::isInMainMenu;
    };
    // Checked before anything is closed, so a click with nobody waiting leaves the pause and the
    // menu as they were.
    if (!till.NewCustomerOrderIsPending || !isUnpaid()) return log::Debug("Nobody is waiting to order");
    Resume();
    DebugManager::instance->ToggleDebugMenu();
    till.UseCashRegister();
    // Using the till may not have worked, so the payment is made only if the till is now in use
    // and still at its main menu.
    if (till.isUsingCashRegister && isUnpaid()) till.Debug_Payment(12.34f);
}

void LogRandomOrders() {
    OrdersManager::instance->Debug_GenerateRandomCustomersOrdersListForTheDay();
    for (const CustomerOrder& order : OrdersManager::instance->Debug_ListRandomOrders) {
        std::string line;
        // Each name brings its own leading space, which is why "Order:" has none after it: items A
        // and B give "Order: A B".
        for (const FoodMenu* menu : order.List_FoodItems) line += " " + Name(menu->FoodMenuType);
        log::Debug("Order:{}", line);
    }
}

void ParkHeldBurger() {
    // The burger is fetched before the drop, since afterwards the hand no longer leads to it.
    auto* burger = Held<BurgerToServe>();
    if (!burger) return log::Debug("There is no burger in the hand");
    GrabDropManager::instance->OnDrop(false, nullptr, true);
    DebugManager::instance->Debug_Reparent_BurgerToServe_ToPool(burger);
    // The grabbing state is cleared last, once the burger has left the hand and been handed to its
    // pool.
    GrabDropManager::instance->SetIsGrabbing(false);
}

/// The button's colour shows its state, so its words must read on both.
Image& StateImage(Button& button) {
    button.Owner().Find("Label").Require<Label>().OutlineColor = palette::Ink;
    return button.Owner().Require<Image>();
}

void FillDayPage(const Page& page) {
    page.Add("1  Complete the order", &DebugManager::OnClick_Button_Test1);
    page.AddInGame("2  End the day", EndTheDay);
    // The manager keeps the images of buttons 3 and 5, so that it can recolour them as their state
    // changes.
    page.Debug.ButtonImage_TEST3 = StateImage(page.AddInGame("3  Automatic orders", ToggleOrderLoop));
    page.Add("4  Deliver stock", &DebugManager::OnClick_Button_Test4);
    // This button has three handlers: press and release mark the start and end of the hold, and
    // the click has its own.
    Button& hurry = page.Add("5  Hold for time x4", &DebugManager::OnClick_Button_Test5);
    hurry.OnPress.Add(page.Debug, &DebugManager::OnPress_Button_Test5);
    hurry.OnRelease.Add(page.Debug, &DebugManager::OnRelease_Button_Test5);
    page.Debug.ButtonImage_TEST5 = StateImage(hurry);
    page.Add("6  Ads debug window", &DebugManager::OnClick_Button_Test6);
    page.Add("Fast walking on/off", &DebugManager::ToggleSpeed);
}

void FillBooksPage(const Page& page) {
    page.Add("+ $1000", &PlayerDataManager::Debug_AddMoney1000);
    page.Add("+ $25.99", &PlayerDataManager::Debug_AddMoney25_99);
    page.Add("- $1000", &PlayerDataManager::Debug_RemoveMoney1000);
    page.Add("- $25.99", &PlayerDataManager::Debug_RemoveMoney25_99);
    page.Add("+ 100 experience", &PlayerDataManager::Debug_Add100Exp);
    page.Add("+ 500 experience", &PlayerDataManager::Debug_Add500Exp);
    // Tomato sets this apart from the harmless buttons above it. It belongs to DebugManager, so it
    // also works outside the restaurant.
    page.Add("Delete the save file", &DebugManager::DeleteSaveFile, palette::Tomato);
}

void FillUpkeepPage(const Page& page) {
    page.Add("More dirt", &CleaningManager::Debug_AddDirtinessLevel_01);
    page.Add("Most dirt", &CleaningManager::Debug_SetDirtinessLevelToMax);
    page.Add("No dirt", &CleaningManager::Debug_ResetDirtinessLevel);
    page.Add("Clean one spot", &CleaningManager::Debug_CleanDirtySpot);
    // Needs no check for the restaurant: where there are no cans, the loop has nothing to run
    // over.
    page.Add("Trash in every can", [] {
        for (TrashCan* can : scene::FindAll<TrashCan>()) can->Debug_AddTrash();
    });
    page.AddInGame("Park the held burger", ParkHeldBurger);
    // The ^= true flips the flag, so a first click turns false into true and a second turns it
    // back.
    page.AddInGame("Mouse look on/off", [] { MouseLook::instance->DebugForceStopMouseLook ^= true; });
}

void FillOrdersPage(const Page& page) {
    page.AddInGame("Take $12.34 in cash", TakeTestPayment);
    page.Add("End the cash payment", &CashRegisterManager::Debug_EndTransaction);
    page.AddInGame("Order a hamburger",
                   [] { OrdersManager::instance->Debug_Order(*FindMenu(FoodMenuType::Hamburger)); });
    page.Add("Show the order ticket", &OrdersManager::Debug_ShowOrderListHUD);
    page.AddInGame("Log a day of orders", LogRandomOrders);
    page.AddInGame("Log the aim on/off", [] { SimpleInteractManager::instance->isDebugInteraction ^= true; });
}

void AddPages(DebugManager& debug, Image& panel) {
    // Each entry pairs a tab's icon with the function that fills its page. Four tabs of 76 take
    // 304 of the panel's width of 344, so a fifth would not fit.
    const std::pair<const char*, void (*)(const Page&)> pages[] = {{"ui/icon_clock", FillDayPage},
                                                                   {"ui/icon_cash", FillBooksPage},
                                                                   {"ui/icon_broom", FillUpkeepPage},
                                                                   {"ui/icon_person", FillOrdersPage}};
    Layout& tabs = AddRow(panel, TopBand(ButtonHeight, 86), 5);
    Object& book = AddRect(panel, "Pages", Fill(0, 166, 0, 0)).Owner();
    for (const auto& [icon, fill] : pages) {
        Layout& column = AddColumn(book, Fill(), 3, anchor::Top);
        fill({debug, column});
        // The count includes the column just added, so it is 1 for the first page and more for
        // later ones. The menu thus opens on the first page alone.
        column.Owner().SetActive(book.Children().size() == 1);
        // Captures the book and the column, which live on in the panel. The table of pages is
        // local and gone by the time of a click.
        AddIconButton(tabs, Sized(76), icon, palette::Mustard).OnClick.Add(debug, [&book, &column] {
            // Walks over all the pages, so that picking one also hides whichever was open before.
            for (const auto& page : book.Children()) page->SetActive(page.get() == &column.Owner());
        });
    }
}

void AddDebugMenu(DebugManager& debug) {
    Canvas& screen = AddScreen("Debug menu", sort_order::Developer, &debug.Owner());
    Button& open = AddButton(screen, At(anchor::BottomRight, {-16, 16}, {200, ButtonHeight}), "Debug", palette::Ink,
                             "ui/icon_gear");
    open.OnClick.Add(debug, &DebugManager::ToggleDebugMenu);
    // The opener sits on the manager's object and not on the button, which it switches off itself.
    debug.Owner().Add<MenuOpener>().Button = open.Owner();

    Image& panel = AddPanel(screen, At(anchor::Left, {8, 0}, {MenuWidth, 704}));
    // The opening button stays outside this panel, so it can still be reached when the panel is
    // closed.
    debug.DebugMenu = panel.Owner();
    AddLabel(panel, At(anchor::TopLeft, {24, -10}, {220, ButtonHeight}), "Debug", 38, palette::Ink, anchor::Left);
    Named("Close debug menu",
          AddIconButton(panel, At(anchor::TopRight, {-12, -10}, {76, ButtonHeight}), "ui/icon_close", palette::Tomato))
        .OnClick.Add(debug, &DebugManager::ToggleDebugMenu);
    AddPages(debug, panel);
}

}  // namespace

void AddDeveloperTools(const std::vector<std::string>& switches) {
    graphics::SetDebugLinesShown(true);
    const auto build = [&](Object& object) {
        auto& debug = object.Add<DebugManager>();
        // Each switch is parsed into something callable and applied to the manager at once, before
        // the menu is built around it.
        for (const std::string& text : switches) ParseDeveloperSwitch(text)(debug);
        object.Add<CustomerMarkers>();
        AddDebugMenu(debug);
    };
    Instantiate(build, "Developer");
}

}  // namespace scenes
