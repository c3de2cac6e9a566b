#pragma once

#include "game/core/prelude.h"

namespace engine {
class Image;
}

namespace game {

enum class CookingState;
struct Ingredient;

/// One picture in a customer's bubble: an item, and a mark for what is wrong with it.
class OrderWrongItemCustomerEntry final : public Component {
public:
    static constexpr const char* PoolTag = "WrongItemCustomerEntry";

    Ref<Image> Icon_Item;
    Ref<Object> Icon_UnexpectedGo;
    Ref<Object> Icon_MissingGo;
    Ref<Object> Icon_Grill;

    void Initialize(const Ingredient& ingredientItem, bool isMissing, CookingState state);
};

}  // namespace game
