/*
 * Reads the shop's catalogue from its data file, checking each item's name against the
 * localization terms, and looks items up by kind. The rest of the game holds pointers into this
 * one catalogue.
 */
#include "game/management/shop_item.h"

#include "engine/text/localization.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

ShopItem ReadShopItem(const Data& data) {
    const ItemType kind = ReadEnum<ItemType>(data["ItemType"]);
    const Data term = data["ItemNameTranslation"];
    // The binary search relies on the terms being sorted. An unknown term is reported at loading,
    // not when the name is first shown.
    if (!std::ranges::binary_search(ShopItem::GetAllScriptTerms(), term.AsString())) term.Fail("is not a term");
    return {kind, term.AsString(), data["ItemAmount"].AsInt(), data["Price"].AsFloat(),
            LoadSprite("icons/" + Name(kind))};
}

}  // namespace

std::string ShopItem::GetItemNameTranslation() const { return Translate(ItemNameTranslation); }

std::vector<std::string> ShopItem::GetAllScriptTerms() { return localization::Terms(); }

const ListAllShopItems& ListAllShopItems::Load() {
    // Built on the first call and constant from then on, so pointers to its items stay valid until
    // the program ends.
    static const ListAllShopItems catalogue = [] {
        ListAllShopItems read;
        for (const Data& item : Data::Load("shop")["AllShopItems"].Items())
            read.AllShopItems.push_back(ReadShopItem(item));
        return read;
    }();
    return catalogue;
}

std::vector<const ShopItem*> ListAllShopItems::LoadDebugDelivery() {
    std::vector<const ShopItem*> items;
    for (const Data& name : Data::Load("shop")["List_Debug_ShopItems"].Items()) {
        items.push_back(Load().Find(ReadEnum<ItemType>(name)));
        // Find gives null for a kind that is not sold, so the list returned holds no null.
        if (!items.back()) name.Fail("the shop does not sell this");
    }
    return items;
}

const ShopItem* ListAllShopItems::Find(ItemType kind) const {
    const auto found = std::ranges::find(AllShopItems, kind, &ShopItem::ItemType);
    return found == AllShopItems.end() ? nullptr : &*found;
}

}  // namespace game
