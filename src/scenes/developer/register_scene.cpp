/*
 * Sets up a test of the cash register in the idle restaurant, with a robot component, one customer
 * and a column of buttons at the side of the screen. BuildRegisterTest makes the robot first,
 * because the customer is given the robot's menu and the robot is handed parts of the test screen.
 * The order is set and the spawning started only when the game manager's OnInitialize fires.
 */
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "game/core/game_manager.h"
#include "game/customers/customers_manager.h"
#include "game/devtools/test_scene.h"
#include "game/frontend/four_three_aspect.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/orders/register_parts.h"
#include "scenes/developer/developer.h"
#include "scenes/player.h"

namespace scenes {
namespace {

/// One customer, who appears at the counter and wants that menu.
void AddOnlyCustomer(const GameScene& scene, const FoodMenu* menu) {
    auto& customers = scene.Manager<CustomersManager>();
    // This one position replaces the whole list. It is the front of the waiting line, which
    // therefore must not be empty.
    customers.List_CustomerSpawnPositions = {customers.List_WaitingLinePositions.front()->Owner()};
    scene.Manager<GameManager>().OnInitialize.Add(customers, [&customers, menu] {
        // The order has to be in place before spawning starts. The handler runs after this
        // function has returned, so menu, a parameter, is captured by value.
        OrdersManager::instance->CurrentList_CustomerOrderForTheDay = {{{menu}}};
        customers.StartCustomerSpawningForTheDay();
    });
}

TestRobo& AddRobot(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_register");
    const auto drawerButton = [&](float value) -> Button_Drawer& {
        // The drawer's nodes are named by the pool tags of their change, so the register's own
        // function turns 50 or 0.1 into the name to look for.
        return station.Find(CashRegisterManager::ChangePoolTag(value)).Require<Button_Drawer>();
    };
    auto& robot = scene.Manager<TestRobo>();
    robot.Player = scene.Manager<Player>().Body;
    robot.PositionFrontOfCashRegister = station.AddChild("PositionFrontOfCashRegister");
    robot.PositionFrontOfCashRegister->SetLocalPose({0, -station.Position().y, 0.9f}, Euler(0, 180, 0));
    robot.FoodMenuSO = FindMenu(FoodMenuType::BasicBurger);
    robot.Button_DrawerDollarBill50 = drawerButton(50);
    robot.Button_DrawerDollarBill20 = drawerButton(20);
    robot.Button_DrawerDollarBill10 = drawerButton(10);
    robot.Button_Drawer_10cent = drawerButton(0.1f);
    robot.Button_Drawer_5cent = drawerButton(0.05f);
    robot.Button_Drawer_1cent = drawerButton(0.01f);
    return robot;
}

/// In the bar that the 4:3 picture leaves at the left of a wide screen.
void AddTestButtons(const GameScene& scene, TestRobo& robot) {
    Canvas& screen = AddScreen("Register test", sort_order::Popups);
    robot.TestCanvasImageFond = AddImage(screen, Fill(), "", color::Clear);
    robot.TestCanvasImageFond->RaycastTarget = true;
    // On a 16:9 screen each bar is two ninths of the height wide, 160 at a height of 720, and the
    // column needs 4 + 152 = 156.
    Layout& column = AddColumn(screen, At(anchor::Left, {4, 0}, {152, 480}), 8, anchor::Top);
    robot.QualityText = AddHudLabel(column, Sized(152, 40), "", 24);
    const auto add = [&](const char* words) -> Event<>& {
        Button& button = AddButton(column, Sized(152, 84), words);
        button.Owner().Find("Label").Require<Label>().FontSize = 24;
        return button.OnClick;
    };

    add("Load game").Add(scene.Manager<TestSceneManager>(), &TestSceneManager::OnClickButton_LoadGame);
    // On request, because the robot has the ads removed.
    add("Test banner").Add(robot, [] {
        Ads().SetRemoveAds(false);
        Instantiate([](Object& object) { object.Add<TestAdsBannerAppFocus>(); }, "Banner test");
    });
    // The button is added before the label so that it stands above it in the column. Its handler
    // has to wait, because it writes to the label.
    Event<>& simulate = add("Test payments");
    Label& result = AddHudLabel(column, Sized(152, 140), "", 23);
    auto& money = scene.Manager<MoneyTest>();
    simulate.Add(money, [&] { result.Text = money.Test(); });
}

}  // namespace

void BuildRegisterTest() {
    const GameScene scene = BuildIdleRestaurant();
    scene.Manager<Player>().Outliner->Owner().Add<FourThreeAspect>();
    TestRobo& robot = AddRobot(scene);
    AddOnlyCustomer(scene, robot.FoodMenuSO);
    AddTestButtons(scene, robot);
}

}  // namespace scenes
