/*
 * Plays the developer scenes for the register, the drop prototype and the props showroom, and
 * checks that their parts respond. A scene test launches its scene by name, acts through the
 * pointer or the walking body, and reads the components it finds there. When it ends, the fixture
 * stops the game and requires the save folder to be empty, so visiting these scenes must leave no
 * progress behind. The change breakdown is tested by itself, without a scene.
 */
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/devtools/drop_prototype.h"
#include "game/devtools/physics_probes.h"
#include "game/devtools/test_scene.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fryer.h"
#include "game/management/trash.h"
#include "game/orders/cash_register_manager.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/level_props.h"
#include "game/player/light_volume_receiver.h"
#include "support/day_test.h"

using namespace game;

namespace {

class DeveloperScenes : public DayTest {
protected:
    void TearDown() override {
        // The game is let go before the folder is inspected, so a file written during shutdown
        // would be caught as well.
        running.reset();
        EXPECT_TRUE(std::filesystem::is_empty(options.SaveFolder));
    }

    template <class T>
    static T& The() {
        // at(0) throws when the scene has no active T, which fails the test at once instead of
        // reading past an empty list.
        return *scene::FindAll<T>(Inactive::Skip).at(0);
    }

    void OpenProps() {
        Launch("Props");
        Advance(1);
    }
    void Use(std::string_view path) { body.Use(Find(path).Require<Base_InteractiveItem>()); }
    void StepOn(std::string_view path) {
        const Vec3 pad = Find(path).Position();
        // The walk counts as done once the feet are within 0.15 of the pad's centre.
        body.WalkInto(pad, [&] { return glm::distance(autoplay::Feet(), pad) < 0.15f; });
    }
};

TEST_F(DeveloperScenes, TheRobotSellsABurgerAndHeapsUpChangeThenTheGameCanBeLoaded) {
    options.UsesDemoServices = true;
    Launch("RegisterTest");
    Advance(19);
    const CashRegisterManager& till = *CashRegisterManager::instance;
    EXPECT_EQ(till.CurrentCashRegisterState, CashRegisterManager::CashRegisterState::isInChangeDrawerMenu);
    EXPECT_FLOAT_EQ(till.CurrentChangeGiven, 160.32f);
    const Vec2 picture = Camera::Main()->PixelRect().Size();
    // The picture has to keep a 4:3 shape whatever the size of the window.
    EXPECT_NEAR(picture.x / picture.y, 4.0f / 3, 0.01f);

    hands.Press("Test payments");
    EXPECT_TRUE(WasLogged("Test 1000: CurrentTotalAmount"));
    EXPECT_TRUE(WasLogged("Simulation Completed. Failures: 0,"));
    hands.Press("Test banner");
    // The banner is hidden at 1.7 seconds and back by 2.2, so the two checks bracket the moment it
    // returns.
    Advance(1.7f);
    EXPECT_FALSE(Find("Placards/Banner").IsActive());
    Advance(0.5f);
    EXPECT_TRUE(Find("Placards/Banner").IsActive());

    hands.Press("Load game");
    Click("LetsStart");
    // Even a full save from a game loaded out of this scene must write no file. TearDown is where
    // that is checked.
    Books().SaveAllData(true);
}

TEST(MoneyTest, BreaksChangeIntoTheFewestPieces) {
    // 3.37 is 3 + 0.25 + 0.10 + 2 x 0.01, and 0.99 is 0.50 + 0.25 + 2 x 0.10 + 4 x 0.01. Pieces
    // that are not needed get no row, and a cent lost to float rounding would show in the last
    // one.
    EXPECT_EQ(MoneyTest::CalculateOptimalChange(3.37f), "Change Breakdown:\n$1 x 3\n25¢ x 1\n10¢ x 1\n1¢ x 2\n");
    EXPECT_EQ(MoneyTest::CalculateOptimalChange(0.99f), "Change Breakdown:\n50¢ x 1\n25¢ x 1\n10¢ x 2\n1¢ x 4\n");
}

TEST_F(DeveloperScenes, ThePrototypeDropsOnlyWhereASurfaceBearsTheWholeCrate) {
    Launch("DropPrototype");
    const auto& hand = The<GrabAndDropFeatureComplete>();
    // Places are given as world points and turned into pixels, so the test still goes through the
    // pointer as a player would.
    const auto pixelOf = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); };
    hands.Press("Pick up");
    // Looked up while the crate is in the hand, because the path runs through it. The reference is
    // used again after the drop.
    const Object& crate = Find("Hand/Crate");

    const std::pair<const char*, Vec3> refusals[] = {
        {"the sky", {0, 2, 5}}, {"the floor", {-1.5f, 0, 0}}, {"the edge", {0, 0.9f, 0.27f}}};
    for (const auto& [place, point] : refusals) {
        // Cleared for each place, so that one refusal's message cannot pass for the next one's.
        logged.clear();
        TapAt(pixelOf(point));
        EXPECT_TRUE(hand.isGrabbingObject && WasLogged("Invalid drop placement.")) << place;
        // The height tells the cases apart: the floor (0) and the edge (0.9) show a hologram,
        // while the sky (2) offers no surface to put one on.
        EXPECT_EQ(hand.hologram->IsActive(), point.y < 1) << place;
    }

    const auto& probe = The<TriggerDetectObjectAround>();
    // The pointer moves away from the neighbouring crates: two are in range at x = 0.56, one at
    // 0.3 and none at -0.2. The last position is left in place for the drop that follows.
    for (const auto& [x, crates] : {std::pair(0.56f, 2), {0.3f, 1}, {-0.2f, 0}}) {
        host.MoveMouseTo(pixelOf({x, 0.9f, 0}));
        Frames(4);
        EXPECT_EQ(std::ssize(probe.List_CollidersDetectedAround), crates) << x;
        EXPECT_EQ(probe.isDetectingObjectAround, crates > 0) << x;
    }
    EXPECT_EQ(hand.hologram->GetAllBelow<MeshRenderer>().at(0)->Material->BaseColor, color::Green);
    Tap(Key::MouseLeft);
    EXPECT_LT(glm::distance(crate.Position(), Vec3(-0.2f, 0.9f, 0)), 0.01f);
    EXPECT_TRUE(crate.Require<Collider>().Enabled());
}

