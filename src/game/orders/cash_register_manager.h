#pragma once

#include "game/core/ui_effects.h"
#include "game/orders/food_menu.h"

namespace engine {
class Animator;
class AudioSource;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class VirtualCamera;
struct AudioClip;
}  // namespace engine

namespace game {

class Button_FoodCategory;
class CashRegister;
class ChangeDrawer;
class Customer;

/// The register's steps: the player enters the customer's order, takes the payment, and gives change or types the
/// total into the card terminal. The player may leave at any step, and comes back to the same one.
/// Its object also holds its AudioSource.
class CashRegisterManager final : public Component {
public:
    enum class CashRegisterState { isInMainMenu, isInTakePaymentMenu, isInChangeDrawerMenu, isInWaitingForFood };

    static constexpr std::size_t MostMenusInAnOrder = 5;
    static inline Ref<CashRegisterManager> instance;

    Ref<game::CashRegister> CashRegister;
    Ref<VirtualCamera> VirtualCamera_Screen, VirtualCamera_Drawer, VirtualCamera_TakePayment;
    std::vector<Ref<Object>> List_ObjectsToDisable;

    Ref<Canvas> Canvas_Main;
    Ref<CanvasGroup> Canvas_CashRegister;
    /// What lies over the view while the register is in use: the way out.
    Ref<Canvas> Canvas_Overlay;
    Ref<CanvasGroup> CanvasGroup_CustomerWantsToOrder, CanvasGroup_MainMenu, CanvasGroup_CustomerBubble;
    Ref<CanvasGroup> CanvasGroup_PopupError_OrderMismatch, CanvasGroup_PaymentMenu, CanvasGroup_DrawerMenu;
    Ref<CanvasGroup> CanvasGroup_CardPaymentMenu, CanvasGroup_WaitingForFoodMenu;
    Ref<CanvasGroup> CanvasGroup_Category_Burgers, CanvasGroup_Category_Drinks;
    Ref<CanvasGroup> CanvasGroup_Category_Fries, CanvasGroup_Category_IceCream;
    Ref<Button_FoodCategory> ButtonFoodCategory_Burgers, ButtonFoodCategory_Drinks;
    Ref<Button_FoodCategory> ButtonFoodCategory_Fries, ButtonFoodCategory_IceCream;
    Ref<Object> CustomerOrderWindow;
    Ref<Image> CustomerBubble_Portrait;
    Ref<Object> Parent_List_OrderUI, Parent_List_OrderCustomerBubble;
    Ref<Label> Total_OrderAmount_Text, PaymentDrawerMenu_Total_Text;

    Ref<Object> RepereLookAtForCustomer;
    Ref<Canvas> Canvas_TakePayment;
    Ref<RectTransform> Button_TakePaymentCustomerHand_RectTransform;

    Ref<Animator> CashRegister_Animator;
    Ref<Object> CashRegisterDrawer_Content, CanvasDrawer3D_Buttons;
    std::vector<Ref<ChangeDrawer>> List_ChangeDrawer;
    std::vector<Ref<Object>> List_TargetEnd_ChangeAnimation_DollarBills, List_TargetEnd_ChangeAnimation_Coins;
    Ref<Label> ReceivedMoney_Text, ChangeToGive_Text, CurrentChangeGiven_Text;

    Ref<Canvas> Canvas_CardTerminal;
    Ref<Animator> CardTerminal_Animator;
    Ref<Object> CardPaymentMenu_PopupWaiting, CardPaymentMenu_PopupPaymentReceived;
    Ref<Label> CurrentTotalCardPaymentOnScreen_Text, CurrentTotalOnCardTerminal_Text;

    const AudioClip *Audio_Click_Select{}, *Audio_Click_Select2{}, *Audio_Confirm{}, *Audio_Error{};
    const AudioClip *Audio_CashRegister_Open{}, *Audio_CashRegister_Close{};
    const AudioClip *Audio_Change_DollarBill{}, *Audio_Change_Coin{}, *Audio_Change_Reset{};

    /// Raised once, when the register has started. The screen stays dark unless a listener switches it on.
    Event<> OnReady;
    Event<> Action_OnInitializeNewCustomerAndOrder, Action_OnOrderCompleted;
    /// For the tutorial, on the first day only.
    Event<> Action_UseCashRegister, Action_OnGoToMainMenu, Action_ClickOnButton_ItemOrCategory;
    Event<> Action_ClickOnButton_ConfirmOrder, Action_OnPaymentReceived, Action_OnStopCashRegister;

    CashRegisterState CurrentCashRegisterState{};
    bool isUsingCashRegister = false;
    bool NewCustomerOrderIsPending = false;
    Ref<Customer> CurrentCustomer;
    CustomerOrder CurrentCustomerOrder, CurrentOrderInputByPlayer;
    float CurrentTotalAmount = 0;
    std::vector<Ref<Object>> List_CurrentOrderUI, List_CurrentOrderCustomerBubble;

