/*
 * Plays the first day's tutorial through the player's body and hands and compares the hints on
 * show with the set expected after each step. The burger and fries tests are chains in which a
 * step relies on what the steps before it left in the hand and on the board. The parameterized
 * tests repeat the opening on several screen sizes, turn the view so that an arrow lies out of
 * sight or near a panel, and check the marker that stands in for it: its place, its direction and
 * whether it shows.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/ui/walk.h"
#include "game/core/global_variables.h"
#include "game/frontend/pause_manager.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/food_tray.h"
#include "game/management/delivery.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "scenes/controls.h"
#include "scenes/game_scene.h"
#include "scenes/hud.h"
#include "support/restaurant_test.h"

using namespace game;

namespace {

// The helpers assert inside void methods, and a failed assertion leaves just that method: the test
// itself carries on with its next step.
class Tutorial : public RestaurantTest {
protected:
    using Names = std::set<std::string>;

    /// The arrows and register hints that show, less their prefixes.
    static Names Showing() {
        Names names;
        for (const Object* group :
             {TutorialManager::instance->Grp_ArrowsTutorial, TutorialManager::instance->Canvas_Tutorial}) {
            for (const auto& hint : group->Children()) {
                // Arrow_Container_Buns becomes Container_Buns, as the name is cut after its first
                // underscore alone. A name without one stays whole, since npos + 1 is 0. Welcome
                // shares a parent with the hints but is not counted as one.
                if (hint->IsActive() && hint->Name != "Welcome")
                    names.insert(hint->Name.substr(hint->Name.find('_') + 1));
            }
        }
        return names;
    }

    // Gives the hints time to change, then compares whole sets: a hint that lingers fails the step
    // as surely as one that is missing.
    void Expect(const Names& names) {
        Advance(0.6f);
        ASSERT_EQ(Showing(), names);
    }

    /// Walks up to the arrow and uses whatever lies a little below its tip.
    void Follow(const std::string& arrow, const Names& next) {
        const Vec3 tip = TutorialManager::instance->Grp_ArrowsTutorial->Find("Arrow_" + arrow).Position();
        // There are two lines to stand on: for a tip at z -0.8 the player stands at z -0.45, and
        // for one at z -2 at z -1.35, both times level with the arrow in x.
        body.WalkTo({tip.x, 0, tip.z > -1 ? -0.45f : -1.35f});
        body.LookAt(tip + axis::Down * 0.08f);
        Frames(3);
        hands.Use();
        SCOPED_TRACE(arrow);
        Expect(next);
    }

    // Takes the first enabled item of that kind, wherever it lies and without an arrow. With none
    // enabled it returns without a failure of its own, so the check that follows has to notice.
    void Pick(ItemType kind) {
        for (const Base_Grab* item : scene::FindAll<Base_Grab>(Inactive::Skip)) {
            if (item->ItemType == kind && item->isEnabled) return body.Use(*item);
        }
    }

    void Press(const std::string& button, const Names& next) {
        hands.Press(button);
        Expect(next);
    }

    // The register's hint must be the only one on show, so this also waits for the hints of
    // earlier steps to go.
    void WaitForCustomer() {
        ASSERT_TRUE(AdvanceUntil([] { return Showing() == Names{"CashRegister"}; }, 90));
    }

    /// Through the first order at the register, as far as the first arrow in the kitchen.
    DebugManager& TakeTheFirstOrder() {
        DebugManager& switches = LaunchWithSwitches();
        switches.ForceDollarBillPayment = true;
        hands.Press("LetsStart");
        WaitForCustomer();
        Follow("CashRegister", {"REGISTER_NEW_ORDER"});
        // Pressed without a look at the hints in between; TheArrowsLeadThroughABurgerAndFries
        // checks those one by one.
        for (const char* button : {"NewOrder", "BasicBurger", "ConfirmOrder"}) hands.Press(button);
        TakePaymentAndLeave();
        return switches;
    }

    /// Through the first order at the register, then a box, buns and ketchup on the board; the bottle goes back.
    void StartABurgerWithKetchupBeforeThePatty() {
        TakeTheFirstOrder();
        Follow("Container_PackagingBox", {"DressingZone"});
        Follow("DressingZone", {"Container_Buns", "Container_BeefPatty"});
        body.Use(Bin(ItemType::Buns));
        Follow("DressingZone", {"Container_BeefPatty", "Sauce_Bottle_Ketchup"});
        // Noted before the bottle is lifted, because the bottle has to go back here. The arrow
        // hangs above it, and the point to look at is 0.23 lower.
        const Vec3 bottlePlace = Find("Station_dressing/Arrow_Sauce_Bottle_Ketchup").Position() + axis::Down * 0.23f;
        Follow("Sauce_Bottle_Ketchup", {"Container_BeefPatty", "DressingZone"});
        // With the bottle in hand, using the board adds the ketchup. The arrows then ask for the
        // patty alone, although the bottle is still held.
        Follow("DressingZone", {"Container_BeefPatty"});
        body.LookAt(bottlePlace);
        hands.Use();
        ASSERT_FALSE(Held());
    }

    // Takes the payment and ends it through a debug call, so no money is counted out by hand. The
    // waits leave each stage at the register time to finish before the next call.
    void TakePaymentAndLeave() {
        Advance(3);
        CashRegisterManager::instance->OnClickButton_TakePayment();
        Advance(1);
        CashRegisterManager::instance->Debug_EndTransaction();
        Advance(2);
        hands.Press("GoCook");
    }
};

TEST_F(Tutorial, ReachingForTheWelcomesButtonDoesNotTurnTheView) {
    Launch();
    ASSERT_TRUE(AdvanceUntil([] { return CanClick("LetsStart"); }));
    Click("LetsStart");
    WaitForPlay();
    // The view must still face as the spawn point does, although the button has been clicked and
    // play has begun in between.
    EXPECT_LT(AngleBetween(GlobalVariablesManager::PlayerCamera->Forward(), Find("StartSpawn").Forward()), 1);
}

TEST_F(Tutorial, TheArrowsLeadThroughABurgerAndFries) {
    DebugManager& switches = LaunchWithSwitches();
    // Any order is accepted because the buttons pressed below are fixed, whatever the customer
    // asks for.
    switches.ForceDollarBillPayment = switches.CustomerAcceptAnyOrder = true;
    Advance(5);
    // The welcome is still up at this point, and it must hold the player still.
    EXPECT_FALSE(PlayerMovement::instance->canMove);
    hands.Press("LetsStart");
    WaitForCustomer();
    Follow("CashRegister", {"REGISTER_NEW_ORDER"});
    Press("NewOrder", {"REGISTER_BASIC_BURGER"});
    Press("BasicBurger", {"REGISTER_CONFIRM"});
    Press("ConfirmOrder", {});
    TakePaymentAndLeave();
    Expect({"Container_PackagingBox"});
    Follow("Container_PackagingBox", {"DressingZone"});
    Follow("DressingZone", {"Container_Buns", "Container_BeefPatty"});
    // Buns and patty can go on the grill in either order, so with the buns in hand both grill
    // places and the patty's container are pointed at.
    Follow("Container_Buns", {"Container_BeefPatty", "Grill_Left", "Grill_Right"});
    Follow("Grill_Left", {"Container_BeefPatty", "DressingZone"});
    Follow("Container_BeefPatty", {"DressingZone", "Grill_Left", "Grill_Right"});
    Follow("Grill_Right", {"DressingZone"});
    // Buns and patty both lie on the grill now, and the wait gives them time there before they are
    // picked up.
    Advance(2);
    Pick(ItemType::Buns);
    Follow("DressingZone", {"Sauce_Bottle_Ketchup"});
    Pick(ItemType::Beef_Patty);
    Follow("DressingZone", {"Sauce_Bottle_Ketchup"});
    const Vec3 bottlePlace = Find("Station_dressing/Arrow_Sauce_Bottle_Ketchup").Position() + axis::Down * 0.23f;
    Follow("Sauce_Bottle_Ketchup", {"DressingZone"});
    // The ketchup is on, yet the board stays pointed at, now because the finished burger has to be
    // fetched from it. The bottle goes back first, to free the hand.
    Follow("DressingZone", {"DressingZone"});
    Advance(2);
    body.LookAt(bottlePlace);
    hands.Use();
    ASSERT_FALSE(Held());
    Follow("DressingZone", {"ServeDropOff"});
    Follow("ServeDropOff", {});

    WaitForCustomer();
    // The register's step-by-step hints belong to the first order: from here on each press must
    // leave nothing on show.
    Follow("CashRegister", {});
    for (const char* button : {"NewOrder", "BasicBurger", "Sides_Fries_Nuggets", "Fries", "ConfirmOrder"})
        Press(button, {});
    TakePaymentAndLeave();
    Expect({"FriesBasket"});
    Follow("FriesBasket", {"Container_FrozenFries"});
    Follow("Container_FrozenFries", {"DeepFrier"});
    Follow("DeepFrier", {"FryStation"});
    Advance(4);
    // The frier is used a second time to get the basket back after the wait. Follow can find an
    // arrow's place even while the arrow is hidden, as here, where only FryStation shows.
    Follow("DeepFrier", {"FryStation"});
    // A box needs an empty hand: the basket goes back to its rest, or anywhere out of the hand.
    Follow("FryStation", {"FriesBasket"});
    Follow("FriesBasket", {"Container_FriesBox"});
    // The basket is taken up again on purpose, which brings its arrow back. This tries the other
    // way of freeing the hand: UseAlternative lets go of the basket away from its rest, and the
    // box is pointed at just the same.
    Follow("FriesBasket", {"FriesBasket"});
    hands.UseAlternative();
    Expect({"Container_FriesBox"});
    Follow("Container_FriesBox", {"FryStation"});
    Follow("FryStation", {"ServeDropOff"});
    Follow("ServeDropOff", {});
    // With the fries served, the arrows' parent has to be switched off too, which the empty set on
    // its own does not show.
    EXPECT_FALSE(TutorialManager::instance->Grp_ArrowsTutorial->IsActive());
}

TEST_F(Tutorial, TheBurgerIsPointedAtUntilItIsTakenFinished) {
    StartABurgerWithKetchupBeforeThePatty();
    Follow("Container_BeefPatty", {"Grill_Left", "Grill_Right"});
    // The patty lies on the grill while box, buns and ketchup wait on the board, so the board's
    // arrow is the only one left.
    Follow("Grill_Left", {"DressingZone"});
    // Taken without its patty, the burger still has to come back to the board.
    Follow("DressingZone", {"DressingZone"});
    ASSERT_TRUE(Held<BurgerToServe>());
    Follow("DressingZone", {"DressingZone"});
    Advance(2);
    Pick(ItemType::Beef_Patty);
    // The patty completes the burger, but the arrow moves on to the drop-off only when the burger
    // is in the hand, after the next use of the board.
    Follow("DressingZone", {"DressingZone"});
    Follow("DressingZone", {"ServeDropOff"});
}

TEST_F(Tutorial, ABurgerFinishedWithARawPattyIsPointedAtToo) {
    StartABurgerWithKetchupBeforeThePatty();
    // Straight from the container to the board, with no time on the grill.
    body.Use(Bin(ItemType::Beef_Patty));
    Use("Station_dressing/Zone");
    Advance(0.6f);
    // Asks about one hint and leaves room for others, unlike the exact sets of Expect.
    EXPECT_TRUE(Showing().contains("DressingZone"));
    Use("Station_dressing/Zone");
    Advance(0.6f);
    EXPECT_TRUE(Showing().contains("ServeDropOff"));
    EXPECT_FALSE(Showing().contains("DressingZone"));
}

TEST_F(Tutorial, ABurgerBegunBeforeItsArrowsCanBeFinished) {
    Launch();
    hands.Press("LetsStart");
    WaitForPlay();
    for (const ItemType kind : {ItemType::Packaging_Burger_Box, ItemType::Buns}) {
        body.Use(Bin(kind));
        Use("Station_dressing/Zone");
    }
    // No order has been taken and no arrow has led here, yet the bottle must come to the hand.
    Use("Bottle_SauceKetchup/Bottle");
    EXPECT_TRUE(Held<SauceBottle>());
}

TEST_F(Tutorial, TheArrowsKeepUpWithAPlayerWhoIsAheadOfThem) {
    DebugManager& switches = LaunchWithSwitches();
    switches.ForceDollarBillPayment = true;
    hands.Press("LetsStart");
    WaitForPlay();
    for (const ItemType kind : {ItemType::Packaging_Burger_Box, ItemType::Buns}) {
        body.Use(Bin(kind));
        Use("Station_dressing/Zone");
    }
    WaitForCustomer();
    Follow("CashRegister", {"REGISTER_NEW_ORDER"});
    for (const char* button : {"NewOrder", "BasicBurger", "ConfirmOrder"}) hands.Press(button);
    TakePaymentAndLeave();
    // The box and the buns were on the board before the order was taken, so the hints skip them
    // and start with what is still missing.
    Expect({"Container_BeefPatty", "Sauce_Bottle_Ketchup"});

    // The second customer finds the player already at the register.
    Follow("CashRegister", {"Container_BeefPatty", "Sauce_Bottle_Ketchup"});
    OrdersManager::instance->Debug_CompleteOrder();
    // With this switch the order needs no food buttons: the loop below goes from NewOrder straight
    // to ConfirmOrder.
    switches.AutoConfirmCorrectOrder = true;
    Advance(20);
    for (const char* button : {"NewOrder", "ConfirmOrder"}) hands.Press(button);
    TakePaymentAndLeave();
    EXPECT_TRUE(Showing().contains("FriesBasket"));
    EXPECT_FALSE(Showing().contains("CashRegister"));
    OrdersManager::instance->Debug_CompleteOrder();
    Advance(1);
    // Both orders have been completed by debug calls rather than by serving them, and no arrow may
    // outlive them.
    Expect({});
}

TEST_F(Tutorial, TheUnpackingHintShowsUntilTheFirstRefillOfTheSave) {
    Open();
    HoldPackage(ItemType::Cup);
    Advance(1);
    EXPECT_TRUE(GameManager::instance->WarningPromptUI->IsActive());
    body.Use(Bin(ItemType::Cup));
    Advance(3);

    // The same package and the same wait after a fresh Open: the one difference is the refill
    // above, so its effect has to outlast the scene.
    Open();
    HoldPackage(ItemType::Cup);
    Advance(1);
    EXPECT_FALSE(GameManager::instance->WarningPromptUI->IsActive());
}

struct Screen {
    const char* Name;
    Vec2 Size;
    bool IsPhone;

    // GoogleTest finds this through the argument's type and prints the name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.Name; }
};

/// The first day on screens from 4:3 to 21:9, the phone's canvas among them wider than 16:9.
class TutorialMarkers : public Tutorial, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        // Set before the test body launches the game, so that the scene starts out with this
        // device and size.
        host.Device.IsMobile = GetParam().IsPhone;
        host.Size = GetParam().Size;
    }

    /// Where the arrow lies from the middle of the view: degrees right of it and above it.
    struct Aside {
        const char* Name;
        Vec2 Degrees;
    };

    /// Turns the view away from the arrow, so that it lies that way from the middle.
    void TurnAwayFrom(const Object& arrow, Vec2 aside) {
        const Object& eye = *GlobalVariablesManager::PlayerCamera;
        const Vec3 wanted = EulerAngles(LookRotation(arrow.Position() - eye.Position()));
        // A positive pitch looks down. For an arrow at pitch 10 and yaw 30 and an aside of {-60,
        // 40}, the view turns to pitch 50 and yaw 90, which leaves the arrow 60 degrees to the
        // left and 40 above.
        const Quat look = Euler(DeltaAngle(0, wanted.x) + aside.y, wanted.y - aside.x, 0);
        // LookAt takes a point, so it gets one that lies 3 units along the wanted direction.
        body.LookAt(eye.Position() + look * axis::Forward * 3.0f);
    }

    /// Every panel of the HUD and of the on-screen controls that shows now, by name, and the pixels that it covers: a
    /// panel is whatever is drawn there, with what is drawn on it.
    static std::vector<std::pair<std::string, Rect>> Panels() {
        const scenes::GameScene scene{Find("Restaurant"), Find("Managers")};
        std::vector<std::pair<std::string, Rect>> shown;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const Object&)> gather = [&](const Object& object) {
            // The markers' own layer is left out, or a marker would be found to lie over itself.
            if (!object.IsActive() || object.Get<MarkerLayer>()) return;
            if (const auto* graphic = object.Get<Graphic>(); graphic && !DrawsNothing(*graphic, ScreenScale())) {
                // The descent ends at the first object that draws something: its children belong
                // to the same panel, and Drawn measures them with it. Objects that draw nothing
                // themselves are merely passed through.
                if (const auto drawn = Drawn(object)) shown.emplace_back(object.Path(), *drawn);
                return;
            }
            for (const auto& child : object.Children()) gather(*child);
        };
        for (const Ref<Object>& piece : scenes::PanelsOverTheView(scene)) gather(*piece);
        return shown;
    }

    /// The pixels of what is drawn of it and below it.
    static std::optional<Rect> Drawn(const Object& object) {
        const Inherited inherited = Inherited::At(object);
        // An object that is off, hidden or faded out counts as absent together with everything
        // below it, as its children are not visited.
        if (!object.IsActive() || !inherited.IsShown || inherited.Alpha < LeastVisibleAlpha) return {};
        std::optional<Rect> drawn;
        const auto* graphic = object.Get<Graphic>();
        if (graphic && !DrawsNothing(*graphic, ScreenScale())) {
            drawn = object.Require<RectTransform>().ScreenRect();
        }
        for (const auto& child : object.Children()) {
            if (const auto below = Drawn(*child)) {
                // The smallest rectangle round both: {0, 0} to {10, 10} and {5, 5} to {20, 8} make
                // {0, 0} to {20, 10}. It can include gaps between the two.
                drawn = drawn ? Rect{glm::min(drawn->Min, below->Min), glm::max(drawn->Max, below->Max)} : *below;
            }
        }
        return drawn;
    }

    /// The marker is a disc: whichever way it points, it covers the square round its middle.
    static Rect Covered(const RectTransform& marker) {
        // The scale turns the marker's size into pixels: a size of 60 at a scale of 2 reaches 60
        // pixels to each side of the middle.
        const Vec2 half = marker.Size() * ScreenScale() / 2.0f;
        const Vec2 middle = marker.ScreenRect().Center();
        return {middle - half, middle + half};
    }

    /// All of it on the screen, and over none of the panels.
    void ExpectInSight(const RectTransform& marker) {
        const Rect disc = Covered(marker);
        const Rect screen{{}, host.Size};
        // Two opposite corners on the screen put the whole square on it.
        EXPECT_TRUE(screen.Contains(disc.Min) && screen.Contains(disc.Max)) << "it is cut off";
        for (const auto& [name, panel] : Panels()) EXPECT_FALSE(disc.Overlaps(panel)) << "over the " << name;
    }

    /// Turns the view until the arrow's tip is seen at that pixel.
    void PutTipAt(const Object& arrow, Vec2 pixel) {
        const Camera& camera = *Camera::Main();
        const Object& eye = *GlobalVariablesManager::PlayerCamera;
        // Faced first, so that the arrow is in front of the camera and its position on the screen
        // has a meaning.
        body.LookAt(arrow.Position());
        for (int attempt = 0; attempt < 4; ++attempt) {
            const Vec3 from =
                EulerAngles(LookRotation(camera.ScreenToRay(camera.WorldToScreen(arrow.Position())).Direction));
            const Vec3 to = EulerAngles(LookRotation(camera.ScreenToRay(pixel).Direction));
            const Vec3 look = EulerAngles(eye.Rotation());
            // The view turns by the difference between the ray to the tip and the ray through the
            // wanted pixel: with the tip at yaw 30 and the pixel at yaw 10 it turns by 20. Away
            // from the middle of the screen pitch and yaw affect each other, so one pass only
            // lands near and the further ones close in.
            const Quat turned =
                Euler(DeltaAngle(0, look.x) + DeltaAngle(to.x, from.x), look.y + DeltaAngle(to.y, from.y), 0);
            body.LookAt(eye.Position() + turned * axis::Forward * 3.0f);
        }
        const Vec3 seen = camera.WorldToScreen(arrow.Position());
        // A z above 0 means in front of the camera. The miss allowed is a fortieth of the height,
        // 18 pixels on a screen 720 high. A failure here ends only this method, which is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(seen.z > 0 && glm::distance(Vec2(seen), pixel) < host.Size.y / 40);
    }

    /// Ways from the middle of the view for an arrow to lie.
    static constexpr Aside Asides[] = {{"behind, on the left", {-165, 0}},
                                       {"behind, on the right", {165, 0}},
                                       {"behind and low", {-150, -42}},
                                       {"up on the left", {-60, 40}},
                                       {"down on the left", {-60, -40}},
                                       {"far left", {-100, 10}},
                                       {"up on the right", {60, 40}},
                                       {"down on the right", {60, -40}},
                                       {"overhead", {-15, 60}},
                                       {"underfoot", {15, -60}}};

    /// With the arrow each way from the view in turn, over a whole pulse of its marker.
    void ExpectMarkersInSight(const Object& arrow) {
        const RectTransform& marker = *arrow.Require<TutorialArrow>().Marker;
        for (const auto& [where, aside] : Asides) {
            SCOPED_TRACE(where);
            TurnAwayFrom(arrow, aside);
            // Five looks, eight frames apart, catch the marker at different stages of its pulse.
            for (int sample = 0; sample < 5; ++sample) {
                Frames(8);
                ASSERT_TRUE(marker.Owner().IsActive());
                ExpectInSight(marker);
                const Rect disc = Covered(marker);
                const float angle = glm::radians(marker.Angle);
                // At angle 0 the marker points down, and at 90 to the right. The 0.95 below allows
                // about 18 degrees between this direction and the arrow's.
                const Vec2 pointing{std::sin(angle), -std::cos(angle)};
                EXPECT_GT(glm::dot(pointing, glm::normalize(aside)), 0.95f) << "it points elsewhere";
                // Measured from the middle of the screen: for an arrow at {-165, 0} the marker has
                // to lie in the left half.
                EXPECT_GT(glm::dot(disc.Center() - host.Size / 2.0f, aside), 0) << "it lies on the other side";
            }
        }
    }
};

TEST_P(TutorialMarkers, KeepClearOfTheHudAndTheControls) {
    DebugManager& switches = TakeTheFirstOrder();
    Advance(2);
    ASSERT_EQ(Showing(), Names{"Container_PackagingBox"});
    ExpectMarkersInSight(*TutorialManager::instance->Arrow_Container_PackagingBox);

    // Two orders' cards, for burger and fries.
    OrdersManager::instance->Debug_CompleteOrder();
    switches.AutoConfirmCorrectOrder = true;
    Follow("CashRegister", {"Container_PackagingBox"});
    Advance(20);
    for (const char* button : {"NewOrder", "ConfirmOrder"}) hands.Press(button);
    TakePaymentAndLeave();
    Advance(2);
    // The parentheses keep the comma between the names from splitting the macro's arguments.
    ASSERT_EQ(Showing(), (Names{"Container_PackagingBox", "FriesBasket"}));
    ASSERT_EQ(OrdersManager::instance->List_CurrentSpawnedOrderEntriesHUD.size(), 2);
    // Checked again with the second card on the HUD, which leaves the markers less room.
    ExpectMarkersInSight(*TutorialManager::instance->Arrow_FriesBasket);
}

TEST_P(TutorialMarkers, KeepApartWhenTheirArrowsLieTheSameWay) {
    TakeTheFirstOrder();
    Follow("Container_PackagingBox", {"DressingZone"});
    Follow("DressingZone", {"Container_Buns", "Container_BeefPatty"});
    // With the buns in hand these three arrows show together, which gives up to three markers to
    // keep apart.
    Follow("Container_Buns", {"Container_BeefPatty", "Grill_Left", "Grill_Right"});
    const TutorialManager& tutorial = *TutorialManager::instance;
    std::vector<const RectTransform*> markers;
    for (const Object* arrow :
         {tutorial.Arrow_Grill_Left, tutorial.Arrow_Grill_Right, tutorial.Arrow_Container_BeefPatty}) {
        markers.push_back(arrow->Require<TutorialArrow>().Marker);
    }
    for (const auto& [where, aside] : Asides) {
        SCOPED_TRACE(where);
        TurnAwayFrom(*tutorial.Arrow_Grill_Left, aside);
        for (int sample = 0; sample < 5; ++sample) {
            Frames(8);
            // The view is turned by the left grill's arrow, so only the grill pair has to be out
            // of view. The patty's marker is checked whenever it shows.
            ASSERT_TRUE(markers[0]->Owner().IsActive() && markers[1]->Owner().IsActive())
                << "both grill arrows are out of view";
            for (auto first = markers.begin(); first != markers.end(); ++first) {
                if (!(*first)->Owner().IsActive()) continue;
                ExpectInSight(**first);
                // Starting behind the first compares each pair once and no marker with itself.
                for (auto second = first + 1; second != markers.end(); ++second) {
                    EXPECT_FALSE((*second)->Owner().IsActive() && Covered(**first).Overlaps(Covered(**second)))
                        << "over another marker";
                }
            }
        }
    }
}

TEST_P(TutorialMarkers, ShowWhileTheArrowIsUnderAPanel) {
    TakeTheFirstOrder();
    Advance(2);
    const Object& arrow = *TutorialManager::instance->Arrow_Container_PackagingBox;
    const RectTransform& marker = *arrow.Require<TutorialArrow>().Marker;
    const scenes::Controls& controls = *scene::FindAll<scenes::Controls>().at(0);
    const std::pair<const char*, const Object*> panels[] = {
        {"stick", &controls.Joystick->Owner()},
        {"sprint", &controls.Sprint->Owner()},
        {"zoom", &controls.Zoom->Owner()},
        {"order card", OrdersManager::instance->List_CurrentSpawnedOrderEntriesHUD.at(0)},
        {"status", &Find("Status")}};
    for (const auto& [name, panel] : panels) {
        SCOPED_TRACE(name);
        // At the panel's centre the tip is in front of the camera and yet covered, so the marker
        // has to appear for an arrow that does lie within the view.
        ASSERT_NO_FATAL_FAILURE(PutTipAt(arrow, panel->Require<RectTransform>().ScreenRect().Center()));
        ASSERT_TRUE(marker.Owner().IsActive());
        ExpectInSight(marker);
    }
    // The opposite case: a spot away from the panels, {448, 432} on the desktop screen, where the
    // marker has to go away.
    ASSERT_NO_FATAL_FAILURE(PutTipAt(arrow, host.Size * Vec2(0.35f, 0.6f)));
    EXPECT_FALSE(marker.Owner().IsActive()) << "An arrow in the open needs no marker";
}

TEST_P(TutorialMarkers, ShowWhileOnlyTheTipOfTheArrowPeeksOutFromThePanels) {
    LaunchWithSwitches();
    hands.Press("LetsStart");
    WaitForCustomer();
    body.WalkTo(Find("Station_soda").Position());
    const Object& arrow = *TutorialManager::instance->Arrow_CashRegister;
    const RectTransform& marker = *arrow.Require<TutorialArrow>().Marker;
    const Rect cleanliness = Find("Cleanliness").Require<RectTransform>().ScreenRect();
    const Rect pause = PauseManager::instance->Button_Pause->Require<RectTransform>().ScreenRect();
    // A fortieth of the height, 18 pixels on the desktop screen, sets the tip just clear of the
    // panels' lower edges, with the rest of the arrow above it.
    const float below = host.Size.y / 40;
    // Screen y grows upwards, so Min.y is a panel's lower edge. The second spot is halfway across
    // the gap: between edges at 900 and 940, x is 920.
    const std::pair<const char*, Vec2> peeks[] = {
        {"just below the cleanliness", {cleanliness.Center().x, cleanliness.Min.y - below}},
        {"in the gap beside the pause button", {(cleanliness.Max.x + pause.Min.x) / 2, pause.Min.y - below}}};
    for (const auto& [where, tip] : peeks) {
        SCOPED_TRACE(where);
        ASSERT_NO_FATAL_FAILURE(PutTipAt(arrow, tip));
        Frames(2);
        ASSERT_TRUE(marker.Owner().IsActive());
        ExpectInSight(marker);
    }
    // The same column much further down, 324 pixels up on the desktop screen, so that the arrow
    // stands clear.
    ASSERT_NO_FATAL_FAILURE(PutTipAt(arrow, {cleanliness.Center().x, host.Size.y * 0.45f}));
    EXPECT_FALSE(marker.Owner().IsActive()) << "An arrow clear of the panels needs no marker";
}

// Each screen runs every TEST_P of this fixture, and its name ends the test's name, as in
// KeepClearOfTheHudAndTheControls/Phone. GoogleTest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(, TutorialMarkers,
                         testing::Values(Screen{"Desktop", {1280, 720}, false}, Screen{"Phone", {844, 390}, true},
                                         Screen{"Tablet", {1024, 768}, true}, Screen{"Wide", {2520, 1080}, false}),
                         [](const auto& run) { return std::string(run.param.Name); });

}  // namespace
