/*
 * Checks the chores around the kitchen: refilling bins from packs, throwing things away, brushing
 * dirt, and keeping it all across saves. Most steps go through the player's body and hands, while
 * amounts, dirt and held items are often set directly to reach a case quickly. Sounds are counted
 * from the start of a test, so later checks compare with a count taken before the step or include
 * the earlier ones. The save test depends on its order: the morning is saved first, then changed
 * and saved again, and the restart must return to the first.
 */
#include "game/core/saves.h"
#include "game/frontend/pause_manager.h"
#include "game/kitchen/fryer.h"
#include "game/management/cleaning_manager.h"
#include "game/management/dirt.h"
#include "game/management/trash.h"
#include "game/management/upgrades.h"
#include "game/player/simple_interact_manager.h"
#include "support/restaurant_test.h"

using namespace game;

namespace {

class Upkeep : public RestaurantTest {
protected:
    void SetUp() override { Open(); }
    static TrashCan& Can() { return Find("Station_trash_can/TrashCan").Require<TrashCan>(); }
    static CleaningManager& Cleaning() { return *CleaningManager::instance; }
};

TEST_F(Upkeep, ARefillMovesWhatStillFitsAtItsEnd) {
    ContainerItem& bin = Bin(ItemType::Buns);
    // Leaves room for six of the ten units in the pack.
    bin.SetItemAmount(bin.MaxItemAmount - 6);
    DeliveryPackage& package = HoldPackage(ItemType::Buns);
    body.Use(bin);
    Advance(1);

    int flying = 0;
    // Inactive units are skipped, since those waiting in the pool are not part of the refill. The
    // ones in flight must be neither grabbable nor solid.
    for (const Base_Grab* unit : scene::FindAll<Base_Grab>(Inactive::Skip)) {
        if (unit->ItemType != ItemType::Buns) continue;
        ++flying;
        EXPECT_FALSE(unit->isEnabled || unit->CollisionCollider->Enabled());
    }
    EXPECT_GT(flying, 0);
    // Pressed directly in the middle of the refill: the pack must stay in the hand while its units
    // are still on the way.
    Can().OnInteract();
    EXPECT_EQ(Held(), &package);

    // Two units arrive from elsewhere during the refill, so the room shrinks from six to four. The
    // pack may give only those four, and it keeps six of its ten.
    bin.Refill(2);
    Advance(2);
    EXPECT_EQ(bin.GetCurrentItemAmount(), bin.MaxItemAmount);
    EXPECT_EQ(package.ItemAmountText->Text, "06 / 10");

    bin.SetItemAmount(0);
    // The first attempt moves the remaining six units, and the second has an empty pack to offer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        body.Use(bin);
        Advance(3);
    }
    EXPECT_EQ(bin.GetCurrentItemAmount(), 6);
    EXPECT_EQ(audio::TimesPlayed("ui/error"), 2);
}

