/*
 * Takes whole days through their end, quitting, restarting and reloading, and checks what survives
 * in the running game and in the save file. A typical test opens a day, changes money, stock or
 * experience through the player data, leaves in some way and launches again. Launching builds the
 * game anew from the file, so what is checked afterwards has been saved and read back. AwaitTrade
 * has to follow a launch or change of day before the day's values are used.
 */
#include "support/day_test.h"

#include <fstream>

#include "engine/audio/audio.h"
#include "game/frontend/pause_manager.h"
#include "game/kitchen/container_item.h"
#include "game/management/cleaning_manager.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

using Days = DayTest;

// Reads the instance on each call instead of keeping a reference, so it can be used on both sides
// of a relaunch. The list must not be empty.
ContainerItem& FirstBin() { return *PlayerDataManager::instance->List_AllContainerItems.front(); }

TEST_F(Days, TheWayHomeIsShutUntilTheDayIsOverAndCanBeDeclined) {
    OpenDay(2);
    WalkIntoTheWayHome();
    EXPECT_EQ(GameManager::instance->WarningPrompt_Text->Text, "You can't go home yet!");
    EXPECT_FALSE(CanClick("Button_YES"));

    GameManager::instance->SetCanGoHome();
    WalkIntoTheWayHome();
    Click("Button_NO");
    EXPECT_EQ(input::Cursor(), CursorMode::Locked);
    // Declining closes only the question: the cursor goes back to play, and the notice that the
    // day is over stays up.
    EXPECT_TRUE(GameManager::instance->EndOfDay_PanelParent->IsActive());
}

TEST_F(Days, EndInOneCommitThatNoLateSaveSpoils) {
    OpenDay(2);
    Books().AddMoney(0.1f);
    Books().AddMoney(0.2f);
    // The three amounts cancel out. Such a balance must show no minus sign from rounding, and it
    // is red rather than counted as a gain.
    Books().RemoveMoney(0.3f);
    GoHome();
    EXPECT_EQ(GameManager::instance->DayReport_BalanceText->Text, "$ 0.00");
    EXPECT_EQ(GameManager::instance->DayReport_BalanceText->Color, color::Red);

    const int commits = Saves().CommitCount();
    ASSERT_TRUE(AdvanceUntil([] { return Day() == 3; }));
    // Comes when the day has already turned. The count below allows one commit for the turn and
    // this save together, so a second write of half-changed data would fail the test.
    Books().SaveAllData(false);
    EXPECT_EQ(Saves().CommitCount(), commits + 1);
    EXPECT_TRUE(FileText(SavePath()).starts_with("{\n\t\"CurrentMoney_StartOfDay\""));
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(OnDisk().Load("CurrentMoneyEarned_ForTheDay", -1.0f), 0);

    AwaitTrade();
    EXPECT_EQ(Books().CurrentDay_Text->Text, "Day 3");
}

// Four rounds on one save file, each leaving in another way, so losses or double counting would
// add up. After round 2 the money is 80 - 20 = 60: the purchases are kept and the payments are
// not, although the day's tally of earnings does hold 10.
TEST_F(Days, EveryWayOfLeavingKeepsTheDayButNotAnUnservedPayment) {
    const std::pair<bool, std::function<void()>> ways[] = {
        {false, [&] { Tap(Key::Escape); }},
        {false, [&] { host.Send({HostEvent::Kind::Quit}); }},
        {true, [&] { host.Send({HostEvent::Kind::Background}); }},
        {false, [&] { Pause(), Click("PauseMenu_QUIT"); }},
    };
    OpenDay(3);
    const auto orders = OrdersManager::instance->GetCurrentList_CustomerOrderForTheDay_Count();
    int round = 0;
    for (const auto& [isPhone, leave] : ways) {
        ++round;
        host.Device.IsMobile = isPhone;
        // With another seed, a list of orders drawn afresh instead of loaded could differ in
        // length from the first one.
        ++host.Device.Seed;
        // The first round goes on in the day that is already open. Later ones launch again so that
        // the game starts with this round's kind of device.
        if (round > 1) Launch(), AwaitTrade();
        // The payment is for an order not yet served, and the purchase after it must not make it count.
        Books().AddMoney(5);
        Books().RemoveMoney(10);
        FirstBin().SetItemAmount(round);
        leave();
        Frames();

        Launch();
        AwaitTrade();
        EXPECT_EQ(Books().CurrentMoney, 80 - 10 * round);
        EXPECT_EQ(Books().CurrentMoneyEarned_ForTheDay, 5 * round);
        EXPECT_EQ(FirstBin().GetCurrentItemAmount(), round);
        EXPECT_EQ(OrdersManager::instance->GetCurrentList_CustomerOrderForTheDay_Count(), orders);
    }
}

