/*
 * Checks the game's money and stock against separate books after each frame. A new orders manager
 * means a new scene, for which the books are opened by first start, next day or restarted day.
 * After that, purchases are recorded before money is compared, since the comparison needs the
 * updated spending. Stock is counted at longer intervals because that walks through all items in
 * the scene.
 */
#include "autoplay/ledger.h"

#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/money.h"
#include "game/core/player_data_manager.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/management/delivery_package.h"
#include "game/management/shop.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"

namespace autoplay {
namespace {

constexpr int FramesBetweenStocktakings = 120;

long long PriceOf(const CustomerOrder& order) {
    long long price = 0;
    for (const FoodMenu* menu : order.List_FoodItems) price += Cents(menu->Price);
    return price;
}

/// The price of the day's completed orders.
long long Takings() {
    const OrdersManager& orders = *OrdersManager::instance;
    long long sum = 0;
    for (int i = 0; i < orders.CurrentIndexOrders; ++i) sum += PriceOf(orders.CurrentList_CustomerOrderForTheDay[i]);
    return sum;
}

/// Every unit there is, in whatever form. Nothing while a refill shows units twice.
std::optional<std::map<ItemType, int>> CountStock() {
    std::map<ItemType, int> units;
    for (const ShopItem& item : ListAllShopItems::Load().AllShopItems) {
        units[item.ItemType] = BinOf(item.ItemType)->GetCurrentItemAmount();
    }
    // Map references stay valid while other kinds are added, so the loop below can go on adding to
    // this one.
    int& fries = units[ItemType::FrozenFries] += The<FriesStation_DropOff>().GetAmountOfFriesPackedAmount();
    for (const Base_Grab* item : scene::FindAll<Base_Grab>(Inactive::Skip)) {
        if (units.contains(item->ItemType)) ++units[item->ItemType];
        if (auto* basket = dynamic_cast<const FriesBasket*>(item)) fries += basket->GetIsFilled();
        if (auto* box = dynamic_cast<const FriesBox*>(item)) fries += box->isFilled;
        if (auto* package = dynamic_cast<const DeliveryPackage*>(item)) {
            // The bin and the package may both show the same units during a refill, so this count
            // is given up.
            if (package->isAnimatingRefill) return {};
            units[package->ItemTypeInDeliveryPackage] += package->CurrentItemAmount;
        }
    }
    return units;
}

}  // namespace

void Ledger::Audit() {
    const bool isLoading = LoadingScreenManager::instance->GetIsInLoadingScreen();
    // The restart is noted while loading and kept until the books are opened, when the game's own
    // flag may have changed.
    wasRestarted |= isLoading && GlobalVariablesManager::isRestartingDayFromPause;
    if (!OrdersManager::instance || OrdersManager::instance->CurrentList_CustomerOrderForTheDay.empty()) return;
    if (isLoading) return;
    if (!auditedScene) OpenBooks();
    RecordPurchase();
    AuditMoney();
    if (time::Frame() % FramesBetweenStocktakings == 0) AuditStock();
}

void Ledger::OpenBooks() {
    const PlayerDataManager& data = *PlayerDataManager::instance;
    auditedScene = OrdersManager::instance;
    const int before = std::exchange(day, GlobalVariablesManager::CurrentDayNumber);
    if (before == 0) {
        spent = Cents(data.CurrentMoneySpent_ForTheDay);
        // With 100.00 in hand, 30.00 taken and 20.00 spent, the day began with 90.00. This allows
        // for starting in the middle of a day.
        moneyAtDawn = Cents(data.CurrentMoney) - Takings() + spent;
        stockAtDawn = mostStock = CountStock().value();
    } else if (day != before) {
        spent = 0;
        // Nothing has been audited in the new day yet, so money still holds the last amount of the
        // day before.
        moneyAtDawn = money;
        stockAtDawn = mostStock;
    } else if (wasRestarted) {
        // The restarted day begins again from the same dawn, so moneyAtDawn stays and the stock
        // limit goes back.
        spent = 0;
        mostStock = stockAtDawn;
    }
    wasRestarted = false;
}

void Ledger::RecordPurchase() {
    if (Cents(PlayerDataManager::instance->CurrentMoneySpent_ForTheDay) > spent) {
        // The cart is the copy from the previous audit, because paying may already have emptied
        // the game's own.
        for (const ShopItem* pack : cart) {
            spent += Cents(pack->PackPrice());
            mostStock[pack->ItemType] += pack->ItemAmount;
        }
    }
    cart = ShopManager::instance->List_Cart_CurrentOrder_ShopItems;
}

void Ledger::AuditMoney() {
    money = Cents(PlayerDataManager::instance->CurrentMoney);
    const long long extra = money - (moneyAtDawn + Takings() - spent);
    // The customer at the counter pays before the order counts as completed.
    if (extra == 0 || extra == PriceOf(CashRegisterManager::instance->CurrentCustomerOrder)) return;
    log::Error("Day {}: the money is {} cents off what was sold and bought", day, extra);
    // The difference is taken into the books, so one error is logged once and not after every
    // frame.
    moneyAtDawn += extra;
}

void Ledger::AuditStock() {
    const auto stock = CountStock();
    if (!stock) return;
    for (const auto& [kind, units] : *stock) {
        int& most = mostStock[kind];
        if (units > most) log::Error("Day {}: {} more {} than is accounted for", day, units - most, Name(kind));
        // Paid units are in the limit before they arrive. With 5 left and 10 ordered the limit is
        // 15, and it must not sink to 5 until the delivery is there.
        if (units > most || !IsDeliveryOnItsWay()) most = units;
    }
}

}  // namespace autoplay
