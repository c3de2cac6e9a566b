/*
 * Runs the customers through their visits, from the queue and the order to the table and the way
 * out, and checks their movement, props, voices, bubbles and saved state. Open writes a day to
 * disk and launches it with switches that skip the tutorial and accept any order. NextToOrder then
 * waits for someone at the register, and Serve hands over one item in place of the work at the
 * till and in the kitchen. FinishTheDay repeats this until the way home opens, and its callback
 * lets a test watch each frame.
 */
#include <set>

#include "engine/ai/behavior_tree.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/canvas.h"
#include "game/core/debug_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/saves.h"
#include "game/customers/customer.h"
#include "game/customers/customer_tasks.h"
#include "game/customers/customers_manager.h"
#include "game/customers/tables.h"
#include "game/customers/voice_pack.h"
#include "game/customers/wrong_item_entry.h"
#include "game/kitchen/food_tray.h"
#include "game/management/upgrades.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "support/game_test.h"

using namespace game;

namespace {

CustomersManager& Flow() { return *CustomersManager::instance; }
OrdersManager& Orders() { return *OrdersManager::instance; }
bool CanGoHome() { return GameManager::instance->canGoHome; }
Animator& AnimatorOf(const Customer& customer) { return *customer.Owner().GetAllBelow<Animator>().front(); }

// The kind must be among the ingredients, as the result of the search is used without a check. The
// two stars go from the iterator to the pointer and on to the ingredient.
const Ingredient& IngredientOf(ItemType kind) {
    return **std::ranges::find(AllIngredients(), kind, &Ingredient::ItemType);
}

class Customers : public GameTest {
protected:
    void Open(int day, const std::map<std::string, int>& saved = {}) {
        SaveDay(day);
        // Extra values have to be on disk before the launch, which is when the game reads them.
        for (const auto& [key, value] : saved) OnDisk().Save(key, value);
        DebugManager& switches = LaunchWithSwitches();
        switches.AlwaysSkipTutorial = switches.CustomerAcceptAnyOrder = true;
        // With no orders left, nobody comes and the way home opens instead, so waiting for a
        // customer alone would fail on such a day.
        ASSERT_TRUE(AdvanceUntil([] { return CanGoHome() || !Flow().List_CurrentCustomersSpawned.empty(); }));
    }

    static bool IsSomeoneOrdering() { return CashRegisterManager::instance->NewCustomerOrderIsPending; }

    Customer& NextToOrder() {
        EXPECT_TRUE(AdvanceUntil(IsSomeoneOrdering, 90));
        return *Orders().CurrentCustomer;
    }

    /// Skips the register, and puts one thing on the tray.
    static Object& Serve(ItemType kind) {
        // Taking back the pending flag stands in for the dialogue at the till. The tray is read
        // only after the preparation has started, so that it is the one for this order.
        CashRegisterManager::instance->NewCustomerOrderIsPending = false;
        Orders().StartPreparingOrder();
        Object& tray = *Orders().CurrentFoodTray;
        Object& item = *PoolManager::instance->SpawnFromPool(Name(kind), tray.Position(), tray.Rotation());
        item.SetParent(&tray);
        Orders().AddItemServed(item.Require<Base_Grab>());
        return item;
    }