TEST_F(Upkeep, ACanTakesPooledThingsOnceAndRefusesTools) {
    Object& patty = *PoolManager::instance->SpawnFromPool("Beef_Patty", Can().Owner().Position() + axis::Up);
    // The patty gets a small collider and physics so that it can fall into the can from above,
    // without any press by the player.
    patty.Add<BoxCollider>(Vec3(0), Vec3(0.1f));
    patty.Require<Base_Grab>().SetPhysicsIsEnabled(true);
    Advance(1);
    EXPECT_FALSE(patty.IsActive());
    EXPECT_EQ(Can().CurrentAmountOfTrash, 1);

    // The can lights for what a press there does with the held item, and for nothing else: it takes a thing back to its
    // pool, empties a filled basket, or sounds the buzzer for a basket with nothing in it. The kinds on its list,
    // pooled or not, light nothing, and a press with one of them does nothing, without a sound.
    struct Case {
        ItemType Kind;
        FriesBasket_FillType Fill;
        bool IsLit, IsTaken, IsEmptied, Buzzes;
    };
    using enum ItemType;
    using FriesBasket_FillType::Filled_With_Fries;
    for (const Case& each : {Case{Beef_Patty, FriesBasket_FillType::None, true, true, false, false},
                             Case{FriesBasket, Filled_With_Fries, true, false, true, false},
                             Case{FriesBasket, FriesBasket_FillType::None, true, false, false, true},
                             Case{FoodTray, FriesBasket_FillType::None, false, false, false, false},
                             Case{TrashBag, FriesBasket_FillType::None, false, false, false, false},
                             Case{SauceKetchup, FriesBasket_FillType::None, false, false, false, false},
                             Case{Broom, FriesBasket_FillType::None, false, false, false, false}}) {
        SCOPED_TRACE(Name(each.Kind) + (each.Fill == Filled_With_Fries ? ", filled" : ""));
        Base_Grab& item = Hold(each.Kind);
        auto* basket = dynamic_cast<game::FriesBasket*>(&item);
        if (basket) basket->SetBasketIsFilled(each.Fill);
        // The item and its filling were set from code, so the interaction manager is made to look
        // again before the can is aimed at.
        SimpleInteractManager::instance->ForceRecheckInteraction();
        body.Aim(Can());
        EXPECT_EQ(Can().isSelected, each.IsLit);
        EXPECT_EQ(SimpleInteractManager::instance->isButtonInteractShowing, each.IsLit);
        // Both counts run on from case to case, so each press is judged by the difference it
        // makes.
        const int trash = Can().CurrentAmountOfTrash, buzzes = audio::TimesPlayed("ui/error");
        hands.Use();
        EXPECT_EQ(Held() == nullptr, each.IsTaken);
        // The flags count as 0 or 1. An emptied basket adds one to the trash just as a taken item
        // does, though the basket itself stays in the hand.
        EXPECT_EQ(Can().CurrentAmountOfTrash, trash + (each.IsTaken || each.IsEmptied));
        EXPECT_EQ(audio::TimesPlayed("ui/error"), buzzes + each.Buzzes);
        // Holds for both basket cases: one was empty from the start, and the other has just been
        // emptied.
        if (basket) {
            EXPECT_FALSE(basket->GetIsFilled());
        }
        // Whatever the can did not take is let go, so that the next case starts with an empty
        // hand.
        if (Held()) Release(item);
        Frames();
    }

    // Fallen in, an empty basket is refused with the buzzer, and a filled one is emptied.
    game::FriesBasket& basket = *scene::FindAll<game::FriesBasket>().at(0);
    basket.OnGrab();
    const int buzzes = audio::TimesPlayed("ui/error"), trash = Can().CurrentAmountOfTrash;
    const auto dropIntoTheCan = [&] {
        GrabDropManager::instance->DropOnSurface(Can().Owner().Position() + axis::Up * 1.2f, Euler(80, 0, 0));
        Advance(1);
    };
    dropIntoTheCan();
    EXPECT_EQ(audio::TimesPlayed("ui/error"), buzzes + 1);
    // The refused basket is no longer held after its fall, so it has to be grabbed again before it
    // can be dropped a second time.
    basket.OnGrab();
    basket.SetBasketIsFilled(FriesBasket_FillType::Filled_With_Fries);
    dropIntoTheCan();
    EXPECT_EQ(Can().CurrentAmountOfTrash, trash + 1);
    EXPECT_EQ(audio::TimesPlayed("ui/error"), buzzes + 1) << "only the empty basket is refused";
}

TEST_F(Upkeep, TheYardsBagCanBeThrownIntoTheBigBin) {
    Object& bag = Find("TrashBagSpawn/TrashBag");
    Use("TrashBagSpawn/TrashBag");
    ASSERT_TRUE(Held<TrashBagFull>());
    const Object& bin = Find("Station_big_bin");
    // Both points are given in the bin's own space, so the player stands in front of it and faces
    // it wherever it is placed or turned.
    body.WalkTo(bin.TransformPoint({0, 0, 1.1f}));
    body.LookAt(bin.TransformPoint({0, 1.1f, 0}));
    hands.UseAlternative();
    Advance(3);
    EXPECT_FALSE(bag.IsActive());
    EXPECT_EQ(audio::TimesPlayed("management/big_bin_lid_close"), 2);
}

TEST_F(Upkeep, TheDirtLevelSetsTheNumberOfSpots) {
    // A level of 0.2 still gives no spot, while 0.9 already gives the third. The levels rise from
    // row to row, so the expected number never has to fall between them.
    for (auto [level, spots] : {std::pair{0.2f, 0}, {0.21f, 1}, {0.5f, 2}, {0.89f, 2}, {0.9f, 3}}) {
        Cleaning().CurrentDirtinessLevel = 0;
        Cleaning().AddDirtinessLevel(level);
        EXPECT_EQ(Cleaning().CurrentNumDirtySpotsEnabled(), spots) << level;
    }
    // Starts from the 0.9 left by the loop above. Each cleaning takes off a third, and the last
    // one would go below zero but stops at 0.
    for (const float level : {0.567f, 0.233f, 0.0f}) {
        Cleaning().Debug_CleanDirtySpot();
        EXPECT_NEAR(Cleaning().CurrentDirtinessLevel, level, 0.001f);
    }
}

