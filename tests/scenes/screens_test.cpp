/*
 * Goes through the game's screens on a small phone, in one language after another, and checks on
 * each that the texts fit and the buttons are tall enough to press. Clicks change the screen and
 * Inspect measures it. The single long test depends on its order, since a button must be within
 * reach on the screen that the steps before it opened.
 */
#include <set>

#include "autoplay/world.h"
#include "game/arcade/arcade_manager.h"
#include "game/core/game_manager.h"
#include "game/frontend/options_manager.h"
#include "game/management/computer.h"
#include "game/orders/counter_test.h"

namespace game {
namespace {

/// A small phone that speaks the language of the parameter.
class Screens : public CounterTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        host.Device.IsMobile = true;
        host.Device.Language = GetParam();
        host.Size = {844, 390};
    }

    /// Lets the screen settle, then measures every button within reach and every label, hidden ones too.
    void Inspect(const std::string& screen) {
        SCOPED_TRACE(screen);
        Advance(0.8f);
        ASSERT_EQ(localization::Language(), GetParam());
        for (const Label* label : scene::FindAll<Label>()) {
            // The set is consulted only for a cramped label, so a text that appears on several
            // screens is reported once, where it is first met.
            if (!label->IsCramped() || !reported.insert(label->ShownText()).second) continue;
            ADD_FAILURE() << "Cramped: " << label->ShownText() << " in " << label->Owner().Path();
        }
        const auto buttons = autoplay::ReachableButtons();
        // Without this a screen with no button in reach would pass, as the loop below would check
        // nothing.
        EXPECT_FALSE(buttons.empty());
        for (const Button* button : buttons) {
            const float height = button->Owner().Require<RectTransform>().ScreenRect().Size().y;
            // A tenth of the height is 39 pixels on this screen, and the 0.01 absorbs rounding.
            EXPECT_GE(height + 0.01f, host.Size.y / 10) << button->Owner().Path();
        }
    }

    void Visit(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            Click(button);
            Inspect(button);
        }
    }

private:
    std::set<std::string> reported;
};

TEST_P(Screens, CanBeReadAndPressedOnAPhone) {
    SaveDay(1);
    Launch("Menu");
    Visit({"Button_OPTIONS", "Options_CREDITS", "Button_BACK", "Button_OK", "Button_PLAY", "Button_NEW_GAME"});
    // Declining the new game keeps the day saved above, which the next click continues.
    Click("Button_NO");
    Click("Button_CONTINUE_DAY");
    ASSERT_TRUE(AdvanceUntil([] { return CanClick("LetsStart"); }));
    Inspect("welcome");
    Click("LetsStart");
    AwaitCustomer();
    UseRegister();
    Inspect("register");
    Visit({"NewOrder", "BasicBurger"});

    using enum FoodMenuType;
    // The same four items are paid for both ways, as card and change are inspected as separate
    // screens.
    for (const bool isByCard : {true, false}) {
        Receive({Hamburger, Fries, SparklingWater, IceCream_Strawberry});
        TakePayment(isByCard);
        Inspect(isByCard ? "card" : "change");
    }
    Till().Debug_EndTransaction();
    Inspect("paid");
    Click("Exit");
    Advance(1);
    Visit({"icon_pause", "PauseMenu_CONTINUE"});

    GameManager::instance->SetCanGoHome();
    body.Use(*ComputerManager::instance->Computer);
    Advance(1);
    EXPECT_EQ(GameManager::instance->CanvasGroup_InGameUI_Notices->Alpha, 0) << "It would cover the tabs";
    Visit({"Upgrades", "Licences", "Shop", "FrozenFries", "Packaging_Burger_Box", "Buy", "Close"});
    GameManager::instance->OnEnterTrigger_GoHome();
    Inspect("go home");
    Click("Button_YES");
    Advance(1);
    Inspect("report");

    Open();
    body.Use(autoplay::The<ArcadeMachine>());
    Inspect("cabinet");
}

// The language doubles as the last part of the test's name, so it has to be a plain word.
INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Values("English", "Portuguese", "Indonesian", "French", "German", "ChineseSimplified",
                                         "Japanese", "Korean", "Hindi"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace game