TEST_F(DeveloperScenes, EveryLevelPropAnswersAWalkRoundTheShowroom) {
    OpenProps();
    const auto& pot = Find("Pot").Require<AudioSource>();
    EXPECT_FALSE(pot.IsPlaying());

    for (const auto& [pad, isSideA] : {std::pair("Fall/SideA", true), {"Fall/SideB", false}}) {
        body.WalkTo(Find(pad).Position());
        EXPECT_EQ(The<TriggerPlayerFall>().isSideA, isSideA);
    }
    const Object& trophy = Find("Placer/Trophy");
    const Vec3 first = trophy.Position();
    // A push may leave the trophy where it was, so the button gets up to 12 tries and the loop
    // stops at the first change.
    for (int push = 0; push < 12 && trophy.Position() == first; ++push) Use("Placer/Button");
    EXPECT_NE(trophy.Position(), first);

    body.WalkTo(Find("Relay/Pad").Position());
    EXPECT_TRUE(Find("Relay/Light").IsActive());
    body.Aim(The<Door>());
    EXPECT_TRUE(The<Door>().isSelected);
    EXPECT_FALSE(Find("Relay/Light").IsActive());
    // The reflection belongs as far beyond the glass as the camera is in front of it, so the point
    // halfway between them must fall on the glass.
    const Vec3 middle = (Find("Reflection").Position() + GlobalVariablesManager::PlayerCamera->Position()) / 2.0f;
    EXPECT_LT(glm::distance(middle, Find("Mirror/Glass").Position()), 0.03f);

    body.WalkTo(Find("Ending").TransformPoint({0, 0, 0.8f}));
    // Until the button has been used the pad cannot be reached, and the walker gives up with a
    // Fumble. The same approach is repeated afterwards and succeeds.
    EXPECT_THROW(StepOn("Ending/Pad"), autoplay::Fumble);
    body.WalkInto(Vec3(0), [] { return autoplay::Feet().z < 4.2f; });
    Use("Ending/Button");
    EXPECT_NE(Find("Ending/Cap").Require<MeshRenderer>().Material->Emission, color::Black);
    body.WalkTo(Find("Ending").TransformPoint({0, 0, 0.8f}));
    StepOn("Ending/Pad");
    const AudioSource& music = *The<TriggerEndMusic>().AudioSource_EndMusic;
    // The music starts quietly and is at 0.6 three seconds later, so a jump straight to full
    // volume would fail here.
    EXPECT_LT(music.Volume, 0.3f);
    Advance(3);
    EXPECT_TRUE(music.IsPlaying() && music.Volume == 0.6f);
    EXPECT_TRUE(pot.IsPlaying());

    const auto& ball = Find("Ball").Require<CustomLightVolumeReceiver>();
    // The three waits follow one another, so the ball must pass through these states in this
    // order: inside a fixed volume, inside a movable one, then outside both.
    EXPECT_TRUE(AdvanceUntil([&] { return ball.enterCounter == 1 && !ball.movableTrigger; }));
    EXPECT_TRUE(AdvanceUntil([&] { return ball.enterCounter == 1 && ball.movableTrigger; }));
    EXPECT_TRUE(AdvanceUntil([&] { return ball.enterCounter == 0; }));
}

TEST_F(DeveloperScenes, TheShowroomsSpareStationsAndTrashBagWork) {
    OpenProps();
    const auto& can = Find("Station_trash_can/TrashCan").Require<TrashCan>();
    body.WalkTo(Find("TakeOut").Position());
    EXPECT_TRUE(Held<TrashBagFull>() && !can.hasTrashBagInside);
    body.WalkTo(Find("PutBack").Position());
    EXPECT_TRUE(!Held() && can.hasTrashBagInside);

    Use("Bin_Beef_Patty");
    // The pointer is kept because the patty leaves the hand for the grill, where Held would no
    // longer find it.
    const Base_Cooking* patty = Held<Base_Cooking>();
    ASSERT_TRUE(patty);
    Use("Station_grill_slot/Slot");
    EXPECT_TRUE(AdvanceUntil([&] { return patty->CurrentCookingState == CookingState::isPerfectlyCooked; }));

    body.Use(The<FriesBasket>());
    Use("Bin_FrozenChickenNuggets");
    EXPECT_TRUE(The<FriesBasket>().GetIsFilled());
    Use("Slot_InFryer");
    body.Use(The<ChickenNuggets_Box>());
    EXPECT_TRUE(Held<ChickenNuggets_Box>() && Held<ChickenNuggets_Box>()->isFilled);
}

}  // namespace
