/*
 * Turns an item, its cooking state and whether it is missing into one picture with its marks.
 */
#include "game/customers/wrong_item_entry.h"

#include "engine/ui/graphic.h"
#include "game/orders/food_menu.h"

namespace game {
namespace {

bool Cooks(ItemType kind) {
    return kind == ItemType::Beef_Patty || kind == ItemType::Bacon || kind == ItemType::Buns || kind == ItemType::Fries;
}

}  // namespace

void OrderWrongItemCustomerEntry::Initialize(const Ingredient& ingredientItem, bool isMissing, CookingState state) {
    using enum CookingState;
    log::Debug("ingredientItem = {}", Name(ingredientItem.ItemType));
    // An item outside the Cooks list loses its state, so that it shows only as missing or
    // unexpected.
    if (!Cooks(ingredientItem.ItemType)) state = None;
    const bool isBurnt = state == isOvercooked || state == isBurning;
    Icon_Item->Sprite = isBurnt ? ingredientItem.Icon_SpriteBurnt : ingredientItem.Icon;
    Icon_Grill->SetActive(state == isUnCooked);
    Icon_UnexpectedGo->SetActive(isBurnt || (state == None && !isMissing));
    // A missing item with a burnt state gets the burnt picture and the unexpected mark instead of
    // this one.
    Icon_MissingGo->SetActive(isMissing && (state == None || state == isUnCooked));
}

}  // namespace game
