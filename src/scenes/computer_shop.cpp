/*
 * Fills the computer's shop page: a grid with one tile for each item on sale, the cart beside it,
 * and a note about credit. AddShopPage loads the item list, builds the tiles from it and passes
 * the scroll areas, the texts and the cart's buttons to the ShopManager. A press on a tile is
 * handled by the tile's own component, while Clear and Buy call the manager directly.
 */
#include "engine/audio/audio.h"
#include "game/core/money.h"
#include "game/core/player_data_manager.h"
#include "game/management/computer.h"
#include "game/management/shop.h"
#include "scenes/computer_pages.h"
#include "scenes/hud.h"

namespace scenes {
namespace {

constexpr float CartWidth = 372;

/// The whole tile is the button, named after the item's kind.
void AddShopTile(Widget grid, const ShopItem& item) {
    auto& tile = Named(Name(item.ItemType), AddBlankButton(grid, Sized(166, 146), color::White));
    auto& entry = tile.Owner().Add<ShopItemEntry>();
    // Keeps the address of the item and not a copy, so the loaded list has to live as long as the
    // tiles.
    entry.ShopItemType = &item;
    AddLabel(tile, TopBand(30, 3, 5), Term(item.ItemNameTranslation), 25).Wraps = false;
    entry.Icon_Image = AddIcon(tile, At(anchor::TopLeft, {18, -32}, {70, 70}), {});
    entry.Amount_Text = AddLabel(tile, At(anchor::TopRight, {-8, -50}, {62, 34}), "", 26);

    auto& tag = AddImage(tile, BottomBand(32, 10, 10), "ui/pill", palette::Teal);
    AddIcon(tag, At(anchor::Right, {-8, 0}, {22, 22}), "ui/icon_plus");
    entry.Price_Text = AddLabel(tag, Fill(10, 0, 32, 0), "", 26, color::White);
    // Sits on the same object as the button and refers to the entry, which tells it what to put in
    // the cart.
    tile.Owner().Add<Button_ShopItem_AddToCart>().ShopItemEntry = entry;
}

void AddCart(Widget page, ShopManager& shop) {
    auto& cart = AddCard(page, At(anchor::BottomRight, {-10, 10}, {CartWidth, 608}), color::White);
    AddIcon(cart, At(anchor::TopLeft, {18, -14}, {40, 40}), "ui/icon_cart", palette::Ink);
    AddLabel(cart, At(anchor::TopLeft, {68, -10}, {280, 48}), Term("Shop_CART"), 32, palette::Ink, anchor::Left);

    // Shared by the list and by the note that replaces it. Measured from the cart's foot, the
    // buttons end at 112, the total runs from 116 to 168 and the list begins at 172, so a taller
    // total has to push this margin up.
    const Place list = Fill(10, 64, 14, 172);
    shop.ScrollRect_Content_CartList = AddScrollList(cart, list, 5);
    shop.Parent_CartPanelList = shop.ScrollRect_Content_CartList->Content->Owner();
    shop.Text_CartIsEmpty = AddEmptyNote(cart, list, "ui/icon_cart", Term("Shop_CART_IS_EMPTY"));

    auto& total = AddRect(cart, "Total", BottomBand(52, 116, 18));
    AddLabel(total, Share({0, 0}, {0.45f, 1}), Term("Shop_TOTAL"), 32, palette::Ink, anchor::Left);
    shop.Total_Text = AddLabel(total, Share({0.45f, 0}, {1, 1}), "", 42, palette::Ink, anchor::Right);

    auto& clear = AddButton(cart, At(anchor::BottomLeft, {10, 10}, {132, 102}), Term("Shop_CLEAR"), palette::Tomato);
    Named("Clear", clear).OnClick.Add(shop, &ShopManager::OnClickButton_CLEAR);
    // With 10 at each edge, the widths of 132 and 210 leave a gap of 10 between the buttons in a
    // cart of 372.
    auto& buy = AddButton(cart, At(anchor::BottomRight, {-10, 10}, {210, 102}), Term("Shop_BUY"), palette::Lettuce,
                          "ui/icon_check");
    Named("Buy", buy).OnClick.Add(shop, &ShopManager::OnClickButton_BUY);
}

/// In the room that the last row of tiles leaves, for a player who cannot pay for what is needed.
void AddCreditNote(Widget page) {
    auto& note = AddCard(page, At(anchor::BottomLeft, {196, 20}, {500, 124}), palette::Mustard);
    AddLabel(note, Fill(16, 6, 16, 6), Term("Shop_CREDIT"), 27);
    // Tied to the page and not to the note, since the note is what it switches off.
    EachFrame(page, [&note] {
        // The order matters for cost: the question about credit is asked only while the computer
        // is in use.
        note.Owner().SetActive(ComputerManager::instance->isUsingComputerLaptop && ShopManager::IsCreditNeeded());
    });
}

}  // namespace

void AddShopPage(const GameScene& scene, Widget page) {
    auto& shop = scene.Manager<ShopManager>();
    shop.Owner().Add<AudioSource>();
    shop.Audio_Buy = LoadClip("ui/buy");

    // The right margin is 392: the cart takes 372 and stands 10 from the edge, which leaves 10
    // between it and the tiles. Four tiles of 166 with three gaps of 8 need 688.
    auto& shelf = AddScrollList(page, Fill(12, 4, CartWidth + 20, 6), 8, 4);
    // Keeps an incomplete last row at the left, which leaves the room beside it for the credit
    // note.
    shelf.Content->Owner().Require<Layout>().Alignment = anchor::TopLeft;
    for (const ShopItem& item : ListAllShopItems::Load().AllShopItems) AddShopTile(*shelf.Content, item);
    shop.ScrollRect_Content_Shop = shelf;
    AddCreditNote(page);
    AddCart(page, shop);
}

}  // namespace scenes
