/*
 * Plays fries, soda, ice cream and the serving tray through the game's own stations, once with a
 * mouse and once as on a phone. Items are carried by hand from bins to slots, time is advanced,
 * and the state of the item or station is checked. Several tests stop just before and just after a
 * process ends, so their waits depend on the stations' timings. Others send an item back to its
 * pool and take it out again, to see that nothing of its former use is left.
 */
#include "engine/render/particles.h"
#include "game/kitchen/food_tray.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"
#include "game/player/simple_interact_manager.h"
#include "kitchen_test.h"

using namespace game;

namespace {

/// By mouse, and by thumbs.
class Sides : public KitchenTest, public testing::WithParamInterface<bool> {
protected:
    Sides() {
        // Device and screen size are set before Open, so the game starts up with the controls
        // under test.
        host.Device.IsMobile = GetParam();
        if (GetParam()) host.Size = {844, 390};
        Open();
    }

    /// From the basket in the hand to the basket in the hand.
    void Fry(float seconds) {
        // The reference is taken while the basket is still held, because the hand is empty once
        // the basket hangs in the fryer.
        auto& basket = *Held();
        body.Use(Bin(Kind::FrozenFries));
        body.Use(The("Slot_InFryer"));
        Advance(seconds);
        body.Use(basket);
    }

