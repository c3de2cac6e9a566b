#pragma once

#include <map>

#include "autoplay/world.h"

namespace game {
struct ShopItem;
}

namespace autoplay {

/// Books kept beside the game's own. Logs an error when money differs from what was sold and bought, or when there is
/// more of some stock than there was, plus what has been paid for.
class Ledger {
public:
    /// After every frame.
    void Audit();

private:
    using Units = std::map<ItemType, int>;

    void OpenBooks();
    void RecordPurchase();
    void AuditMoney();
    void AuditStock();

    Ref<Component> auditedScene;
    int day = 0;
    bool wasRestarted = false;
    /// In cents.
    long long moneyAtDawn = 0;
    long long money = 0;
    long long spent = 0;
    Units stockAtDawn, mostStock;
    std::vector<const ShopItem*> cart;
};

}  // namespace autoplay
