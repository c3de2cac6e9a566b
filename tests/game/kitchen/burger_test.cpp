/*
 * Plays cooking and burger building in an opened restaurant and checks the state of food, bins and
 * boxes along the way. Every test calls Open before it looks anything up, as stations, bins and
 * board belong to the scene of that day. Food goes from a bin to the hand, then to the grill or
 * the board, and a finished burger comes back to the hand. Several steps are there only to empty
 * the hand for the next one. Time passes through Advance, and the error counts add up over a test.
 */
#include "engine/render/particles.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/kitchen/grill.h"
#include "game/management/trash.h"
#include "game/management/upgrades.h"
#include "kitchen_test.h"
#include "scenes/game_scene.h"
#include "scenes/kitchen.h"

using namespace game;

namespace {

using Burgers = KitchenTest;

TEST_F(Burgers, APattyPassesThroughItsStatesAndLooks) {
    Open();
    Base_Cooking& patty = PutOnGrill(Kind::Beef_Patty);
    const auto& meat = patty.Default_Obj->Find("Meat").Require<MeshRenderer>();
    // The times sit close on both sides of a change: the patty is done between 3.6 and 3.8 s, and
    // overcooked between 6.5 and 6.7 s. A cooking time that moves out of its bracket fails a case
    // here.
    const std::pair<float, CookingState> cases[] = {{3.6f, CookingState::isUnCooked},
                                                    {3.8f, CookingState::isPerfectlyCooked},
                                                    {6.5f, CookingState::isPerfectlyCooked},
                                                    {6.7f, CookingState::isOvercooked},
                                                    {10.1f, CookingState::isBurning}};
    float elapsed = 0;
    std::vector<float> redness;
    for (const auto& [seconds, state] : cases) {
        // The times are totals from the start of cooking, so only the difference is advanced: 3.6,
        // then 0.2, 2.7, 0.2 and 3.4 s.
        Advance(seconds - std::exchange(elapsed, seconds));
        EXPECT_EQ(patty.CurrentCookingState, state) << "after " << seconds << " s";
        EXPECT_EQ(patty.FX_Smoke->IsPlaying(), state == CookingState::isBurning);
        redness.push_back(meat.Material->BaseColor.r);
    }
    // Entries 0 and 1 are raw and done, 2 and 3 are done and overcooked, so the meat must lose red
    // at both changes.
    EXPECT_GT(redness[0], redness[1]);
    EXPECT_GT(redness[2], redness[3]);
    EXPECT_TRUE(patty.AudioSource_SizzlingOnGrill->IsPlaying());

    body.Use(patty);
    EXPECT_FALSE(patty.FX_Smoke->IsPlaying());
    EXPECT_FALSE(patty.AudioSource_SizzlingOnGrill->IsPlaying());
}

TEST_F(Burgers, CookingPausesInTheHandAndSpeedsUpWithTheUpgrade) {
    Open();
    Base_Cooking& bacon = PutOnGrill(Kind::Bacon);
    Advance(5);
    body.Use(bacon);
    // Had these 10 s in the hand counted, the bacon would have had 15 s and be long past done.
    Advance(10);
    EXPECT_EQ(bacon.CurrentCookingState, CookingState::isPerfectlyCooked);

    UpgradesManager::instance->Upgrade_CookingSpeedMultiplier = 1.5f;
    body.PutDownOn(Find("Plate"));
    // The 5 s from before still count: 5 + 1.15 * 1.5 makes 6.725 s, against 6.15 s without the
    // upgrade.
    Advance(1.15f);
    EXPECT_EQ(bacon.CurrentCookingState, CookingState::isOvercooked);
}

TEST_F(Burgers, FoodKnockedOffTheGrillStopsCooking) {
    Open();
    Base_Cooking& patty = PutOnGrill(Kind::Beef_Patty);
    Advance(1);
    patty.Rigidbody->AddVelocity({0, 1.5f, 2});
    // On the grill for all 6 s the patty would be perfectly cooked, so the uncooked state shows
    // that its time stopped when it left.
    Advance(5);
    EXPECT_FALSE(patty.GetIsCooking());
    EXPECT_EQ(patty.CurrentCookingState, CookingState::isUnCooked);
}

TEST_F(Burgers, BunsMaySwapWholeMaterialsHalfByHalf) {
    Open();
    auto& buns = Take<Buns>(Kind::Buns);
    const auto& meshes = buns.List_MeshRenderer_For_Cooking;
    buns.UseMaterial = true;
    buns.Array_Bun_Renderers_Top = {meshes[0]};
    buns.Array_Bun_Renderers_Bottom = {meshes[1]};
    // Three separately made materials show which one went where: mesh 0 is listed as a top, mesh 1
    // as a bottom, and mesh 2, in neither list, takes the general one. Burning uses the overcooked
    // set.
    const SharedMaterial burnt[] = {MakeMaterial({}), MakeMaterial({}), MakeMaterial({})};
    buns.Bun_Material_OvercookedTop = burnt[0];
    buns.Bun_Material_OvercookedBottom = burnt[1];
    buns.Material_Overcooked = burnt[2];
    buns.SetCookingState(CookingState::isBurning);
    for (const int i : {0, 1, 2}) EXPECT_EQ(meshes[i]->Material, burnt[i]) << i;
}

TEST_F(Burgers, ByThumbsEveryBottleGoesBackOnItsMatEvenIfTheAimIsOff) {
    // The device and screen size are set before Open, so that the day already starts on a touch
    // screen.
    host.Device.IsMobile = true;
    host.Size = {844, 390};
    Open();
    const BurgerToServe& burger = StartBurger({Kind::Buns});
    for (SauceBottle* bottle : scene::FindAll<SauceBottle>()) {
        const Vec3 mat = bottle->Owner().Position();
        for (const float miss : {-0.04f, 0.04f, 0.0f}) {
            body.Use(*bottle);
            // Only the pass without a miss pours. The other two take the bottle and put it back 4
            // cm to either side of where it first stood. The five layers counted at the end are
            // the buns and the sauces.
            if (miss == 0) body.Use(Board());
            ASSERT_TRUE(body.TryPutDownAt(mat + axis::Right * miss)) << Name(bottle->ItemType) << " " << miss;
        }
    }
    body.Use(Board());
    EXPECT_EQ(Held(), &burger);
    EXPECT_EQ(burger.List_CurrentIngredientInBurger.size(), 5u);
}

TEST_F(Burgers, OnlyTheFirstDayRaisesTheTutorialsEvents) {
    for (const int day : {1, 2}) {
        Open(day);
        int raised = 0;
        const auto count = [&](Kind) { ++raised; };
        // Board() is the one of the day just opened, so the listeners are added again in each
        // pass. One counter serves all three events: 4 is their sum and does not tell which of
        // them was raised.
        ContainerItem::Action_OnTakeItem.Add(Board(), count);
        Base_Cooking::Action_OnCookingStart.Add(Board(), count);
        DressingBurgerManager::instance->Action_OnAddedIngredient_InDressingZone.Add(Board(), count);
        PutOnGrill(Kind::Buns);
        StartBurger({});
        EXPECT_EQ(raised, day == 1 ? 4 : 0);
    }
}

TEST_F(Burgers, AGrillSlotCooksOneThingAndIsFreeOnceThatIsTaken) {
    Open();
    Build([] {
        const scenes::GameScene scene = scenes::BuildGameScene();
        Object& place = scene.Restaurant.AddChild("Spare");
        place.SetPosition({4.5f, 0, -2.5f});
        scenes::AddSpareStations(scene, place);
    });
    GameManager::instance->PreparePlayerAndUI();
    auto& slot = The<Grill_Placement_DropOff>("Station_grill_slot/Slot");
    auto& patty = Take<Base_Cooking>(Kind::Beef_Patty);
    body.Use(slot);
    EXPECT_TRUE(patty.GetIsCooking());
    Take(Kind::Bacon);
    body.Use(slot);
    // The slot still holds the patty, so the bacon stays in the hand. It must go back to its bin
    // before the patty can be picked up and the slot tried again.
    ASSERT_TRUE(Held());

    body.Use(Bin(Kind::Bacon));
    body.Use(patty);
    body.Use(slot);
    EXPECT_FALSE(Held());
}

TEST_F(Burgers, BinsCountRefuseAndTakeFreshUnitsBack) {
    Open();
    ContainerItem& bin = Bin(Kind::Beef_Patty);
    Base_Cooking& cooked = PutOnGrill(Kind::Beef_Patty);
    Take(Kind::Beef_Patty);
    // Two patties are out of the bin by now, one on the grill and one in the hand.
    EXPECT_EQ(bin.CurrentAmountOfIngredient_Text->Text, "08 / 20");
    body.Use(Bin(Kind::Buns));
    EXPECT_TRUE(Held()) << "another kind's bin ignores it";

    bin.RefillToMaxAmount();
    body.Use(bin);
    EXPECT_EQ(Errors(), 1) << "full";
    // The refused patty is still held, so with 2 in the bin its return makes 3, and the pack shown
    // must follow the number.
    bin.SetItemAmount(2);
    body.Use(bin);
    EXPECT_FALSE(Held());
    EXPECT_EQ(bin.GetCurrentItemAmount(), 3);
    EXPECT_TRUE(bin.Pack3->IsActive() && !bin.Pack2->IsActive());

    // The first patty has lain on the grill all this time and is past 3.8 s, so it no longer
    // counts as fresh.
    Advance(4);
    body.Use(cooked);
    body.Use(bin);
    EXPECT_EQ(Errors(), 2) << "cooked";
    EXPECT_EQ(Held(), &cooked);

    // Lets go of the cooked patty, so that the next refusal comes from the empty bin and not from
    // a full hand.
    hands.UseAlternative();
    Bin(Kind::Buns).SetItemAmount(0);
    body.Use(Bin(Kind::Buns));
    EXPECT_EQ(Errors(), 3) << "empty";
    EXPECT_TRUE(Bin(Kind::Buns).Pack_HologramYellow->IsActive());
}

TEST_F(Burgers, IngredientsStackBetweenTheBunsAndComeOffInTurn) {
    Open();
    BurgerToServe& burger = StartBurger({Kind::Beef_Patty, Kind::Buns, Kind::Cheese});
    // Layers are listed in the order they were added, patty 0, buns 1, cheese 2, whatever their
    // height in the burger.
    const auto& layers = burger.List_CurrentIngredientInBurger;
    const auto height = [&](int layer) { return layers[layer]->Owner().Position().y; };
    EXPECT_LT(height(1), height(0)) << "buns go below whenever they come";
    EXPECT_LT(height(0), height(2));
    EXPECT_GT(layers[1]->Served_Obj->Find("Top").Position().y, height(2));

    // A second cheese is refused and stays in the hand, so it goes back to its bin before the
    // bottle is taken.
    Take(Kind::Cheese);
    body.Use(Board());
    EXPECT_EQ(Errors(), 1);
    body.Use(Bin(Kind::Cheese));

    auto& bottle = The<SauceBottle>("Bottle_SauceMayo/Bottle");
    const Vec3 place = bottle.Owner().Position();
    body.Use(bottle);
    body.Use(Board());
    EXPECT_EQ(layers.back()->ItemType, Kind::SauceMayo);
    EXPECT_FALSE(bottle.Default_Obj->IsActive()) << "the pouring bottle stands in for it";
    // Turning from the board to the bottle's old place, 4 cm off its middle, must bring the bottle
    // back into view before it is put down.
    body.WalkTo(place);
    body.LookAt(place + Vec3(0.04f, 0, 0));
    EXPECT_TRUE(bottle.Default_Obj->IsActive());
    hands.Use();
    ASSERT_FALSE(Held()) << "it fits between its neighbours";

    body.Aim(Board());
    // Layers come off from the last one added: four become three as the sauce goes without filling
    // the hand, then two as the cheese is taken. Putting the cheese back makes three again.
    hands.UseAlternative();
    EXPECT_FALSE(Held()) << "sauce is wiped off";
    hands.UseAlternative();
    EXPECT_TRUE(Held<Cheese>());
    hands.Use();
    EXPECT_EQ(layers.size(), 3u);
}

TEST_F(Burgers, ABurgerPutBackOpensItsOwnBox) {
    Open();
    BurgerToServe& first = StartBurger({Kind::Lettuce});
    body.Use(Board());
    body.PutDownOn(Find("Plate"));
    // A second packed burger gives the board another box that it could open by mistake.
    BurgerToServe& second = StartBurger({});
    body.Use(Board());
    body.PutDownOn(Find("Plate"));

    body.Use(first);
    body.Use(Board());
    EXPECT_TRUE(first.CurrentPackageBurgerBox->Open_Obj->IsActive());
    Take(Kind::Tomato);
    // The first use adds the tomato, the second hands over the burger with its lettuce and tomato.
    body.Use(Board());
    body.Use(Board());
    EXPECT_EQ(Held(), &first);
    EXPECT_EQ(first.List_CurrentIngredientInBurger.size(), 2u);
    EXPECT_TRUE(first.CurrentPackageBurgerBox->HalfOpen_Obj->IsActive());
    EXPECT_TRUE(second.CurrentPackageBurgerBox->Closed_Obj->IsActive());
}

TEST_F(Burgers, ThePartsOfATrashedBurgerComeBackAsNew) {
    Open();
    Base_Cooking& patty = PutOnGrill(Kind::Beef_Patty);
    BurgerToServe& burger = StartBurger({});
    Base_Grab& box = *burger.CurrentPackageBurgerBox;
    // Long enough to overcook the patty, so that a state left over from its first use would show.
    Advance(7);
    body.Use(patty);
    body.Use(Board());
    body.Use(Board());
    body.Use(*scene::FindAll<TrashCan>().front());

    // The same object must come back from the bin, or the checks below would pass on a patty that
    // was never used.
    ASSERT_EQ(&Take(Kind::Beef_Patty), &patty);
    EXPECT_EQ(patty.CurrentCookingState, CookingState::isUnCooked);
    EXPECT_FALSE(patty.Served_Obj->IsActive());
    body.Use(Bin(Kind::Beef_Patty));
    ASSERT_EQ(&StartBurger({}), &burger);
    EXPECT_EQ(burger.CurrentPackageBurgerBox.Get(), &box);
    // A count of two shows that the old patty no longer hangs below the burger.
    EXPECT_EQ(burger.Owner().GetAllBelow<Base_Grab>().size(), 2u);
    body.Use(Board());
    body.PutDownOn(Find("Plate"));
    Advance(1);
    // Resting at the plate's height shows that the reused burger still falls and collides.
    EXPECT_NEAR(burger.Owner().Position().y, Find("Plate").Position().y, 0.02f);
}

}  // namespace