    static FoodTray& HandOutTray() {
        const Object& zone = Find("ParentServeZone");
        return PoolManager::instance->SpawnFromPool("FoodTray", zone.Position(), zone.Rotation())->Require<FoodTray>();
    }
};

INSTANTIATE_TEST_SUITE_P(Kitchen, Sides, testing::Bool());

TEST_P(Sides, FriesKeepTheirStateThroughTheStationLastInFirstOut) {
    auto& basket = The<FriesBasket>("FriesBasket");
    auto& station = The<FriesStation_DropOff>("FriesStation");
    body.Use(basket);
    body.Use(The("Slot_InFryer"));
    EXPECT_FALSE(basket.GetIsCooking()) << "it is empty";
    body.Use(basket);

    // The station receives a raw, a perfect and an overcooked load, in that order. The two boxes
    // filled further down get the overcooked one first and then the perfect one, which leaves the
    // raw load as the one still counted at the end.
    for (const float seconds : {0.0f, 4.0f, 7.0f}) {
        Fry(seconds);
        body.Use(station);
    }
    Fry(0);
    body.Aim(station);
    EXPECT_FALSE(station.isSelected) << "there is no room for a fourth, so the station does not light for it";
    EXPECT_FALSE(SimpleInteractManager::instance->isButtonInteractShowing);
    // The phone has no button to press at this moment, but a mouse click can still be made and
    // must change nothing.
    if (!GetParam()) hands.Use();
    EXPECT_TRUE(basket.GetIsFilled());
    EXPECT_FALSE(The<FriesBasket_DropOff_InFryer>("Slot_InFryer").FX_Boiling->IsPlaying());
    EXPECT_EQ(Bin(Kind::FrozenFries).GetCurrentItemAmount(), 6);
    body.Use(The("Slot_OutOfFryer"));

    for (const auto state : {CookingState::isOvercooked, CookingState::isPerfectlyCooked}) {
        auto& box = Take<FriesBox>(Kind::FriesBox);
        body.Use(station);
        EXPECT_FALSE(SimpleInteractManager::instance->isButtonInteractShowing) << "a filled box takes no more";
        if (!GetParam()) hands.Use();
        EXPECT_EQ(box.CurrentFries_CookingState, state);
        body.PutDownOn(Find("Plate"));
    }
    EXPECT_EQ(station.GetAmountOfFriesPackedAmount(), 1);
}

TEST_P(Sides, TheBasketIsOnlyPutDownOnTheGrill) {
    auto& basket = The<FriesBasket>("FriesBasket");
    // The second round picks the same basket up from the plate and fills it, so both an empty and
    // a filled basket are tried.
    for (const bool isFilled : {false, true}) {
        body.Use(basket);
        if (isFilled) body.Use(Bin(Kind::FrozenFries));
        body.PutDownOn(Find("Station_grill/Plate"));
        Advance(5);
        EXPECT_FALSE(basket.GetIsCooking()) << isFilled;
        EXPECT_FALSE(basket.AudioSource_SizzlingOnGrill->IsPlaying()) << isFilled;
        EXPECT_FALSE(basket.CookingUI->Enabled()) << isFilled;
        EXPECT_EQ(basket.CurrentCookingState, CookingState::isUnCooked) << isFilled;
    }
    EXPECT_TRUE(basket.GetIsFilled());
}

TEST_P(Sides, ACupTakesOneDrinkAndIceAndIsLockedWhileItFills) {
    auto& cup = Take<Cup>(Kind::Cup);
    body.Use(The("Nozzle_Cola/Slot"));
    body.Use(The("Nozzle_Cola/Button"));
    // A second press during the pour must not start another one, hence the single pour sound
    // below.
    hands.Use();
    Advance(5);
    EXPECT_FALSE(cup.isEnabled || cup.isFilled_Liquid);
    Advance(0.4f);
    EXPECT_EQ(audio::TimesPlayed("kitchen/soda_pour"), 1);

    // The cup already holds cola, so lemonade must not replace it, ice is added, and more cola is
    // turned away. A pour takes over 5 seconds, so a cup that is free again after 1.4 shows that
    // no new drink was started.
    for (const char* nozzle : {"Nozzle_Lemonade", "Nozzle_Ice", "Nozzle_Cola"}) {
        body.Use(cup);
        body.Use(Find(nozzle).Find("Slot").Require<Base_DropOff>());
        body.Use(Find(nozzle).Find("Button").Require<SodaDispenser_Button>());
        Advance(1.4f);
        ASSERT_TRUE(cup.isEnabled && !Held()) << nozzle;
    }
    EXPECT_EQ(cup.DrinkType, Kind::Cola);
    EXPECT_TRUE(cup.isFilledWithIceCubes);
    body.Use(cup);
    body.Use(Bin(Kind::Cup));
    EXPECT_EQ(Errors(), 1);
}

TEST_P(Sides, ALeverFillsAnEmptyConeAndRattlesOtherwise) {
    const auto rattles = [] { return audio::TimesPlayed("kitchen/lever_locked"); };
    auto& lever = The("Tap_Ice_Cream_Chocolate/Lever");
    body.Use(lever);
    // Two presses without a cone under the tap make one rattle. Later the press during filling
    // adds none, and the press on the full cone brings the count to 2.
    hands.Use();
    EXPECT_EQ(rattles(), 1);

    auto& cone = Take<IceCream_Cone>(Kind::Ice_Cream_Cone);
    body.Use(The("Tap_Ice_Cream_Chocolate/Slot"));
    body.Use(lever);
    hands.Use();
    Advance(5.6f);
    EXPECT_FALSE(cone.isEnabled);
    Advance(0.3f);
    EXPECT_TRUE(cone.isEnabled && cone.isFull);
    EXPECT_EQ(cone.GetIceCreamFlavorType(), Kind::Ice_Cream_Chocolate);
    hands.Use();
    EXPECT_EQ(rattles(), 2);

    body.Use(cone);
    body.Use(Bin(Kind::Ice_Cream_Cone));
    // Getting the same object back proves that the pool reused the filled cone, which makes the
    // checks for a cleared flavour and swirl meaningful.
    ASSERT_EQ(&Take(Kind::Ice_Cream_Cone), &cone);
    EXPECT_EQ(cone.GetIceCreamFlavorType(), Kind::None);
    EXPECT_FALSE(cone.Hologram_IceCreamSwirl->IsActive());
}

TEST_P(Sides, ACompletedTrayStaysClosedUntilItIsHandedOutAgain) {
    FoodTray& tray = HandOutTray();
    HandOutTray().Owner().SetActive(false);
    Serve_DropOff& slot = *tray.List_ServeDropOffs[3];
    Base_Grab& cone = Take(Kind::Ice_Cream_Cone);
    body.Use(slot);
    EXPECT_TRUE(cone.Owner().IsBelow(tray.Owner()));

    tray.SetServeDropOffs_AreEnabled_AfterOrderComplete(false);
    // The cup stays in the hand from here on, so the closed slots are checked while there is
    // something that could be placed in them.
    Take(Kind::Cup);
    for (const Serve_DropOff* each : tray.List_ServeDropOffs) {
        EXPECT_FALSE(each->isEnabled || each->PlacementHighlight->IsActive());
    }

    // A trip through the pool has to reopen the slots and free the one that held the cone.
    PoolManager::instance->ReparentToPools("FoodTray", tray.Owner());
    ASSERT_EQ(&HandOutTray(), &tray);
    body.Use(slot);
    EXPECT_TRUE(dynamic_cast<Cup*>(slot.CurrentItem_InsideThisDropOff.Get()));
    ASSERT_EQ(&Take(Kind::Ice_Cream_Cone), &cone);
    EXPECT_TRUE(slot.GetIsOccupied()) << "the cone has forgotten the slot that is now the cup's";
}

}  // namespace