TEST_F(Upkeep, TenSecondsOfHeldBrushingCleanASpot) {
    for (const bool isPhone : {false, true}) {
        SCOPED_TRACE(isPhone);
        host.Device.IsMobile = isPhone;
        Open();
        const auto brush = [&](float seconds) {
            hands.HoldUse();
            Advance(seconds / 2);
            Cleaning().AddDirtinessLevel(0.3f);  // Other spots getting dirty do not interrupt it.
            Advance(seconds / 2);
            hands.LetGo();
            Advance(2);
        };
        // Just over the 0.2 that stays without spots, so one spot appears to be brushed.
        Cleaning().AddDirtinessLevel(0.25f);
        const DirtySpot& spot = *Cleaning().List_CurrentDirtySpotsSpawned.at(0);
        body.Aim(spot);
        // Brushing with no broom must only bring the prompt. If it cleaned anything, the amount
        // checked after the 9.5 seconds would come out lower.
        brush(1);
        EXPECT_EQ(GameManager::instance->WarningPrompt_Text->Text, "You need a broom!");

        scene::FindAll<Broom>().at(0)->OnGrab();
        Frames(4);
        brush(9.5f);
        // A full spot loses 0.1 per second, so 9.5 seconds take 0.95 off it. The next second of
        // brushing covers the remaining half second with time to spare.
        EXPECT_NEAR(spot.CurrentDirtinessAmount, 0.05f, 0.01f);
        brush(1);
        EXPECT_FALSE(spot.GetIsActive());
        ASSERT_TRUE(Held<Broom>());
        EXPECT_TRUE(Held<Broom>()->MeshRenderer->Enabled());
    }
}

TEST_F(Upkeep, AReloadKeepsShelvesDirtAndUpgradesAndARestartUndoesTheDay) {
    Advance(3);
    HoldPackage(ItemType::Cheese).RemoveItemAmount(3);
    Use("Station_shelf/Place2");
    Cleaning().AddDirtinessLevel(0.3f);
    const int dirtyID = Cleaning().List_CurrentDirtySpotsSpawned.at(0)->DirtySpotID;
    PlayerDataManager::instance->AddExp(1000);
    Use("Station_computer/Computer");
    Advance(3);
    hands.Press("Upgrades");
    EXPECT_FALSE(Find("UpgradesPage/Big_Head_Mode").IsActive());
    hands.Press("Cook_Faster_A");
    // The save made with true is the one that a restart of the day goes back to. The later save
    // with false overwrites what a plain reload brings, but not this.
    PlayerDataManager::instance->SaveAllData(true);

    const auto expectTheMorning = [&] {
        ASSERT_EQ(Packages().size(), 1u);
        EXPECT_EQ(Packages()[0]->ItemAmountText->Text, "07 / 10");
        EXPECT_TRUE(Find("Station_shelf/Place2").Require<Shelf_DropOff>().List_AcceptedItems.empty());
        ASSERT_EQ(Cleaning().CurrentNumDirtySpotsEnabled(), 1);
        EXPECT_EQ(Cleaning().List_CurrentDirtySpotsSpawned[0]->DirtySpotID, dirtyID);
        EXPECT_TRUE(Cleaning().List_CurrentDirtySpotsSpawned[0]->isEnabled);
        EXPECT_EQ(UpgradesManager::instance->GetUpgrade_CookingSpeedMultiplier(), 1.5f);
    };
    Open();
    expectTheMorning();

    Advance(3);
    // Taking the pack off the shelf into the hand is enough to lose it: after the save and the
    // reload no package is left.
    body.Use(*Packages().at(0));
    Cleaning().Debug_CleanDirtySpot();
    UpgradesManager::instance->DeactivateUpgrade(UpgradeType::Cook_Faster_A);
    PlayerDataManager::instance->SaveAllData(false);
    Open();
    EXPECT_TRUE(Packages().empty());
    EXPECT_EQ(Cleaning().CurrentNumDirtySpotsEnabled(), 0);
    EXPECT_EQ(UpgradesManager::instance->GetUpgrade_CookingSpeedMultiplier(), 1);

    // The reference turns null once the old manager is destroyed. Waiting for that makes sure the
    // checks see the restarted day and not the scene that is about to go.
    const Ref<CleaningManager> before = CleaningManager::instance;
    PauseManager::instance->OnClick_RestartDay();
    ASSERT_TRUE(AdvanceUntil([&] { return !before; }));
    WaitForPlay();
    expectTheMorning();
}

TEST_F(Upkeep, DirtSavedOutOfRangeIsPassedOver) {
    Saves().Save("DirtinessLevel", 7.0f);
    Saves().Save("MaxNumDirtySpotsToClean", 99);
    // Spot 2 is listed twice but counts once, and 77 and -1 match no spot, so one spot is left.
    // The level and the maximum fall back to 0 instead of being cut to the nearest valid value.
    Saves().Save("List_DirtySpotID_WithDirtEnabled", std::vector{2, 2, 77, -1});
    Cleaning().LoadDirtinessData();
    EXPECT_EQ(Cleaning().CurrentDirtinessLevel, 0);
    EXPECT_EQ(Cleaning().MaxNumDirtySpotsToClean, 0);
    EXPECT_EQ(Cleaning().CurrentNumDirtySpotsEnabled(), 1);
}

}  // namespace
