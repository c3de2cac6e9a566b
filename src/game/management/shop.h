#pragma once

#include "game/core/buttons.h"
#include "game/management/shop_item.h"

namespace engine {
class AudioSource;
class Image;
class Label;
class ScrollView;
struct AudioClip;
}  // namespace engine

namespace game {

/// One item on sale.
class ShopItemEntry : public Component {
public:
    const ShopItem* ShopItemType = nullptr;
    Ref<Label> Amount_Text, Price_Text;
    Ref<Image> Icon_Image;

    void OnStart() override { UpdateItemEntry(); }
    void UpdateItemEntry();
    void OnClickButton();
};

class Button_ShopItem_AddToCart : public Button_Base {
public:
    Ref<game::ShopItemEntry> ShopItemEntry;

    void OnClickButton() override;
};

/// The cart, and paying for it.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> instance;

    Ref<Object> Parent_CartPanelList;
    /// Shown in the place of an empty cart.
    Ref<Object> Text_CartIsEmpty;
    Ref<Label> Total_Text;
    Ref<ScrollView> ScrollRect_Content_Shop, ScrollRect_Content_CartList;
    const AudioClip* Audio_Buy = nullptr;

    std::vector<const ShopItem*> List_Cart_CurrentOrder_ShopItems;
    float CurrentTotal = 0;

    void OnCreate() override;
    void OnStart() override;

    void AddToCart(const ShopItem& shopitem);
    void OnClickButton_BUY();
    void OnClickButton_CLEAR();
    void ClearCartList();
    void UpdateTotal();
    void ResetScrollView_Shop();
    void Event_OnUpdateOptions_Language();

    /// While a customer waits for food, one pack for each empty bin is sold whatever the money. Otherwise a restaurant
    /// with neither money nor stock could never finish its day. A bin is covered only while no pack of its kind is on
    /// its way, in the yard, on a shelf or in the hand.
    static bool OffersCreditOn(const ShopItem& pack);
    /// Whether the packs that credit covers cost more than the money, so that the shop should say it sells them.
    static bool IsCreditNeeded();

private:
    /// Whether every pack in the cart is one that credit covers, each once.
    bool IsOnCredit() const;

    std::vector<Ref<Object>> List_Cart_CurrentOrderEntries_UI;
    Ref<engine::AudioSource> AudioSource;
};

}  // namespace game
