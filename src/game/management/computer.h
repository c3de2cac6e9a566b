#pragma once

#include "game/core/buttons.h"
#include "game/player/interactive_item.h"

namespace engine {
class AudioSource;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class VirtualCamera;
struct AudioClip;
}  // namespace engine

namespace game {

/// The computer's pages. None and Customization have no page.
enum class Computer_Category { None = 0, Shop = 10, Licences = 20, Upgrades = 30, Customization = 40, Delivery = 50 };

/// The machine on the desk.
class Computer : public Base_InteractiveItem {
public:
    void OnInteract() override;
};

/// A tab of the computer's window.
class Button_Computer_Category : public Button_Base {
public:
    Computer_Category ComputerCategory = Computer_Category::None;
    Color SelectedColor = color::White;
    Color DeselectedColor = color::Grey;
    Ref<Image> Button_Fond;
    /// Holds the button, whose own scale belongs to its click.
    Ref<engine::RectTransform> RectTransform;

    void OnClickButton() override;
    void SetIsSelected(bool isSelected);
};

/// Takes the player to the computer's screen and back, and turns its pages.
class ComputerManager : public Component {
public:
    static inline Ref<ComputerManager> instance;

    Ref<game::Computer> Computer;
    Ref<Object> ScreenComputerLogo;
    Ref<VirtualCamera> VirtualCamera_Screen;
    Ref<Canvas> Canvas_Main;
    Ref<CanvasGroup> CanvasGroup_ShopMenu, CanvasGroup_LicencesMenu, CanvasGroup_DeliveryMenu, CanvasGroup_UpgradesMenu;
    Ref<Button_Computer_Category> Button_Shop, Button_Licences, Button_Delivery, Button_Upgrades;
    const AudioClip* Audio_Click_Select = nullptr;

    bool isUsingComputerLaptop = false;

    void OnCreate() override;
    void OnStart() override;

    Routine StartUseComputer();
    Routine StopUsingComputer();
    void OnClickButton_Close();
    void OnClickButton_ComputerCategory(Computer_Category ComputerCategory);
    void SetCurrentCategory(Computer_Category ComputerCategory);
    void SetCanvasGroup_Category_IsEnabled(CanvasGroup& CanvasGroupTarget, bool isEnabled);
    void SetCanvasMainIsEnabled(bool isEnabled);

private:
    void SetScreenIsInUse(bool isInUse);
    void SetPlayerIsAtScreen(bool isAtScreen);

    Ref<engine::AudioSource> AudioSource;
};

}  // namespace game
