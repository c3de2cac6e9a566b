/*
 * Shops at the restaurant's computer and follows the packs from the cart to the yard and into the
 * bins. SetUp leaves the player seated at the computer, so a test that fetches something presses
 * Close first. Money is compared in whole cents through Cents, since prices and balances are
 * floats. An ordinary delivery takes 15 seconds, and the waits are chosen around that number.
 */
#include "game/management/shop.h"

#include "engine/services/services.h"
#include "game/core/money.h"
#include "game/management/computer.h"
#include "game/management/delivery.h"
#include "game/orders/orders_manager.h"
#include "support/restaurant_test.h"

using namespace game;

namespace {

class Shop : public RestaurantTest {
protected:
    void SetUp() override {
        Open();
        Use("Station_computer/Computer");
        Advance(0.5f);
    }

    void Buy(const std::vector<ItemType>& kinds) {
        hands.Press("Shop");
        for (const ItemType kind : kinds) hands.Press(Name(kind));
        hands.Press("Buy");
    }
};

TEST_F(Shop, APackForEveryBinCanBeBoughtFetchedUnpackedAndBinned) {
    std::vector<ItemType> kinds;
    for (const ContainerItem* bin : scene::FindAll<ContainerItem>()) kinds.push_back(bin->ItemTypeInContainer);
    Buy(kinds);
    // The two sums make 80.00: what the packs cost is taken from the money and booked as spent,
    // with nothing lost between.
    EXPECT_EQ(Cents(PlayerDataManager::instance->CurrentMoneyToSave), 2700);
    EXPECT_EQ(Cents(PlayerDataManager::instance->CurrentMoneySpent_ForTheDay), 5300);
    EXPECT_EQ(DeliveryManager::instance->List_CurrentDeliveryEntries.at(0)->Timer_Text->Text, "00min15s");
    hands.Press("Close");
    // One second short of the 15 on the timer, so the yard must still be empty. The next wait goes
    // well past it.
    Advance(14);
    EXPECT_TRUE(Packages().empty());
    Advance(5);
    ASSERT_EQ(Packages().size(), kinds.size());

    for (std::size_t left = kinds.size(); left > 0; --left) {
        // The list is kept in a local because next points into it until the bin has been found. It
        // is fetched anew in each round, as the pack thrown away last is gone from it.
        const auto packages = Packages();
        // Packs may lie behind or under others, so the round takes whichever one can be reached
        // now.
        const auto next = std::ranges::find_if(packages, [&](DeliveryPackage* each) { return body.CanReach(*each); });
        ASSERT_NE(next, packages.end()) << left << " left";
        body.Use(**next);
        const ContainerItem& bin = Bin((*next)->GetItemTypeInDeliveryPackage());
        body.Use(bin);
        Advance(3);
        EXPECT_EQ(bin.GetCurrentItemAmount(), bin.DefaultItemAmount + 10) << bin.GetDictionarySaveName();
        // The emptied pack is still in the hand after the refill, and it leaves the count of
        // packages when it goes into the trash.
        Use("Station_trash_can/TrashCan");
        ASSERT_EQ(Packages().size(), left - 1);
    }
    EXPECT_FALSE(WasLogged("Pool with tag"));
}

TEST_F(Shop, ACartIsComparedWithTheMoneyInWholeCents) {
    ShopManager& shop = *ShopManager::instance;
    PlayerDataManager& till = *PlayerDataManager::instance;
    const ShopItem dime{ItemType::Cup, "Shop_CUP", 1, 0.1f};
    for (int i = 0; i < 10; ++i) shop.AddToCart(dime);
    // Ten times 0.1f adds up to slightly more than 1 in float. Without this excess the test would
    // prove nothing, because a plain float comparison would also let one dollar pay.
    ASSERT_GT(shop.CurrentTotal, 1.0f);

    till.CurrentMoney = 0.99f;
    hands.Press("Buy");
    EXPECT_EQ(shop.List_Cart_CurrentOrder_ShopItems.size(), 10u);
    EXPECT_EQ(audio::TimesPlayed("ui/error"), 1);

    // Exactly 100 cents pays for the cart and must leave exactly 0, not a tiny negative remainder.
    till.CurrentMoney = 1;
    hands.Press("Buy");
    EXPECT_EQ(till.CurrentMoney, 0);
    EXPECT_EQ(shop.Total_Text->Text, "$ 0.00");
}

TEST_F(Shop, CreditCoversAnEmptyBinOnceUntilItsPackIsEmptied) {
    PlayerDataManager& till = *PlayerDataManager::instance;
    const ShopItem* buns = ListAllShopItems::Load().Find(ItemType::Buns);
    const float pack = buns->PackPrice();
    till.CurrentMoney = till.CurrentMoneyToSave = 0;
    Bin(ItemType::Buns).SetItemAmount(0);
    OrdersManager::instance->OrderIsPending = true;
    // Tells whether a purchase went through by whether the money changed. A refused cart is
    // cleared, or its buns would still be there to be bought along with the next attempt.
    const auto buys = [&](const char* when) {
        const int before = Cents(till.CurrentMoney);
        EXPECT_EQ(ShopManager::IsCreditNeeded(), ShopManager::OffersCreditOn(*buns)) << when;
        Buy({ItemType::Buns});
        if (!ShopManager::instance->List_Cart_CurrentOrder_ShopItems.empty()) hands.Press("Clear");
        return Cents(till.CurrentMoney) != before;
    };

    ASSERT_TRUE(buys("with nothing of the kind anywhere"));
    EXPECT_EQ(Cents(till.CurrentMoneyToSave), -Cents(pack));
    EXPECT_FALSE(buys("on its way"));
    EXPECT_FALSE(buys("again"));
    Advance(20);
    ASSERT_EQ(Packages().size(), 1u);
    EXPECT_FALSE(buys("in the yard"));
    EXPECT_EQ(Cents(till.CurrentMoney), -Cents(pack));

    // The pack stays in the yard but holds nothing, so it no longer counts as supply. Credit is
    // offered a second time and the debt grows to two packs.
    DeliveryPackage& package = *Packages().front();
    package.RemoveItemAmount(package.GetCurrentItemAmount());
    EXPECT_TRUE(buys("once the pack is emptied"));
    EXPECT_EQ(Cents(till.CurrentMoney), -2 * Cents(pack));
}

TEST_F(Shop, OnlyAVideoWatchedToItsEndBringsTheDeliveryAndOnlyOnce) {
    struct Videos : AdsService {
        int Shown = 0;
        bool IsRewardedVideoAvailable() const override { return true; }
        // The first video reports false, as if closed early, and the second reports true. The
        // callback runs inside the call, so the result can be checked right after the press.
        void ShowRewardedVideo(Callback<bool> onClosed) override { onClosed(++Shown > 1); }
    };
    OutsideServices().Ads = std::make_unique<Videos>();
    Buy({ItemType::Buns, ItemType::Buns});
    hands.Press("InstantDelivery");
    EXPECT_TRUE(Packages().empty());
    hands.Press("InstantDelivery");
    EXPECT_EQ(Packages().size(), 2u);
    // Runs past the 15 seconds of the ordinary delivery, which must not bring the same two packs
    // again.
    Advance(16);
    EXPECT_EQ(Packages().size(), 2u);

    hands.Press("Close");
    Frames(2);
    EXPECT_TRUE(DeliveryManager::instance->List_CurrentDeliveryEntries.empty());
    EXPECT_TRUE(ComputerManager::instance->CanvasGroup_ShopMenu->Interactable);
    EXPECT_FALSE(ComputerManager::instance->isUsingComputerLaptop);
}

TEST_F(Shop, DeliveriesThatNobodyFetchesPileUpInTheYard) {
    const std::vector cart(36, ListAllShopItems::Load().Find(ItemType::Cup));
    for (int delivery = 0; delivery < 2; ++delivery) {
        DeliveryManager::instance->DeliverPackage(cart);
        Advance(3);
    }
    ASSERT_EQ(Packages().size(), 2 * cart.size());
    for (const DeliveryPackage* package : Packages()) {
        // Measured from the spawn point, so the bounds do not depend on where the yard lies in the
        // restaurant.
        const Vec3 moved = package->Owner().Position() - DeliveryManager::instance->DeliverySpawnPosition->Position();
        EXPECT_TRUE((Bounds{{-1.5f, -0.15f, -2}, {3, 2.2f, 2}}.Contains(moved))) << moved.x << ", " << moved.y;
    }
}

}  // namespace