TEST_F(Days, NothingIsSavedBeforeTheOrdersAreListed) {
    SaveDay(4);
    const std::string before = FileText(SavePath());
    // Quits once straight after the launch and once some frames later, both before the orders
    // exist. A save at that point would replace a good day with a half-loaded one, so the file
    // must stay the same to the letter.
    for (const int frames : {0, 30}) {
        Launch();
        Frames(frames);
        Tap(Key::Escape);
        EXPECT_TRUE(running->HasQuit());
        EXPECT_EQ(FileText(SavePath()), before);
    }
}

TEST_F(Days, ARestartBringsBackTheMorningWithTheSameCustomers) {
    OpenDay(2);
    Books().RemoveMoney(10);
    FirstBin().SetItemAmount(7);
    GoHome();
    // From here on it is the morning of day 3, with 70 in the till and 7 in the bin. Those are the
    // values that the restart has to bring back.
    Advance(1);
    AwaitTrade();
    const int seed = CustomersManager::instance->CurrentSeed_ListCustomers;
    Books().RemoveMoney(25);
    Books().AddExp(100);
    FirstBin().SetItemAmount(1);

    Pause();
    Click("PauseMenu_RESTART_DAY");
    AwaitTrade();
    EXPECT_EQ(Day(), 3);
    EXPECT_EQ(Books().CurrentMoney, 70);
    EXPECT_EQ(Books().CurrentRestaurantExp, 0);
    EXPECT_EQ(Books().CurrentMoneySpent_ForTheDay, 0);
    EXPECT_EQ(FirstBin().GetCurrentItemAmount(), 7);
    // The same seed means the same customers, so a restart cannot be used to draw an easier day.
    EXPECT_EQ(CustomersManager::instance->CurrentSeed_ListCustomers, seed);
}

TEST_F(Days, QuittingRightAfterARestartKeepsNothingOfTheAbandonedAttempt) {
    // The first day has no snapshot of its morning; the second has.
    for (const int day : {1, 2}) {
        Open();
        const int stock = FirstBin().GetCurrentItemAmount();
        Books().AddMoney(50);
        // Makes the payment count as money to be saved. Without this it would be left out anyway,
        // and the test would show nothing about the restart.
        Books().UpdateMoneyToSave();
        Books().AddExp(1000);
        FirstBin().SetItemAmount(1);
        CleaningManager::instance->AddRandomDirtinessLevel();
        // Puts the spoiled values on disk, so that the restart has to overwrite them and not
        // merely forget them.
        Books().SaveAllData(false);
        const int commits = Saves().CommitCount();
        Pause();
        Click("PauseMenu_RESTART_DAY");
        Tap(Key::Escape);
        // The restart and the quit right after it share one commit, which has to hold the restored
        // morning.
        EXPECT_EQ(Saves().CommitCount(), commits + 1);

        Open();
        EXPECT_EQ(Day(), day);
        // That is 80 on the first day and 70 on the second, after the 10 spent below. The 50 from
        // the abandoned attempt must be gone.
        EXPECT_EQ(Books().CurrentMoney, 90 - 10 * day);
        EXPECT_EQ(Books().CurrentRestaurantLevel, 1);
        EXPECT_EQ(FirstBin().GetCurrentItemAmount(), stock);
        EXPECT_EQ(OnDisk().Load("DirtinessLevel", 0.0f), 0);
        Books().RemoveMoney(10);
        GoHome();
        Advance(1);
    }
}

