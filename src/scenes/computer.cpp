/*
 * Builds the computer on the desk: its interaction target, its camera view and the window on its
 * screen. AddComputer creates the canvas and stores it in the ComputerManager, and AddWindow then
 * fills that canvas with a sidebar of tabs and one page group for each tab. The contents of the
 * pages come from the builders in computer_pages.h, which receive the finished groups. Tabs and
 * groups are both stored in the manager, which is how a choice in the sidebar can reach its page.
 */
#include "game/management/computer.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "scenes/computer_pages.h"
#include "scenes/items.h"

namespace scenes {
namespace {

// Shared by the sidebar, the tabs and the left edge of the pages, so a change here moves all three
// together.
constexpr float SidebarWidth = 184;
/// The top of the screen lies under the money and an ad banner, so only the page's title is there.
constexpr float HeaderHeight = 96;

// One record describes both a tab and its page, which keeps the two in step. Name becomes the name
// of the tab's button and, with "Page" added, of the group; Term gives the tab's caption and the
// page's title.
struct Page {
    Computer_Category Category;
    const char* Name;
    const char* Term;
    const char* Icon;
};
constexpr Page ShopPage{Computer_Category::Shop, "Shop", "Computer_SHOP", "ui/icon_cart"};
constexpr Page DeliveryPage{Computer_Category::Delivery, "Delivery", "Computer_DELIVERIES", "ui/icon_truck"};
constexpr Page UpgradesPage{Computer_Category::Upgrades, "Upgrades", "Computer_UPGRADES", "ui/icon_upgrade"};
constexpr Page LicencesPage{Computer_Category::Licences, "Licences", "Computer_LICENCES", "ui/icon_licence"};

Button& AddSidebarButton(Widget parent, const Place& place, const char* term, const char* icon, Color accent) {
    auto& button = AddBlankButton(parent, place, accent);
    AddIcon(button, Fill(10, 14, 10, 52), icon);
    // The caption takes the heights from 12 to 50 above the button's foot, and the icon starts at
    // 52, so a taller caption needs a larger bottom margin on the icon.
    AddLabel(button, BottomBand(38, 12, 8), Term(term), 28, color::White).Wraps = false;
    return button;
}

Button_Computer_Category& AddTab(Widget tabs, const Page& page) {
    // 184 - 20 = 164 wide, which leaves 10 free on each side of the column. The button fills this
    // holder, so whoever resizes the holder through tab.RectTransform resizes the button as well.
    auto& holder = AddRect(tabs, "Tab", Sized(SidebarWidth - 20, 134));
    Object& button = Named(page.Name, AddSidebarButton(holder, Fill(), page.Term, page.Icon, palette::Teal)).Owner();
    auto& tab = button.Add<Button_Computer_Category>();
    tab.ComputerCategory = page.Category;
    tab.SelectedColor = palette::Teal;
    tab.DeselectedColor = Rgb(0x4A4E6E);
    tab.Button_Fond = button.Require<Image>();
    tab.RectTransform = holder;
    return tab;
}

CanvasGroup& AddPage(Widget window, const Page& page) {
    auto& group = AddGroup(window, std::string(page.Name) + "Page", Fill(SidebarWidth, HeaderHeight, 0, 0));
    // The positive offset lifts the title out of the page into the header. The page starts 96
    // below the top of the window and the title 82 above that, so it begins 14 below the top.
    AddLabel(group, At(anchor::TopLeft, {22, HeaderHeight - 14}, {330, 64}), Term(page.Term), 46, color::White,
             anchor::Left);
    return group;
}

void AddWindow(const GameScene& scene, ComputerManager& manager) {
    Canvas& window = *manager.Canvas_Main;
    AddImage(window, Fill(), {}, palette::Cream);
    AddImage(window, TopBand(HeaderHeight - 6), {}, palette::Teal);
    // Anchored to both left corners, so it is as tall as the window. The offset of half the width,
    // 92, puts its left edge on the window's edge.
    auto& sidebar = AddImage(window, {anchor::BottomLeft, anchor::TopLeft, {SidebarWidth / 2, 0}, {SidebarWidth, 0}},
                             {}, palette::Ink);

    auto& tabs = AddColumn(sidebar, Fill(0, 14, 0, 0), 6, anchor::Top);
    manager.Button_Shop = AddTab(tabs, ShopPage);
    manager.Button_Delivery = AddTab(tabs, DeliveryPage);
    manager.Button_Upgrades = AddTab(tabs, UpgradesPage);
    manager.Button_Licences = AddTab(tabs, LicencesPage);
    // Hangs from the foot of the sidebar itself and not in the column, so the number of tabs does
    // not move it.
    auto& close = AddSidebarButton(sidebar, BottomBand(108, 14, 18), "Button_CLOSE", "ui/icon_close", palette::Tomato);
    Named("Close", close).OnClick.Add(manager, &ComputerManager::OnClickButton_Close);

    manager.CanvasGroup_ShopMenu = AddPage(window, ShopPage);
    manager.CanvasGroup_DeliveryMenu = AddPage(window, DeliveryPage);
    manager.CanvasGroup_UpgradesMenu = AddPage(window, UpgradesPage);
    manager.CanvasGroup_LicencesMenu = AddPage(window, LicencesPage);
    AddShopPage(scene, *manager.CanvasGroup_ShopMenu);
    AddDeliveriesPage(scene, *manager.CanvasGroup_DeliveryMenu);
    AddUpgradesPage(scene, *manager.CanvasGroup_UpgradesMenu);
    AddLicencesPage(*manager.CanvasGroup_LicencesMenu);
}

}  // namespace

// Returns the object and not a widget, so that a manager can keep it and show it or hide it as its
// list empties and fills.
Object& AddEmptyNote(Widget parent, const Place& place, std::string_view icon, Words words) {
    auto& note = AddRect(parent, "EmptyNote", place);
    AddIcon(note, At(anchor::Center, {0, 44}, {120, 120}), icon, WithAlpha(palette::Ink, 0.2f));
    AddLabel(note, {anchor::Left, anchor::Right, {0, -60}, {-32, 76}}, std::move(words), 30,
             WithAlpha(palette::Ink, 0.7f));
    return note.Owner();
}

void AddComputer(const GameScene& scene) {
    Object& desk = scene.Restaurant.Find("Station_computer");
    auto& manager = scene.Manager<ComputerManager>();
    manager.Owner().Add<AudioSource>();
    manager.Audio_Click_Select = LoadClip("management/computer_click");
    manager.Computer = AddTarget<Computer>(desk.Find("Computer"));
    manager.ScreenComputerLogo = desk.Find("ScreenComputerLogo");
    manager.VirtualCamera_Screen = AddView(desk.Find("VirtualCamera_Screen"));
    manager.Canvas_Main = AddWorldCanvas(desk.Find("Screen"), 1280);
    // Comes last because it draws into Canvas_Main, which has to be set by then.
    AddWindow(scene, manager);
}

}  // namespace scenes
