#pragma once

#include "game/kitchen/item_type.h"

namespace engine {
struct Sprite;
}

namespace game {

/// A kind of stock that the shop sells by the pack.
struct ShopItem {
    game::ItemType ItemType = ItemType::None;
    std::string ItemNameTranslation = "NONE";
    /// Units in a pack.
    int ItemAmount = 0;
    /// Of one unit.
    float Price = 0;
    const Sprite* Icon_Sprite = nullptr;

    std::string GetItemNameTranslation() const;
    /// The terms that ItemNameTranslation may be.
    static std::vector<std::string> GetAllScriptTerms();
    /// An item goes by its ItemType, so there is no name to keep in step.
    void RenameAsset() {}
    float PackPrice() const { return Price * float(ItemAmount); }
};

/// The shop's catalogue.
struct ListAllShopItems {
    std::vector<ShopItem> AllShopItems;

    /// assets/data/shop.json, read once.
    static const ListAllShopItems& Load();
    static std::vector<const ShopItem*> LoadDebugDelivery();
    /// Null for a kind that is not sold.
    const ShopItem* Find(ItemType kind) const;
};

}  // namespace game
