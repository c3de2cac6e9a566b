/*
 * Plays whole runs of the game by machine and checks how they end, by mouse and by touch, at
 * several frame rates, from a prepared save and with random mischief. Play keeps a run's save
 * below the fixture's folder, so runs given the same folder carry on from one another. The ledger
 * test instead steps the game itself and counts the errors logged.
 */
#include "autoplay/ledger.h"
#include "autoplay/playthrough.h"
#include "game/core/pool_manager.h"
#include "game/core/saves.h"
#include "game/management/shop_item.h"
#include "support/game_test.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer slows a program down a good deal, so such a build plays 2 seeds of 1 day
// instead of 6 seeds of 3.
constexpr int ChaosSeeds = 2;
constexpr int ChaosDays = 1;
#else
constexpr int ChaosSeeds = 6;
constexpr int ChaosDays = 3;
#endif

class Autoplay : public GameTest {
protected:
    /// Each playthrough brings its own engine.
    Autoplay() { running.reset(); }

    // `folder` is appended as it is, so it must begin with a slash; an empty one means the
    // fixture's own folder.
    autoplay::Outcome Play(autoplay::Settings settings, const std::string& folder = "") {
        settings.SaveFolder = options.SaveFolder + folder;
        const autoplay::Outcome outcome = autoplay::Play(settings);
        EXPECT_TRUE(outcome.IsSuccess()) << outcome.Stuck << "\n" << outcome.Summary();
        EXPECT_EQ(outcome.Days, settings.Days);
        return outcome;
    }

    std::string SaveIn(const std::string& folder) const {
        return FileText(options.SaveFolder + folder + "/progress.sav");
    }
};

class AutoplayBy : public Autoplay, public testing::WithParamInterface<bool> {};

TEST_P(AutoplayBy, FiveDaysFromNoSaveUseTheWholeRestaurant) {
    const autoplay::Outcome outcome = Play({.Days = 5, .IsPhone = GetParam()});
    for (const char* deed :
         {"finished the tutorial", "paid by card", "paid in cash", "served BurgerToServe", "served FriesBox",
          "served Cup", "served Ice_Cream_Cone", "bought", "unpacked", "shelved", "swept", "switched an upgrade"}) {
        EXPECT_TRUE(outcome.Deeds.contains(deed)) << deed;
    }
}

// With 0.05 seconds to a frame the body may turn the view by 30 degrees at once, so walking and
// aiming have to settle in coarse steps.
TEST_P(AutoplayBy, ADayCanBePlayedAtTwentyFramesASecond) {
    EXPECT_EQ(Play({.IsPhone = GetParam(), .FrameSeconds = 1.0f / 20}).Orders, 3);
}

INSTANTIATE_TEST_SUITE_P(, AutoplayBy, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

TEST_F(Autoplay, TheSameSeedGivesTheSameSaveFile) {
    // The third run shows that the seed matters at all; without it, equal files could also mean
    // that the seed is ignored.
    for (const auto& [folder, seed] : {std::pair{"/first", 7u}, {"/again", 7u}, {"/other", 8u}}) {
        Play({.Days = 3, .Seed = seed, .FrameSeconds = 1.0f / 30}, folder);
    }
    EXPECT_EQ(SaveIn("/first"), SaveIn("/again"));
    EXPECT_NE(SaveIn("/first"), SaveIn("/other"));
}

TEST_F(Autoplay, ASecondRunGoesOnWithTheNextDay) {
    EXPECT_EQ(Play({}).Orders, 3);
    EXPECT_EQ(Play({.Size = {1024, 768}, .Language = "Japanese"}).Orders, 5);
}

TEST_F(Autoplay, ARestaurantWithNeitherMoneyNorStockCanFinishItsDay) {
    std::map<std::string, int> emptyBins;
    // Naming the key is enough, since operator[] adds it with a count of 0.
    for (const auto& item : game::ListAllShopItems::Load().AllShopItems)
        emptyBins["ContainerItem_" + Name(item.ItemType)];
    engine::SaveFile save(options.SaveFolder + "/progress.sav");
    save.Save(game::Key_CurrentDay, 2);
    save.Save(game::Key_hasPlayedEnoughForContinue, true);
    save.Save("CurrentMoney", 0.0f);
    save.Save("Dictionary_AllContainerItems", emptyBins);
    EXPECT_LT(Play({}).Money, 0);
}

using AutoplayLedger = GameTest;

TEST_F(AutoplayLedger, NoticesMoneyAndStockFromNowhere) {
    Open();
    autoplay::Ledger ledger;
    const auto errorsFound = [&] {
        // The comma throws the audit's result away and gives false, so the wait lasts its full 3
        // seconds with an audit before every frame.
        EXPECT_FALSE(AdvanceUntil([&] { return ledger.Audit(), false; }, 3));
        // Taking the errors starts the next count from 0 and keeps the fixture from failing on
        // them.
        return TakeErrors().size();
    };
    EXPECT_EQ(errorsFound(), 0u);
    Books().AddMoney(0.01f);
    // One error for many audits: a gap is to be reported once, not again in each frame.
    EXPECT_EQ(errorsFound(), 1u);
    game::PoolManager::instance->SpawnFromPool("Cup");
    EXPECT_EQ(errorsFound(), 1u);
}

class AutoplayChaos : public Autoplay, public testing::WithParamInterface<int> {};

TEST_P(AutoplayChaos, TheDaysCanStillBeFinished) {
    // Even seeds play by touch and odd ones by mouse.
    Play({.Days = ChaosDays, .Seed = std::uint64_t(GetParam()), .IsPhone = GetParam() % 2 == 0, .IsChaotic = true});
}

// Range leaves out its end, hence the 1 added: 6 seeds run from 1 to 6.
INSTANTIATE_TEST_SUITE_P(, AutoplayChaos, testing::Range(1, ChaosSeeds + 1));

}  // namespace