    bool CurrentCustomerIsPayingByCard = false;
    Ref<Object> CurrentCustomer_HandTransform;
    float CurrentReceivedMoney = 0, CurrentChangeToGive = 0, CurrentChangeGiven = 0;
    std::vector<Ref<Object>> List_AllCurrentChangesGiven;
    std::string CurrentAmountString_OnCardTerminal = "0.00";
    float CurrentTotalOnCardTerminal = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void UseCashRegister();
    /// In use, and not being left.
    bool IsAttended() const { return isUsingCashRegister && !leaving; }
    void SetCashRegisterIsEnabled(bool isEnabled);
    void SetCanvasMainIsEnabled(bool isEnabled);
    void InitializeNewCustomerAndOrder(Customer& customer, const FoodMenus& menus);
    bool GetIsNewCustomerOrderOrderPending() const { return NewCustomerOrderIsPending; }
    void CompleteCurrentOrder();

    void OnClickButton_NewOrder();
    void OnClickButton_Category(FoodCategory category);
    void OnClickButton_Food(const FoodMenu& menu);
    void OnClickButton_ClearOrder();
    void OnClickButton_ConfirmOrder();
    void OnClickButton_Exit();

    void GoToMenuPayment();
    void SetCurrentCustomerPaymentInfos(bool isPlayingByCard, Object& CustomerHand);
    void TakePayment(bool isByCard);
    void OnClickButton_TakePayment() { TakePayment(CurrentCustomerIsPayingByCard); }
    /// The whole dollars that a customer hands over for that total.
    static float SimulateCustomerPayment(float total);

    /// "Change 0.25"
    static std::string ChangePoolTag(float value);
    void GiveChange(float ChangeGivenValue, const ChangeDrawer& CurrentChangeDrawer);
    void OnClickButton_ResetChange();
    void OnClickButton_ConfirmChangeGiven();

    /// From taking a card until its payment is through.
    bool IsPayingOnCardTerminal() const { return isPayingOnCardTerminal; }
    void OnClickButton_CardTerminal_Number(std::string_view symbol);
    void OnClickButton_CardTerminal_Decimal();
    void OnClickButton_CardTerminal_Reset();
    void OnClickButton_CardTerminal_Confirm();

    void Debug_Payment(float price);
    void Debug_EndTransaction() { EndTransaction_PaymentByBills(); }

private:
    /// Where the next piece of one kind of change lands.
    struct Pile {
        int Target = 0;
        int Height = 0;
    };

    bool IsAt(CashRegisterState step) const { return CurrentCashRegisterState == step; }
    /// The tutorial allows only the presses that it points at.
    static bool IsRestricted();
    /// The developer's switch has the register work itself.
    static bool IsSkipped();
    static void RaiseOnFirstDay(const Event<>& event);
    void Play(const AudioClip* clip, float volume = 1);
    static void ShowOrderHUD();
    void ReleaseCameras();
    void InitializeCashRegister();
    Routine StopUsingCashRegister();
    void Event_OnUpdateOptions_Language();

    void GoToMainMenu();
    void SetCurrentFoodCategory(FoodCategory category);
    void AddFoodMenu_ToCurrentOrderInputByPlayer(const FoodMenu& menu);
    void SetTotal(float total);
    void ClearOrderList();
    void ClearCustomerOrderBubbleList();
    void ClearAllOrdersExceptCustomerBubble();
    bool CheckIfOrderSelectedIsCorrect() const;
    void OnCorrectOrder();
    Routine ShowOrderMismatch();

    void InitializeTakePaymentScene();
    void PlaceTakePaymentButton();
    void CollectPayment(bool isByCard);
    void CompletePayment();
    void GoToMenuWaitingForFood();

    void GoToMenuChange();
    void InitializeChangeDrawerScene();
    void SetIsUsingRegisterDrawer(bool isOpen);
    void SetAllChangeDrawersInteractionsAreEnabled(bool areEnabled);
    Object& GetTarget_GiveChange_EndAnimation(bool isBill);
    /// How a piece of change lies once it has landed on the dish.
    Quat LandedRotation(const Object& piece, bool isBill) const;
    void UpdateChangeAmount();
    bool IsChangeExact() const;
    void ResetChange();
    void EndTransaction_PaymentByBills();

    void GoToMenuCardPayment();
    void SetCardTerminalIsRaised(bool isRaised);
    bool AcceptsAnotherKey();
    void TypeOnCardTerminal(std::string_view symbol);
    void RefuseOnCardTerminal();
    void ResetCardTerminal();
    void UpdateTotalAmountOnCardTerminal();
    bool CheckIfCorrectAmountInputtedByPlayer() const;
    void FlashTextInRed();
    Routine EndTransaction_PaymentByCard();

    Ref<engine::AudioSource> AudioSource;
    RoutineHandle leaving, mismatchPopup;
    Pile bills, coins;
    Color OriginalColor_CurrentGivenChangeText{};
    RedFlash Tween_FlashColorRed;
    bool isPayingOnCardTerminal = false;
    bool canUseCardTerminal = true;
    bool hasDecimal = false;
};

}  // namespace game
