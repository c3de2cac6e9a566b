/*
 * Moves the player between the restaurant and the computer's screen, and switches the pages shown
 * there. Using the computer starts a routine on the manager that takes away the player's freedom,
 * hides the orders list and shows the screen; closing undoes this in turn. The flag
 * isUsingComputerLaptop spans the whole visit, so a second start does nothing. A tab passes its
 * category to the manager, which updates all pages and tabs together.
 */
#include "game/management/computer.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/management/delivery.h"
#include "game/management/shop.h"
#include "game/orders/orders_manager.h"

namespace game {

// The routine runs on the manager and not on this component, which the routine itself disables.
void Computer::OnInteract() { ComputerManager::instance->Start(ComputerManager::instance->StartUseComputer()); }

void Button_Computer_Category::OnClickButton() {
    Button_Base::OnClickButton();
    ComputerManager::instance->OnClickButton_ComputerCategory(ComputerCategory);
}

void Button_Computer_Category::SetIsSelected(bool isSelected) {
    Button_Fond->Color = isSelected ? SelectedColor : DeselectedColor;
    RectTransform->Owner().SetLocalScale(isSelected ? 1.0f : 0.9f);
}

void ComputerManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Require<engine::AudioSource>();
    SetCanvasMainIsEnabled(false);
}

void ComputerManager::OnStart() {
    SetCurrentCategory(Computer_Category::Shop);
    SetScreenIsInUse(false);
}

Routine ComputerManager::StartUseComputer() {
    // The flag is lowered a frame after closing, so this also refuses a start that comes in
    // between.
    if (isUsingComputerLaptop) co_return;
    AudioManager::instance->Click_Select2->Play();
    isUsingComputerLaptop = true;
    Computer->SetIsEnabled(false);
    SetPlayerIsAtScreen(true);
    SetScreenIsInUse(true);
    GameManager::instance->StartInterstitialIfWanted();
}

void ComputerManager::OnClickButton_Close() {
    AudioManager::instance->Click_Select2->Play();
    Start(StopUsingComputer());
}

Routine ComputerManager::StopUsingComputer() {
    SetPlayerIsAtScreen(false);
    // Arrived deliveries stay listed during the visit and leave on closing. If none is left after
    // that, the page turns to the shop, which the next visit then opens with.
    DeliveryManager::instance->Clear_ListDeliveryEntries_ThatHasArrived();
    SetScreenIsInUse(false);
    // The click that closed the screen must not open it again.
    co_await NextFrame{};
    Computer->SetIsEnabled(true);
    isUsingComputerLaptop = false;
}

void ComputerManager::SetPlayerIsAtScreen(bool isAtScreen) {
    GameManager::instance->SetPlayerIsFree(!isAtScreen);
    OrdersManager::instance->SetOrdersListHUDisShowing(!isAtScreen);
    // Runs on entering as well as on leaving.
    ShopManager::instance->ResetScrollView_Shop();
}

void ComputerManager::SetScreenIsInUse(bool isInUse) {
    SetCanvasMainIsEnabled(isInUse);
    ScreenComputerLogo->SetActive(!isInUse);
    VirtualCamera_Screen->Priority = isInUse ? 100 : 0;
}

void ComputerManager::OnClickButton_ComputerCategory(Computer_Category ComputerCategory) {
    AudioSource->PlayOneShot(Audio_Click_Select);
    SetCurrentCategory(ComputerCategory);
}

// Page and tab are set from the same comparison, so they cannot disagree. A category without a
// page, such as None, matches nothing and hides all four.
void ComputerManager::SetCurrentCategory(Computer_Category ComputerCategory) {
    const auto turn = [&](Computer_Category category, CanvasGroup& page, Button_Computer_Category& tab) {
        SetCanvasGroup_Category_IsEnabled(page, category == ComputerCategory);
        tab.SetIsSelected(category == ComputerCategory);
    };
    turn(Computer_Category::Shop, *CanvasGroup_ShopMenu, *Button_Shop);
    turn(Computer_Category::Licences, *CanvasGroup_LicencesMenu, *Button_Licences);
    turn(Computer_Category::Delivery, *CanvasGroup_DeliveryMenu, *Button_Delivery);
    turn(Computer_Category::Upgrades, *CanvasGroup_UpgradesMenu, *Button_Upgrades);
}

void ComputerManager::SetCanvasGroup_Category_IsEnabled(CanvasGroup& CanvasGroupTarget, bool isEnabled) {
    CanvasGroupTarget.SetShown(isEnabled);
}

void ComputerManager::SetCanvasMainIsEnabled(bool isEnabled) { Canvas_Main->SetEnabled(isEnabled); }

}  // namespace game
