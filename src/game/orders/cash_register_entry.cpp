/*
 * Takes the customer's order in and lets the player enter it on the touch screen. The order wanted
 * and the order entered are kept as two lists, each with its own rows on screen, and confirming
 * compares their menu types. A match leads on to payment, a mismatch shows a popup and leaves the
 * entry as it was. The presses check the register's state or the tutorial's limits first.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/debug_manager.h"
#include "game/core/money.h"
#include "game/core/player_data_manager.h"
#include "game/customers/customer.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/order_entry.h"
#include "game/orders/orders_manager.h"
#include "game/orders/register_parts.h"

namespace game {
namespace {

constexpr int ExpForACorrectEntry = 20;

// Returns the row's object, which the caller has to keep in its list: that list is how the row
// finds its way back to the pool.
Object& AddMenuRow(std::string_view pool, Object& parent, const FoodMenu& menu) {
    OrderEntry& row = OrderEntry::Spawn(pool, parent);
    row.Initialize_With_FoodMenuSO(menu);
    return row.Owner();
}

}  // namespace

void CashRegisterManager::InitializeNewCustomerAndOrder(Customer& customer, const FoodMenus& menus) {
    Action_OnInitializeNewCustomerAndOrder();
    CurrentCustomer = customer;
    CustomerBubble_Portrait->Sprite = customer.CustomerPortrait;
    UpdateChangeAmount();
    CurrentCustomerOrder.List_FoodItems = menus;
    for (const FoodMenu* menu : menus) {
        List_CurrentOrderCustomerBubble.push_back(
            AddMenuRow(OrderEntry::CustomerBubblePool, *Parent_List_OrderCustomerBubble, *menu));
        // Set inside the loop, so an order without menus neither counts as pending nor opens the
        // window.
        NewCustomerOrderIsPending = true;
        CustomerOrderWindow->SetActive(true);
    }
    CanvasGroup_CustomerWantsToOrder->SetShown(true);
    CanvasGroup_MainMenu->SetShown(false);
    // Comes after SetShown, so the page ends at this alpha whatever hiding has set.
    CanvasGroup_MainMenu->Alpha = 0.05f;
}

void CashRegisterManager::GoToMainMenu() {
    for (CanvasGroup* page : {CanvasGroup_CustomerWantsToOrder, CanvasGroup_PaymentMenu, CanvasGroup_DrawerMenu,
                              CanvasGroup_CardPaymentMenu, CanvasGroup_WaitingForFoodMenu}) {
        page->SetShown(false);
    }
    CanvasGroup_MainMenu->SetShown(true);
    CanvasGroup_CustomerBubble->Alpha = 1;
    CanvasGroup_CustomerBubble->BlocksRaycasts = false;
    SetCurrentFoodCategory(FoodCategory::Main_Burgers);
    // Set before the confirmation below, which is ignored in any other state.
    CurrentCashRegisterState = CashRegisterState::isInMainMenu;
    RaiseOnFirstDay(Action_OnGoToMainMenu);
    // While no customer has ordered this ends at the empty check in OnClickButton_ConfirmOrder, so
    // a register that is being initialized stays in the main menu.
    if (IsSkipped()) OnClickButton_ConfirmOrder();
}

void CashRegisterManager::SetCurrentFoodCategory(FoodCategory category) {
    const auto select = [=](Button_FoodCategory& tab, CanvasGroup& panel) {
        // Tab and panel both follow the tab's own category, so selecting one deselects the other
        // three.
        tab.SetIsSelected(tab.FoodCategory == category);
        panel.SetShown(tab.FoodCategory == category);
    };
    select(*ButtonFoodCategory_Burgers, *CanvasGroup_Category_Burgers);
    select(*ButtonFoodCategory_Drinks, *CanvasGroup_Category_Drinks);
    select(*ButtonFoodCategory_Fries, *CanvasGroup_Category_Fries);
    select(*ButtonFoodCategory_IceCream, *CanvasGroup_Category_IceCream);
}

void CashRegisterManager::OnClickButton_NewOrder() {
    if (!IsAt(CashRegisterState::isInMainMenu)) return;
    Play(Audio_Click_Select);
    // The customer's bubble stays, as it shows what has to be entered.
    ClearAllOrdersExceptCustomerBubble();
    GoToMainMenu();
}

void CashRegisterManager::OnClickButton_Category(FoodCategory category) {
    if (IsRestricted()) return;
    Play(Audio_Click_Select);
    SetCurrentFoodCategory(category);
}

void CashRegisterManager::OnClickButton_Food(const FoodMenu& menu) {
    if (!IsAt(CashRegisterState::isInMainMenu)) return;
    const bool hasOneEntry = CurrentOrderInputByPlayer.List_FoodItems.size() == 1;
    // Under the tutorial's limits one basic burger can be entered and nothing more.
    if (IsRestricted() && (menu.FoodMenuType != FoodMenuType::BasicBurger || hasOneEntry)) return;
    Play(Audio_Click_Select);
    AddFoodMenu_ToCurrentOrderInputByPlayer(menu);
    RaiseOnFirstDay(Action_ClickOnButton_ItemOrCategory);
}

void CashRegisterManager::AddFoodMenu_ToCurrentOrderInputByPlayer(const FoodMenu& menu) {
    FoodMenus& entered = CurrentOrderInputByPlayer.List_FoodItems;
    // A sixth menu is ignored. The check comes before the three changes below, so list, rows and
    // total stay in step.
    if (entered.size() >= MostMenusInAnOrder) return;
    entered.push_back(&menu);
    List_CurrentOrderUI.push_back(AddMenuRow(OrderEntry::TouchScreenPool, *Parent_List_OrderUI, menu));
    SetTotal(CurrentTotalAmount + menu.Price);
}

void CashRegisterManager::SetTotal(float total) {
    // Rounded through cents at each change, so that repeated additions do not drift: 4.99 and 3.50
    // make 849 cents, stored as 8.49.
    CurrentTotalAmount = float(Cents(total)) / 100;
    Total_OrderAmount_Text->Text = PaymentDrawerMenu_Total_Text->Text = "$" + MoneyText(CurrentTotalAmount);
}

void CashRegisterManager::OnClickButton_ClearOrder() {
    if (IsRestricted() || !IsAt(CashRegisterState::isInMainMenu)) return;
    Play(Audio_Click_Select);
    ClearAllOrdersExceptCustomerBubble();
}

void CashRegisterManager::ClearOrderList() {
    // The pool must be the one that AddFoodMenu_ToCurrentOrderInputByPlayer spawned the rows from.
    ReturnRows(OrderEntry::TouchScreenPool, List_CurrentOrderUI);
    CurrentOrderInputByPlayer.List_FoodItems.clear();
    SetTotal(0);
}

void CashRegisterManager::ClearCustomerOrderBubbleList() {
    ReturnRows(OrderEntry::CustomerBubblePool, List_CurrentOrderCustomerBubble);
    NewCustomerOrderIsPending = false;
    CustomerOrderWindow->SetActive(false);
}

void CashRegisterManager::ClearAllOrdersExceptCustomerBubble() {
    ClearOrderList();
    OrdersManager::instance->ClearOrdersList_And_HUD();
}

void CashRegisterManager::OnClickButton_ConfirmOrder() {
    if (!IsAt(CashRegisterState::isInMainMenu)) return;
    if (IsSkipped() || DebugManager::IsOn(&DebugManager::AutoConfirmCorrectOrder)) {
        // Enters the customer's menus through the same method as a press, so rows and total are
        // filled in as well. A type with no available menu is passed over, and the comparison
        // below then decides.
        for (const FoodMenuType type : TypesOf(CurrentCustomerOrder.List_FoodItems)) {
            const FoodMenu* menu = FindMenu(type, OrdersManager::instance->List_AllAvailable_Menus);
            if (menu) AddFoodMenu_ToCurrentOrderInputByPlayer(*menu);
        }
    }
    if (IsRestricted() && CurrentOrderInputByPlayer.List_FoodItems.size() != 1) return;
    // Without a customer's order there is nothing to compare, and two empty lists must not pass
    // for a correct entry.
    if (CurrentCustomerOrder.List_FoodItems.empty()) return;

    if (CheckIfOrderSelectedIsCorrect()) {
        OnCorrectOrder();
    } else {
        // Ends the earlier popup's wait. Otherwise a second mistake 1.5 seconds after the first
        // would have its popup hidden after half a second.
        mismatchPopup.Stop();
        mismatchPopup = Start(ShowOrderMismatch());
    }
    // Raised after a wrong entry too, and after a right one has already moved on to payment.
    RaiseOnFirstDay(Action_ClickOnButton_ConfirmOrder);
}

bool CashRegisterManager::CheckIfOrderSelectedIsCorrect() const {
    // Compares menu types, not the FoodMenu objects, so two objects of one type count as the same.
    return OrdersManager::AreListsEqual(TypesOf(CurrentCustomerOrder.List_FoodItems),
                                        TypesOf(CurrentOrderInputByPlayer.List_FoodItems));
}

void CashRegisterManager::OnCorrectOrder() {
    Play(Audio_Click_Select2);
    PlayerDataManager::instance->AddExp(ExpForACorrectEntry);
    GoToMenuPayment();
}

Routine CashRegisterManager::ShowOrderMismatch() {
    Play(Audio_Error);
    CanvasGroup_PopupError_OrderMismatch->SetShown(true);
    co_await Seconds{2};
    CanvasGroup_PopupError_OrderMismatch->SetShown(false);
}

}  // namespace game