TEST_F(Days, TheMenuFreesTheCursorWhateverHappenedBehindTheLoadingScreen) {
    OpenDay(2);
    Pause();
    Click("PauseMenu_QUIT");
    // Quitting has let go of the pause by now, but the old scene still runs behind the loading
    // screen. Walking home there opens a prompt that also changes the cursor.
    ASSERT_TRUE(AdvanceUntil([] { return time::Scale() == 1; }));
    GameManager::instance->SetCanGoHome();
    WalkIntoTheWayHome();
    ASSERT_TRUE(AdvanceUntil([] { return CanClick("Button_PLAY"); }));
    EXPECT_EQ(input::Cursor(), CursorMode::Free);
}

TEST_F(Days, AChangeOfSceneInTheLastSecondOfAnotherTakesOver) {
    OpenDay(2);
    Pause();
    Click("PauseMenu_RESTART_DAY");
    ASSERT_TRUE(AdvanceUntil([] { return PauseManager::instance->Button_Pause->IsActive(); }));
    // Makes sure that the test hits the short time in which the new scene is usable while the
    // loading screen is still up. The change asked for now must win over the one that is ending.
    ASSERT_TRUE(LoadingScreenManager::instance->GetIsInLoadingScreen());
    PauseManager::instance->OnClick_Button_Pause();
    PauseManager::instance->OnClick_Button_Quit();

    ASSERT_TRUE(AdvanceUntil([] { return !LoadingScreenManager::instance->GetIsInLoadingScreen(); }));
    EXPECT_EQ(scene::CurrentName(), "Menu");
    EXPECT_TRUE(CanClick("Button_PLAY"));
}

// One bad value must not cost the good ones: the money and level fall back to 80 and 1, while the
// 250 points between them are kept. NaN is not standard JSON, so the reader has to get past it as
// well. Of the containers, only the buns have a usable amount.
TEST_F(Days, BadSavedValuesFallBackOneByOne) {
    std::ofstream(SavePath()) << R"({
        "CurrentDay": {"value": 3}, "CurrentMoney": {"value": NaN}, "CurrentRestaurantLevel": {"value": -4},
        "CurrentRestaurantExp": {"value": 250}, "Language": {"value": 77}, "MasterVolume": {"value": 90},
        "Dictionary_AllContainerItems": {"value": {"ContainerItem_Buns": 3, "ContainerItem_Cup": -1, "Gone": 5}},
        "List_DeliveryPackageData": {"value": [
            {"SavedItemType": 9999, "SavedItemAmount": 5, "SavedShelfDropOffID": 0},
            {"SavedItemType": 1090, "SavedItemAmount": 5, "SavedShelfDropOffID": 1},
            {"SavedItemType": 1090, "SavedItemAmount": 4, "SavedShelfDropOffID": 1}]}})";
    Launch();
    AwaitTrade();
    EXPECT_EQ(Books().CurrentMoney, 80);
    EXPECT_EQ(Books().CurrentRestaurantLevel, 1);
    EXPECT_EQ(Books().CurrentRestaurantExp, 250);
    EXPECT_EQ(audio::MasterVolume(), 0);
    for (const ContainerItem* bin : Books().List_AllContainerItems) {
        EXPECT_EQ(bin->GetCurrentItemAmount(), bin->ItemTypeInContainer == ItemType::Buns ? 3 : bin->DefaultItemAmount);
    }
    Books().SaveAllData(false);
    const SaveValue saved = *SaveValue::Parse(FileText(SavePath()));
    // One package has an unknown item type, and the other two claim the same shelf, so a single
    // one is left to be saved.
    EXPECT_EQ(saved.Find("List_DeliveryPackageData")->Find("value")->Items.size(), 1u);
}

TEST_F(Days, ANewLevelIsAnnouncedEvenWhenAnotherGainFollowsAtOnce) {
    OpenDay(2);
    Books().AddExp(990);
    Books().AddExp(20);
    // Lets the announcement begin, so that the next gain arrives in the middle of it.
    Frames(3);
    Books().AddExp(100);
    Advance(1);
    EXPECT_EQ(Books().CurrentRestaurantLevel_Text->Text, "LVL 2");
    // The gains add up to 1110 points. A thousand went into the new level, and the other 110 fill
    // 0.11 of the bar.
    EXPECT_NEAR(Books().FillAmount_ProgressExp->FillAmount, 0.11f, 1e-4f);
    EXPECT_EQ(audio::TimesPlayed("ui/level_up"), 1);
}

}  // namespace
}  // namespace game
