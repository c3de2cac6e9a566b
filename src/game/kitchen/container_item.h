#pragma once

#include <string>

#include "game/core/ui_effects.h"
#include "game/player/interactive_item.h"

namespace game {

class Base_Grab;
class FriesBasket;

/// A counted stock bin of one kind.
class ContainerItem : public Base_InteractiveItem {
public:
    /// On the first day only.
    static inline Event<game::ItemType> Action_OnTakeItem;

    int DefaultItemAmount = 10;
    int MaxItemAmount = 20;
    Ref<Label> NameOfIngredientText, CurrentAmountOfIngredient_Text;
    game::ItemType ItemTypeInContainer = ItemType::None;
    bool EnableInteraction_OnlyWhenHoldingAnObject = false;
    /// A pack shows while the amount is above its number.
    int MinAmountPack1ToHide = 15, MinAmountPack2ToHide = 10, MinAmountPack3ToHide = 2, MinAmountPack4ToHide = 0;
    Ref<Object> Pack1, Pack2, Pack3, Pack4;
    /// Marks an empty bin.
    Ref<Object> Pack_HologramYellow;
    Ref<MeshRenderer> Pack1_MeshRenderer;

    bool UseCustomTemplatesForRefillAnimation = false;
    std::string CustomTemplate_PoolTagName;
    bool EnableZigZagOffsetForRefillAnimation = false;
    bool EnableCopyRotationForRefillAnimation = false;
    Ref<Object> TargetForRefillingAnimation;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void SetIsSelected(bool selected) override;
    void OnInteract() override;

    void TakeItem();
    void PutItemBackInContainer();
    void SetItemAmount(int amount);
    void Refill(int amount) { SetItemAmount(CurrentItemAmount + amount); }
    void RefillToDefaultItemAmount() { SetItemAmount(DefaultItemAmount); }
    void RefillToMaxAmount() { SetItemAmount(MaxItemAmount); }
    /// Shows an amount on the counter and by the packs without changing the real one.
    void Update_Temporary_OnlyText_ItemAmount(int amount);
    void FlashTextInRed(Label* text) { Tween_FlashColorRed.Play(*this, text); }

    int GetCurrentItemAmount() const { return CurrentItemAmount; }
    int GetCurrentItemMaxAmount() const { return MaxItemAmount; }
    const std::string& GetDictionarySaveName() const { return DictionarySaveName; }
    Object* GetTargetForRefillingAnimation() const { return TargetForRefillingAnimation; }
    bool Get_ZigZagOffset_ForRefillingAnimation_IsEnabled() const { return EnableZigZagOffsetForRefillAnimation; }
    bool Get_CopyRotation_ForRefillingAnimation_IsEnabled() const { return EnableCopyRotationForRefillAnimation; }
    bool Get_UseCustomTemplatesForRefillAnimation() const { return UseCustomTemplatesForRefillAnimation; }
    const std::string& Get_CustomTemplate_PoolTagName() const { return CustomTemplate_PoolTagName; }

    /// What a basket is filled with here: None unless the bin holds frozen food.
    FriesBasket_FillType BasketFill() const;

private:
    void FillBasket(FriesBasket& basket);
    void TakeBack(const Base_Grab& item);
    void Refuse();

    int CurrentItemAmount = 0;
    std::string DictionarySaveName;
    RedFlash Tween_FlashColorRed;
};

class FriesStation_ContainerItem final : public ContainerItem {};

}  // namespace game
