/*
 * Goes through the menus, options, consent, adverts and store review as a player would, from first
 * start to later launches. Device and option settings are made before a launch, and the save file
 * carries progress from one launch to the next within a test. The demo services write a log line
 * for each placard, so the tests count those lines to learn what was shown. These counts keep
 * growing across launches, which is why later checks expect running totals or compare with an
 * earlier count.
 */
#include <filesystem>

#include "engine/render/graphics.h"
#include "game/core/audio_manager.h"
#include "game/frontend/analytics_manager.h"
#include "game/frontend/options_manager.h"
#include "game/player/mouse_look.h"
#include "support/day_test.h"

namespace game {
namespace {

class FrontEnd : public DayTest {
protected:
    static OptionsManager& Options() { return *OptionsManager::instance; }

    // Taps the middle of the control's rectangle, so on a slider such as the volume the spot
    // decides the new value.
    void TapOn(const char* path) { TapAt(Find(path).Require<RectTransform>().ScreenRect().Center()); }
    int TimesShown(const std::string& placard) const {
        // Matches whole log lines, so the placard text must be complete, including any value such
        // as "= true".
        return int(std::ranges::count(logged, "Demo services: " + placard));
    }
    void UseDemoPhone() { host.Device.IsMobile = options.UsesDemoServices = true; }
};

TEST_F(FrontEnd, AFirstStartOffersOnlyANewGame) {
    Launch("Start");
    Click("Button_PLAY");
    EXPECT_TRUE(AudioManager::instance->MusicMenu->IsPlaying());
    EXPECT_FALSE(CanClick("Button_CONTINUE_DAY"));
    Click("Button_NEW_GAME");
    Click("LetsStart");
    EXPECT_EQ(Day(), 1);
    EXPECT_FALSE(AudioManager::instance->MusicMenu->IsPlaying());
}

TEST_F(FrontEnd, ANewGameOverProgressAsksFirst) {
    SaveDay(6);
    Launch("Menu");
    Click("Button_PLAY");
    EXPECT_EQ(Translate("Button_CONTINUE_DAY"), "Continue: day 6");
    Click("Button_NEW_GAME");
    Click("Button_NO");
    // Answering no must leave the save as it was, still on day 6.
    EXPECT_EQ(OnDisk().Load("CurrentDay", 0), 6);
    Click("Button_NEW_GAME");
    Click("Button_YES");
    // The old save goes as soon as the player says yes, before the new day has begun.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    Click("LetsStart");
    EXPECT_EQ(Day(), 1);
}

TEST_F(FrontEnd, DefaultsFollowTheDevice) {
    // Memory picks the quality: 3099 MB gives 0, 4096 gives 1 and 5100 gives 2. Spanish and an
    // empty language name both fall back to English, while Hindi is used as it is.
    const std::tuple<int, const char*, int, Languages> cases[] = {{3099, "Spanish", 0, Languages::English},
                                                                  {4096, "Hindi", 1, Languages::Hindi},
                                                                  {5100, "", 2, Languages::English}};
    for (const auto& [memory, name, quality, language] : cases) {
        host.Device.MemoryMegabytes = memory;
        host.Device.Language = name;
        Launch("Start");
        EXPECT_EQ(graphics::QualityLevel(), quality);
        EXPECT_EQ(Options().CurrentLanguage, language);
    }
}

TEST_F(FrontEnd, OptionsCanBeTakenBackOrKeptForEveryLaterScene) {
    OpenDay(2);
    Pause();
    // The refusal comes first, so the second pass starts again from unchanged options and makes
    // the same taps. The checks compare with isKept, expecting no commit after NO and exactly one
    // after YES.
    for (const char* answer : {"Button_NO", "Button_YES"}) {
        Click("PauseMenu_OPTIONS");
        TapOn("Options_LANGUAGE/icon_left");
        TapOn("Options_GRAPHICS/icon_right");
        TapOn("Options_VOLUME/Control");
        TapOn("Options_SENSITIVITY_TOUCH_ONLY/Control");
        // Changes take effect while the options are still open, before the player has answered. NO
        // therefore has to undo them, not just skip the save.
        EXPECT_EQ(Options().CurrentLanguage, Languages::Hindi);
        EXPECT_NE(Books().CurrentDay_Text->Text, "Day 2");
        Click("icon_close");
        Click(answer);
        const bool isKept = answer == std::string("Button_YES");
        EXPECT_EQ(Saves().CommitCount(), isKept);
        EXPECT_EQ(audio::MasterVolume() < -20, isKept);
        EXPECT_EQ(Books().CurrentDay_Text->Text != "Day 2", isKept);
    }
    Tap(Key::P);
    EXPECT_EQ(time::Scale(), 1);
    EXPECT_EQ(input::Cursor(), CursorMode::Locked);

    // A fresh launch shows that the kept options were really stored and are applied again.
    Launch();
    EXPECT_EQ(localization::Language(), "Hindi");
    EXPECT_EQ(graphics::QualityLevel(), 0);
    EXPECT_NEAR(audio::MasterVolume(), -25, 1);
    EXPECT_GT(MouseLook::instance->OptionsSensitivity_Multiplier, 1.2f);
}

TEST_F(FrontEnd, ConsentAnsweredLateStillReachesTheAdNetworkAndTheReviewIsAskedOnce) {
    UseDemoPhone();
    SaveDay(3);
    // Consent is asked for and passed on in both launches, and the advert count rises with each.
    // The review total stays at 1, so the second launch must remember that it was already asked.
    for (int run = 1; run <= 2; ++run) {
        Launch("Start");
        Advance(8);
        Click("Agree");
        EXPECT_EQ(TimesShown("privacy.consent = true"), run);
        EXPECT_TRUE(scene::TryFind("Banner")->IsActive());
        Click("Button_PLAY");
        Click("Button_CONTINUE_DAY");
        AwaitTrade();
        EXPECT_EQ(TimesShown("Interstitial"), run);
        EXPECT_EQ(TimesShown("Store review"), 1);
    }
}

TEST_F(FrontEnd, ANewGameOnAPhoneOpensWithoutAnAdvertOrAReview) {
    UseDemoPhone();
    SaveDay(6);
    Launch("Start");
    Advance(8);
    Click("Agree");
    Click("Button_PLAY");
    Click("Button_NEW_GAME");
    Click("Button_YES");
    Advance(6);
    EXPECT_EQ(TimesShown("Interstitial"), 0);
    EXPECT_EQ(TimesShown("Store review"), 0);
    Click("LetsStart");
    EXPECT_EQ(Day(), 1);
}

TEST_F(FrontEnd, ASaveDeletedFromTheDebugMenuStartsOverOnDayOneWithoutAnAdvertOrAReview) {
    UseDemoPhone();
    options.DeveloperSwitches.emplace();
    for (const bool isInADay : {false, true}) {
        SCOPED_TRACE(isInADay ? "in a paused day" : "on the main menu");
        SaveDay(6);
        // A balance unlike the starting 80 makes leftover money visible in the last check.
        OnDisk().Save(Key_Money.Live, 500.0f);
        Launch("Start");
        Advance(8);
        Click("Agree");
        if (isInADay) {
            Click("Button_PLAY");
            Click("Button_CONTINUE_DAY");
            AwaitTrade();
            while (CanClick("Close")) Click("Close");
            Pause();
        }
        // The log already holds placards from the earlier pass and from continuing the day, so the
        // checks below look for no increase over these counts.
        const int adverts = TimesShown("Interstitial"), reviews = TimesShown("Store review");
        Click("Debug");
        Click("icon_cash");
        Click("Delete the save file");
        Click("Close debug menu");
        // A day under way goes back to the menu by itself, with nothing of it saved.
        Click("Button_PLAY");
        EXPECT_FALSE(CanClick("Button_CONTINUE_DAY"));
        Click("Button_NEW_GAME");
        Advance(6);
        EXPECT_EQ(TimesShown("Interstitial"), adverts);
        EXPECT_EQ(TimesShown("Store review"), reviews);
        Click("LetsStart");
        EXPECT_EQ(Day(), 1);
        EXPECT_EQ(Books().CurrentMoney, 80);
    }
}

TEST_F(FrontEnd, AdsComeOnEveryOtherPauseUntilAnInDayOneWhichWaitsAMinute) {
    UseDemoPhone();
    OpenDay(2);
    const auto pauseOnce = [&] {
        Pause();
        Click("PauseMenu_CONTINUE");
    };
    // The first and third pauses bring an advert and the second and fourth do not, giving totals
    // of 1, 1, 2, 2.
    for (const int shown : {1, 1, 2, 2}) {
        pauseOnce();
        EXPECT_EQ(TimesShown("Interstitial"), shown);
    }
    // The waits come after the calls, so the calls fall at 0, 50 and 62 seconds. The first shows
    // an advert, the second is within a minute of it and shows none, and the third is past the
    // minute and shows the fourth. The refused call is not made up for during its 12 second wait.
    for (const auto& [wait, shown] : {std::pair{50.0f, 3}, {12.0f, 3}, {5.0f, 4}}) {
        GameManager::instance->StartInterstitialIfWanted();
        Advance(wait);
        EXPECT_EQ(TimesShown("Interstitial"), shown);
    }
    // By now an advert has come up within the day, so a pause no longer brings one.
    pauseOnce();
    EXPECT_EQ(TimesShown("Interstitial"), 4);
}

TEST_F(FrontEnd, APlayTestShowsNoAdsAndNoReview) {
    UseDemoPhone();
    options.IsPlayTest = true;
    OpenDay(3);
    Pause();
    Click("PauseMenu_RESTART_DAY");
    AwaitTrade();
    // The phone and demo services are set up as in the advert tests, so the play test setting
    // alone must silence them.
    EXPECT_FALSE(WasLogged("Demo services"));
    EXPECT_FALSE(scene::TryFind("Banner")->IsActive());
}

TEST_F(FrontEnd, AnalyticsEventsNeedAConnection) {
    options.UsesDemoServices = true;
    Launch("Start");
    // Offline comes first because the log is not cleared in between. The other way round, the line
    // sent online would still be there and fail the offline check.
    for (const bool isOnline : {false, true}) {
        host.Device.HasNetwork = isOnline;
        AnalyticsManager::instance->SendEvent_Section_Transition(4);
        EXPECT_EQ(WasLogged("KZ_Section_Transition KZ_LastSectionNumber=4"), isOnline);
    }
}

}  // namespace
}  // namespace game