    /// Serves everyone who comes, and returns their names.
    std::vector<std::string> FinishTheDay(const std::function<void()>& everyFrame = [] {}) {
        std::vector<std::string> served;
        const auto work = [&] {
            everyFrame();
            // Serving waits until the line is full or the last customer has come. This keeps the
            // room as crowded as it can get, which is the hardest case for walking without
            // collisions.
            const bool isLineFull = std::ssize(Flow().List_CurrentCustomersSpawned) == Flow().MaxCustomersInScene;
            if (IsSomeoneOrdering() && (isLineFull || Flow().wasLastOrderAndCustomer_ForSpawning)) {
                served.push_back(Orders().CurrentCustomer->Owner().Name);
                Serve(ItemType::Cup);
            }
            return CanGoHome();
        };
        EXPECT_TRUE(AdvanceUntil(work, 400));
        return served;
    }
};

// The sphere reaches from 0.33 to 0.67 above the feet, so it clears the floor and meets chairs and
// tables. Only solid colliders of the default layer count, which leaves out trigger areas.
bool StandsInFurniture(Vec3 feet) {
    Collider* found[4];
    return !physics::OverlapSphere(feet + axis::Up * 0.5f, 0.17f, found, {Layer::Default}, Triggers::Ignore).empty();
}

TEST_F(Customers, ABusyDayBringsOnePerOrderAndNobodyWalksThroughAnythingOrJumps) {
    Open(7);
    std::map<const Customer*, Vec3> before;
    std::size_t most = 0;
    float closest = Infinity;
    float longestStep = 0;
    int framesInFurniture = 0;
    const auto served = FinishTheDay([&] {
        const auto& present = Flow().List_CurrentCustomersSpawned;
        most = std::max(most, present.size());
        for (const Customer* each : present) {
            const Vec3 place = each->Owner().Position();
            // Someone seen for the first time has no earlier place to measure from. For the
            // others, a long step within one frame means a jump.
            if (before.contains(each)) longestStep = std::max(longestStep, glm::distance(place, before[each]));
            before[each] = place;
            // Matches both the plain walk and the walk with a tray. Other states are left out
            // because a seated customer rightly touches the chair.
            if (AnimatorOf(*each).CurrentState().ends_with("Walk")) framesInFurniture += StandsInFurniture(place);
            for (const Customer* other : present) {
                if (other != each) closest = std::min(closest, glm::distance(place, other->Owner().Position()));
            }
        }
    });
    EXPECT_EQ(std::ssize(served), Orders().GetCurrentList_CustomerOrderForTheDay_Count());
    // Nobody is served twice, since a returning customer would make the set smaller than the list.
    EXPECT_EQ(std::set(served.begin(), served.end()).size(), served.size());
    EXPECT_EQ(most, 5u);
    EXPECT_GT(closest, 0.25f) << "shoulders may brush in a narrow aisle, no more";
    EXPECT_LT(longestStep, 0.06f);
    EXPECT_EQ(framesInFurniture, 0);
    EXPECT_TRUE(Flow().List_CurrentCustomersSpawned.empty());
    for (const Table* table : TablesManager::instance->List_AllTables) EXPECT_FALSE(table->Table_isOccupied);
    // Trays and cups must be back in their pools at the end of the day, or the pools would grow
    // with each customer.
    for (const Pooled* pooled : scene::FindAll<Pooled>()) {
        EXPECT_FALSE(pooled->IsInUse && (pooled->Tag == "FoodTray" || pooled->Tag == "Cup")) << pooled->Tag;
    }
}

TEST_F(Customers, TheTrayIsCarriedLevelAndTheFoodReachesTheMouth) {
    Open(1);
    const std::pair<ItemType, std::string_view> meals[] = {{ItemType::Cup, "Drink"}, {ItemType::FriesBox, "EatFries"}};
    for (const auto& [kind, clip] : meals) {
        Customer& customer = NextToOrder();
        const Object& food = Serve(kind);
        const Object& tray = *Orders().CurrentFoodTray;
        ASSERT_TRUE(AdvanceUntil([&] { return AnimatorOf(customer).CurrentState() == "TrayWalk"; }));
        // Leaves time for the arms to settle into the pose before they are measured.
        Advance(0.5f);
        // An upward axis of 0.998 allows a tilt of about 3.6 degrees.
        EXPECT_GT(tray.Up().y, 0.998f);
        // Measured in the customer's own space, so the result does not depend on which way they
        // are walking. The tray belongs 0.96 up and 0.39 in front of them.
        EXPECT_LT(glm::distance(customer.Owner().InverseTransformPoint(tray.Position()), {0, 0.96f, 0.39f}), 0.04f);

        ASSERT_TRUE(AdvanceUntil([&] { return AnimatorOf(customer).CurrentState() == clip; }));
        Advance(0.8f);
        EXPECT_EQ(customer.Owner().Position(), customer.ChosenSeat().Owner().Position());
        EXPECT_EQ(tray.Position(), customer.ChosenSeat().FoodTrayPlacement->Position());
        // A point given relative to the head bone, so it follows the head as the animation moves
        // it. The food is measured from 0.14 above its own origin.
        const Vec3 mouth = customer.CurrentCustomer_HeadBone->TransformPoint({0, 0.095f, 0.175f});
        EXPECT_LT(glm::distance(food.TransformPoint({0, 0.14f, 0}), mouth), kind == ItemType::Cup ? 0.08f : 0.25f);
    }
}

TEST_F(Customers, WithNoFreeTableTheFoodIsTakenAwayAndTheNextVisitStartsAfresh) {
    Open(1);
    // With one customer in the roster and one allowed in the scene, the next visit has to be by
    // the same person. That is how leftovers of the first visit would show.
    Flow().List_AllAvailableCustomers.resize(1);
    Flow().MaxCustomersInScene = 1;
    for (Table* table : TablesManager::instance->List_AllTables) table->SetTableIsOccupied(true);
    Customer& customer = NextToOrder();
    const Object& cup = Serve(ItemType::Cup);
    ASSERT_TRUE(AdvanceUntil([&] { return !customer.isSpawned; }));
    EXPECT_FALSE(cup.Require<Pooled>().IsInUse);
    // The place where customers are parked between visits, below the floor.
    EXPECT_EQ(customer.Owner().Position(), Vec3(0, -5, 0));

    EXPECT_EQ(&NextToOrder(), &customer);
    Advance(1);
    EXPECT_EQ(AnimatorOf(customer).CurrentState(), "Idle");
    // The first day has three orders. One was served above, so two remain, including the one
    // already waiting at the register.
    EXPECT_EQ(FinishTheDay().size(), 2u);
}

TEST_F(Customers, TheWayHomeOpensWhenSpawningEndsAfterTheLastHasLeft) {
    // One of the three orders counts as done, which leaves the two that the loop serves.
    Open(1, {{"CurrentIndexOrders", 1}});
    // Long enough for the last customer to be gone while the timer still runs.
    Flow().CustomerSpawningTimerMin = Flow().CustomerSpawningTimerMax = 100;
    for (int order = 1; order < 3; ++order) {
        NextToOrder();
        Serve(ItemType::Cup);
    }
    ASSERT_TRUE(AdvanceUntil([] { return Flow().List_CurrentCustomersSpawned.empty(); }, 60));
    // An empty room is not enough: the spawning has to find out first that no order is left, and
    // it does so only when its timer runs out.
    EXPECT_FALSE(CanGoHome());
    EXPECT_TRUE(AdvanceUntil(CanGoHome, 100));
}

TEST_F(Customers, ExactlyTheUncompletedOrdersBringCustomersWhateverTheSavedIndexSays) {
    // Three orders less those done gives the number of customers, so two done leave one, whether
    // the saved index is 1 or 99. The index may be negative or beyond the roster and must change
    // nothing.
    const struct {
        int OrdersDone, SavedIndex;
        std::size_t Expected;
    } cases[] = {{2, 1, 1}, {3, 2, 0}, {1, -4, 2}, {2, 99, 1}};
    for (const auto& [done, index, expected] : cases) {
        Open(1, {{"CurrentIndexOrders", done}, {"CurrentIndexCustomer", index}});
        EXPECT_EQ(FinishTheDay().size(), expected) << done << " done, index " << index;
    }
}

TEST_F(Customers, AReloadedDayGoesOnWithTheSameShuffledRoster) {
    // Joins the names in order, so two rosters compare equal only if their order matches too.
    const auto roster = [] {
        std::string names;
        for (const Customer* each : Flow().List_AllAvailableCustomers) names += each->Owner().Name;
        return names;
    };
    Open(1);
    const std::string firstDay = roster();
    Open(3);
    const std::string thirdDay = roster();
    EXPECT_NE(thirdDay, firstDay);
    NextToOrder();
    Serve(ItemType::Cup);
    // Gives the served order time to be counted before the state is saved.
    Advance(1.5f);
    Flow().SaveCustomersData();
    Orders().SaveOrdersData();

    // A roster shuffled anew would come out differently with this seed, so an equal one must have
    // been restored from the save.
    ++host.Device.Seed;
    Open(3);
    EXPECT_EQ(roster(), thirdDay);
    // The customer in front is the second in the roster. The first was served before the reload
    // and does not come again.
    EXPECT_EQ(Flow().List_CurrentCustomersSpawned.front(), Flow().List_AllAvailableCustomers[1].Get());
}

TEST_F(Customers, ThePropInTheHandIsWhatTheRegisterIsTold) {
    Open(1);
    Customer& customer = NextToOrder();
    const auto& till = *CashRegisterManager::instance;
    const auto& prop = customer.CurrentCustomerPaymentObj->Require<CustomerPayment>();
    int cards = 0;
    // Each handover draws the means of payment again. Exactly one of card and bills may be
    // visible, and it must agree with what the till was told.
    for (int i = 0; i < 100; ++i) {
        customer.SetIsHandingOverMoney(true, *till.RepereLookAtForCustomer);
        ASSERT_EQ(prop.Card_Payment->IsActive(), till.CurrentCustomerIsPayingByCard);
        ASSERT_NE(prop.Dollar_Bills->IsActive(), till.CurrentCustomerIsPayingByCard);
        cards += till.CurrentCustomerIsPayingByCard;
    }
    // A fair draw has a standard deviation of 5 over 100 tries, so 17 leaves room for more than
    // three of them.
    EXPECT_NEAR(cards, 50, 17);
    customer.SetIsHandingOverMoney(false, *till.RepereLookAtForCustomer);
    EXPECT_FALSE(prop.Owner().IsActive());
}

// The amount handed over is drawn only when the payment is taken, so the bills in the hand may tell no value: no
// figure, and no colour that the drawer's bills of one value have and the others lack.
TEST_F(Customers, TheBillsInTheHandTellNoValueThatTheRegisterCouldContradict) {
    const auto coloursOf = [](Object& model) {
        std::set<std::array<int, 3>> colours;
        for (const MeshRenderer* part : model.GetAllBelow<MeshRenderer>()) {
            for (const Mesh::Vertex& vertex : part->GetMesh()->Vertices) {
                // Rounded to whole steps of 255, so that tiny differences between floats do not
                // make two colours out of one.
                const Vec3 albedo = glm::round(vertex.Albedo * 255.0f);
                colours.insert({int(albedo.r), int(albedo.g), int(albedo.b)});
            }
        }
        return colours;
    };
    // For each colour, the values of the bills that show it. A colour found on several bills gives
    // nothing away, while one found on the 500 alone would point to that value.
    std::map<std::array<int, 3>, std::set<int>> valuesWith;
    for (const int cents : {100, 500, 1000, 2000, 5000}) {
        for (const auto& colour :
             coloursOf(AddModel(Object::Create("Bill"), "items/Change_" + std::to_string(cents)))) {
            valuesWith[colour].insert(cents);
        }
    }
    std::set<int> told;
    for (const auto& colour :
         coloursOf(AddModel(Object::Create("Payment"), "items/CustomerPayment").Find("Dollar_Bills"))) {
        const auto found = valuesWith.find(colour);
        // Colours that are on no bill of the drawer are ignored, as they cannot contradict it.
        if (found != valuesWith.end() && found->second.size() == 1) told.insert(*found->second.begin());
    }
    EXPECT_EQ(told, std::set<int>{});
}

TEST_F(Customers, OrderLinesFollowOneAnotherAndAMissingOneIsSkipped) {
    Open(1);
    Customer& customer = *Flow().List_CurrentCustomersSpawned.front();
    // Pairs a category with a type from elsewhere, so that no voice has a line for it. It stands
    // between two good ones to show that the queue goes on after a gap.
    const FoodMenu unheardOf{FoodCategory::Drinks, FoodMenuType::Nuggets};
    customer.PlayOrderVoiceLine({FindMenu(FoodMenuType::Cola), &unheardOf, FindMenu(FoodMenuType::Fries)});
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Can't find order voice line! Voice for FoodMenu = Nuggets"});

    Advance(0.3f);
    // The first line has left the queue and is being spoken, the unknown one was dropped, and the
    // fries wait their turn.
    ASSERT_EQ(customer.Current_Queue_Voice_Lines_Order.size(), 1u);
    const std::string fries = customer.Current_Queue_Voice_Lines_Order.front()->Name;
    EXPECT_TRUE(fries.ends_with("then_fries"));
    EXPECT_EQ(audio::TimesPlayed(fries), 0);
    EXPECT_TRUE(AdvanceUntil([&] { return audio::TimesPlayed(fries) == 1; }, 5));
}

TEST_F(Customers, EveryVoiceCanOrderEveryMenu) {
    for (const Data& entry : Data::Load("customers").Items()) {
        for (const FoodMenu* menu : AllMenus()) {
            // Entries without a category are not things to order and need no line. For the rest,
            // both forms must exist in each voice that the customer data names, or an order would
            // be spoken with gaps.
            if (menu->FoodCategory == FoodCategory::None) continue;
            const CustomerVoicePack& voice = *LoadVoicePack(entry["voice"].AsString());
            EXPECT_TRUE(voice.PickOrderLine(*menu, true) && voice.PickOrderLine(*menu, false))
                << Name(menu->FoodMenuType);
        }
    }
}

TEST_F(Customers, TheBubbleMarksTheFirstTwoWrongItems) {
    using enum CookingState;
    Open(1);
    Customer& customer = *Flow().List_CurrentCustomersSpawned.front();
    // The cooking state can overrule the missing flag: overcooked buns are marked as unexpected
    // and burnt though passed as missing, and perfect fries get no mark. For cheese the burning
    // state changes nothing. Here burnt means that the icon is not the ingredient's own.
    const struct {
        ItemType Kind;
        bool IsMissing;
        CookingState State;
        std::string Marks;
    } cases[] = {{ItemType::Lettuce, true, None, "missing "},
                 {ItemType::Cheese, false, isBurning, "unexpected "},
                 {ItemType::Beef_Patty, false, isUnCooked, "grill "},
                 {ItemType::Bacon, true, isUnCooked, "missing grill "},
                 {ItemType::Buns, true, isOvercooked, "unexpected burnt"},
                 {ItemType::Fries, true, isPerfectlyCooked, ""}};
    for (const auto& [kind, isMissing, state, marks] : cases) {
        customer.ResetWrongItemsInOrderDetails();
        // Adds the same item three times, though the bubble has room for two. The reset before it
        // keeps entries of the previous case from filling those places.
        for (int i = 0; i < 3; ++i) customer.AddWrongItemInOrderDetails(IngredientOf(kind), isMissing, state);
        ASSERT_EQ(customer.Parent_WrongOrderDetails->Children().size(), 2u);
        const auto& icon = customer.List_WrongOrderDetailsGo[0]->Require<OrderWrongItemCustomerEntry>();
        EXPECT_EQ(fmt::format("{}{}{}{}", icon.Icon_MissingGo->IsActive() ? "missing " : "",
                              icon.Icon_UnexpectedGo->IsActive() ? "unexpected " : "",
                              icon.Icon_Grill->IsActive() ? "grill " : "",
                              icon.Icon_Item->Sprite == IngredientOf(kind).Icon ? "" : "burnt"),
                  marks);
    }

    customer.SetDialogWrongOrderIsShowing(false);
    // Shown again right after being hidden. The end of the first hiding must not switch the canvas
    // off once the second showing has begun.
    customer.SetDialogWrongOrderIsShowing(true);
    Advance(1);
    EXPECT_TRUE(customer.Canvas_CustomerMain->Enabled());
    customer.SetDialogWrongOrderIsShowing(false);
    Advance(0.3f);
    EXPECT_FALSE(customer.Canvas_CustomerMain->Enabled());
}

TEST_F(Customers, OnlyAHardThrowMakesACustomerFlinch) {
    Open(1);
    Customer& customer = NextToOrder();
    // The gentle throw comes first, because a flinch set off by the hard one could still be
    // playing when the other is checked.
    for (const auto& [speed, flinches] : {std::pair(3.0f, false), std::pair(9.0f, true)}) {
        const Vec3 start = customer.Owner().TransformPoint({0, 1.3f, 0.6f});
        auto& tomato = PoolManager::instance->SpawnFromPool("Tomato", start)->Require<Base_Grab>();
        tomato.SetPhysicsIsEnabled(true);
        // The tomato starts in front of the customer at a height of 1.3, so flying against their
        // forward direction takes it towards them.
        tomato.Rigidbody->SetVelocity(-customer.Owner().Forward() * speed);
        // Running into the limit of one second is the expected result for the gentle throw, so the
        // return value is compared and not required to be true.
        EXPECT_EQ(AdvanceUntil([&] { return AnimatorOf(customer).CurrentState(1) == "Flinch"; }, 1), flinches);
    }
}

TEST_F(Customers, BigHeadsOutlastTheAnimationAndReachThoseStillParked) {
    Open(1);
    UpgradesManager::instance->OnUpgradeChange_BigHeadMode(true);
    // Long enough for the animation to write the bones many times, which would undo a scale that
    // was set only once.
    Advance(3);
    // Goes through the whole roster and not just those in the scene, since parked customers must
    // come back with big heads too.
    for (const Customer* each : Flow().List_AllAvailableCustomers) {
        EXPECT_EQ(each->CurrentCustomer_HeadBone->LocalScale(), Vec3(3));
    }
}

TEST_F(Customers, TasksCompareStatesFindTheNearestStationAndLookAheadOfATarget) {
    Ref<BehaviorTree> tree;
    Build([&] {
        tree = Object::Create("Thinker").Add<BehaviorTree>();
        // The state is not standing by at first, so the first branch fails and the selector moves
        // on to the sequence. There each task needs the result of the one before it, and a failure
        // would leave the thinker unturned.
        tree->Load(Data::Parse(R"({"variables": ["State", "All", "Nearest"], "root": {"task": "Selector", "children": [
            {"task": "CompareAIState", "CurrentAIState": "$State", "EqualTo": "isStandingBy"},
            {"task": "Sequence", "children": [
                {"task": "SetSharedAIState", "targetVariable": "$State", "targetValue": "isEating"},
                {"task": "CompareAIState", "CurrentAIState": "$State", "EqualTo": "isEating"},
                {"task": "GetClosestTrayDisposalStation", "ListTrayDisposalStations": "$All", "FoundDestination": "$Nearest"},
                {"task": "LookAtV2", "targetLookAt": "$Nearest", "LookInFront": true}]}]}})",
                               "tree"),
                   CustomerTaskTypes());
        // The last two stations are equally far from the origin, and the one listed first wins.
        // They are added after loading, which is what creates the list variable.
        for (const float x : {3.0f, 1.0f, -1.0f}) {
            (*tree->Variable<ObjectList>("All")).emplace_back(Object::Create("Station"))->SetPosition({x, 0, 0});
        }
    });
    // The look goes to a point one unit in front of the station at x = 1, so to (1, 0, 1), which
    // is 45 degrees. The station at 3 would give about 72, and looking straight at the nearest one
    // would give 90.
    EXPECT_NEAR(tree->Owner().LocalEulerAngles().y, 45, 0.01f);
}

}  // namespace
