/*
 * Checks how the list of a day's orders is drawn at random, saved and read back. Resume starts the
 * game from a prepared save, and the resulting list is reduced to menu types so that it can be
 * compared with lists written out in the test. An empty saved list makes the game draw its own.
 */
#include <set>

#include "counter_test.h"

namespace game {
namespace {

using enum FoodMenuType;

class DayList : public CounterTest {
protected:
    static std::vector<Order> Listed() {
        std::vector<Order> listed;
        for (const auto& order : Orders().CurrentList_CustomerOrderForTheDay) {
            listed.push_back(TypesOf(order.List_FoodItems));
        }
        return listed;
    }
};

TEST_F(DayList, RandomDaysHaveSevenOrEightSortedOrdersOfDistinctCategories) {
    Resume(3, {});
    // Burgers, sides, drinks and ice creams are numbered by the thousand, in the order they are listed in.
    const auto family = [](FoodMenuType type) { return int(type) / 1000; };
    std::set<std::size_t> lengths;
    std::set<FoodMenuType> seen;
    float orders = 0, singles = 0, singleBurgers = 0;
    for (int day = 0; day < 500; ++day) {
        const auto list = Orders().GenerateRandomCustomerOrdersListForTheDay();
        lengths.insert(list.size());
        for (const CustomerOrder& order : list) {
            const Order types = TypesOf(order.List_FoodItems);
            ASSERT_TRUE(!types.empty() && types.size() <= 3);
            // Searches for neighbours whose family does not rise. Finding none proves both the
            // sorting and the distinct categories: families 0, 1, 3 pass, while 0, 2, 2 or 2, 0
            // would be caught.
            ASSERT_EQ(std::ranges::adjacent_find(types, std::greater_equal(), family), types.end());
            seen.insert(types.begin(), types.end());
            ++orders;
            singles += types.size() == 1;
            singleBurgers += types.size() == 1 && family(types[0]) == 0;
        }
    }
    EXPECT_EQ(lengths, (std::set<std::size_t>{7, 8}));
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_FALSE(seen.contains(Nuggets));
    // Five hundred days give 3500 to 4000 orders, enough for the shares to settle well within
    // these tolerances.
    EXPECT_NEAR(singles / orders, 0.33f, 0.03f);
    EXPECT_NEAR(singleBurgers / singles, 0.4f, 0.05f);

    // With the other three families ruled out, an order must still not be empty: it falls back to
    // a single portion of fries.
    Orders().BurgersProbability = Orders().DrinksProbability = Orders().IceCreamProbability = 0;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TypesOf(Orders().GenerateRandomCustomerOrder()), Order{Fries});
}

TEST_F(DayList, ARandomDayComesBackFromItsSave) {
    Resume(4, {});
    const auto drawn = Listed();
    Orders().IndexOrderToSave = 2;
    Orders().SaveOrdersData();
    // With another seed a newly drawn day would come out differently, so an equal list must have
    // come from the save.
    host.Device.Seed += 1;
    Launch();
    AwaitCustomer();
    EXPECT_EQ(Listed(), drawn);
    EXPECT_EQ(TypesOf(Orders().GetCurrentCustomerOrder()), drawn[2]);
}

TEST_F(DayList, ADamagedSaveLeavesADayThatCanBeFinished) {
    const auto unknown = FoodMenuType(77);
    // An index of 2 with two orders is kept, as it means the day is done, while 3 and -1 go back
    // to 0. When unusable orders drop out, the index moves with its order: Fries was third and is
    // now second, so 2 becomes 1. In the last case repeats and a second drink are removed from the
    // order, and Nuggets is dropped.
    const struct {
        std::vector<Order> Saved;
        int SavedIndex;
        std::vector<Order> Listed;
        int Index;
    } cases[] = {
        {{{Cola}, {Fries}}, 2, {{Cola}, {Fries}}, 2},
        {{{Cola}, {Fries}}, 3, {{Cola}, {Fries}}, 0},
        {{{Cola}, {Fries}}, -1, {{Cola}, {Fries}}, 0},
        {{{unknown}, {Cola, unknown}, {Fries}, {}}, 2, {{Cola}, {Fries}}, 1},
        {{{Nuggets}, {Cola, Cola, Lemonade, Fries, Fries, Fries}}, 0, {{Cola, Fries}}, 0},
    };
    for (const auto& each : cases) {
        Resume(3, each.Saved, each.SavedIndex);
        EXPECT_EQ(Listed(), each.Listed);
        EXPECT_EQ(Orders().CurrentIndexOrders, each.Index) << "saved as " << each.SavedIndex;
    }
}

}  // namespace
}  // namespace game
