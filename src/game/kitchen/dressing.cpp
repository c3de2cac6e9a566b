/*
 * Runs the counter zone where burgers are put together. The zone handles aiming, previews and
 * dropping, and passes each press to the manager, which decides whether the held item fits and
 * adds it to the current burger. Two lists matter: the zone's accepted items decide what it reacts
 * to, and the burger's available ingredients decide what may still be added. An ingredient leaves
 * the second list when added and returns to it when removed. A box or a returned burger must come
 * first, since it provides the burger that the other steps work on.
 */
#include "game/kitchen/dressing.h"

#include "engine/text/localization.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/pool_manager.h"
#include "game/orders/food_menu.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/hologram.h"

namespace game {

using Zone = DressingBurger_DropOff;

// Pairs each kind with the member that holds its preview, so choosing and hiding previews share
// one table. A burger is previewed as its box.
const Zone::Preview Zone::previews[] = {
    {ItemType::Packaging_Burger_Box, &Zone::Hologram_PackagingBox},
    {ItemType::BurgerToServe, &Zone::Hologram_PackagingBox},
    {ItemType::Buns, &Zone::Hologram_Buns},
    {ItemType::Cheese, &Zone::Hologram_Cheese},
    {ItemType::Lettuce, &Zone::Hologram_Lettuce},
    {ItemType::Onion, &Zone::Hologram_Onion},
    {ItemType::Pickle, &Zone::Hologram_Pickle},
    {ItemType::Tomato, &Zone::Hologram_Tomato},
    {ItemType::Bacon, &Zone::Hologram_Bacon},
    {ItemType::Beef_Patty, &Zone::Hologram_Beef_Patty},
    {ItemType::SauceKetchup, &Zone::Hologram_Bottle_Ketchup},
    {ItemType::SauceMayo, &Zone::Hologram_Bottle_Mayo},
    {ItemType::SauceMustard, &Zone::Hologram_Bottle_Mustard},
    {ItemType::SauceBarbecue, &Zone::Hologram_Bottle_Barbecue},
};

void Zone::OnCreate() {
    Base_DropOff::OnCreate();
    instance = this;
}

void Zone::OnStart() {
    SetActive(TestsObject, false);
    ResetAllHolograms();
    Base_DropOff::OnStart();
    SetIsEnabled(true);
}

void Zone::SetIsSelected(bool selected) {
    // With an empty hand, as after a throw, there is nothing to preview.
    if (Held()) UpdateHologramToShow(Held()->ItemType);
    Base_DropOff::SetIsSelected(selected && Held());
    // Passes on the plain selection, so the burger is also highlighted for an empty hand, which
    // can pick it up.
    DressingBurgerManager::instance->SetCurrentBurgerToServeIsSelected(selected);
}

void Zone::OnInteractAlt() { DressingBurgerManager::instance->OnInteractAlt(); }

void Zone::Drop_Off() {
    if (Held()) {
        DressingBurgerManager::instance->OnInteract_WithGrabbedItem();
    } else if (CurrentItem_InsideThisDropOff) {
        // The zone gives up its item before the manager puts the burger into the hand.
        CurrentItem_InsideThisDropOff = nullptr;
        DressingBurgerManager::instance->OnInteract_WithoutGrabbedItem();
    }
    SetIsEnabled(true);
}

void Zone::ForceDefaultDropOffBehavior() {
    UpdateHologramToShow(Held()->ItemType);
    // Names the base version on purpose: the zone's own Drop_Off leads to the manager, which calls
    // this method, and would go round in a circle.
    Base_DropOff::Drop_Off();
    SetIsEnabled(true);
}

void Zone::UpdateHologramToShow(game::ItemType kind) {
    const BurgerToServe* burger = DressingBurgerManager::instance->CurrentBurgerToServe;
    for (const auto& [previewed, field] : previews) {
        // A kind that is not in the table leaves the current preview unchanged.
        if (previewed != kind) continue;
        UseHologram(this->*field);
        // Lifts the preview to where Restack would lay the item. With a box of 0.02 and buns of
        // 0.03 in place, a patty is previewed at 0.05; without a burger it is 0.
        CurrentHologram->SetLocalPosition({0, burger ? burger->HeightFor(kind) : 0, 0});
    }
}

void Zone::ResetAllHolograms() {
    for (const auto& [kind, field] : previews) SetActive(this->*field, false);
}

void DressingBurgerManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Get<engine::AudioSource>();
}

// The box and a finished burger are accepted whatever the burger lacks. Without a current burger
// they are the only kinds that pass.
bool DressingBurgerManager::CheckIf_IngredientIsAvailable_ForThisBurger(ItemType kind) const {
    if (std::ranges::count(List_ItemsOnlyPackagingBox_And_BurgerToServe, kind) > 0) return true;
    return CurrentBurgerToServe &&
           std::ranges::count(CurrentBurgerToServe->List_AvailableIngredientsForThisBurger, kind) > 0;
}

void DressingBurgerManager::OnInteract_WithGrabbedItem() {
    // Needs something in the hand, which Drop_Off has checked. The reference is taken now because
    // the item is still worked on after it has been dropped.
    Base_Grab& item = *Held();
    if (!CheckIf_IngredientIsAvailable_ForThisBurger(item.ItemType)) {
        AudioManager::instance->Error->Play();
        GameManager::instance->ShowWarningPrompt(Translate("WarningPrompt_INGREDIENT_ALREADY_ADDED"), 4);
        return;
    }
    // The bottle stays in the hand: a separate sauce layer of the same kind is spawned and added,
    // and the drop below is skipped.
    if (auto* bottle = Held<SauceBottle>()) {
        Base_Grab& sauce = SpawnAtAnchor(item.ItemType);
        sauce.SetIsDressedObj();
        AddIngredientToCurrentBurger(sauce);
        bottle->PlayAudio_Squeeze();
        return;
    }

    Zone::instance->ForceDefaultDropOffBehavior();
    if (auto* burger = dynamic_cast<BurgerToServe*>(&item)) {
        // Set before AddIngredientToCurrentBurger, which works on the current burger. A returned
        // burger keeps its ingredients and its list of what is still available, so it can be built
        // further.
        CurrentBurgerToServe = burger;
        burger->CurrentPackageBurgerBox->SetOpeningState(PackagingBoxBurger_OpeningState::FullyOpen);
        for (Base_Grab* ingredient : burger->List_CurrentIngredientInBurger) ingredient->SetIsDressedObj();
    } else if (item.ItemType == ItemType::Packaging_Burger_Box) {
        // A box brings a new burger into being, to which it is then added like any other part.
        SpawnNewBurgerToServe();
    }
    AddIngredientToCurrentBurger(item);
    UpdateListAcceptedItems_WithAvailableIngredients();
}

Base_Grab& DressingBurgerManager::SpawnAtAnchor(ItemType kind) {
    Object& anchor = *Parent_CurrentDressingBurger;
    Object* object = PoolManager::instance->SpawnFromPool(Name(kind), anchor.Position(), anchor.Rotation());
    object->SetParent(&anchor);
    return object->Require<Base_Grab>();
}

void DressingBurgerManager::SpawnNewBurgerToServe() {
    CurrentBurgerToServe = SpawnAtAnchor(ItemType::BurgerToServe).Owner().Require<BurgerToServe>();
    // The burger gets a copy of its own, so striking off ingredients does not change the menu.
    CurrentBurgerToServe->List_AvailableIngredientsForThisBurger = Menu_AllPossibleIngredient->IngredientsNeeded;
}

void DressingBurgerManager::AddIngredientToCurrentBurger(Base_Grab& item) {
    BurgerToServe& burger = *CurrentBurgerToServe;
    // A returned burger comes through here as its own item and must not become its own parent or
    // one of its own ingredients.
    if (&item != &burger) item.Owner().SetParent(&burger.Owner());
    if (auto* box = dynamic_cast<PackagingBoxBurger*>(&item)) {
        burger.CurrentPackageBurgerBox = box;
        // The burger borrows the box's preview for its own drops and gives it back in ResetAll.
        burger.HologramDropOnSurface = box->HologramDropOnSurface;
    } else if (&item != &burger) {
        burger.List_CurrentIngredientInBurger.push_back(item);
        auto& available = burger.List_AvailableIngredientsForThisBurger;
        // Strikes off a single entry, so a kind listed twice could be added twice. A kind that is
        // not listed is added without changing the list.
        if (const auto entry = std::ranges::find(available, item.ItemType); entry != available.end()) {
            available.erase(entry);
        }
    }
    // Only the zone is aimed at: a burger or a part of it grabbed directly would leave the zone none the wiser.
    for (Base_Grab* part : {&item, static_cast<Base_Grab*>(&burger)}) {
        part->SetPhysicsIsEnabled(false);
        part->DisableColliderOnly();
        part->SetIsEnabled(false);
    }
    // Comes after the list and the box are updated, since the heights and outlines are worked out
    // from them.
    burger.Restack();
    if (GlobalVariablesManager::IsFirstDay()) Action_OnAddedIngredient_InDressingZone(item.ItemType);
}

void DressingBurgerManager::OnInteract_WithoutGrabbedItem() {
    BurgerToServe& burger = *CurrentBurgerToServe;
    // Also sets the lid half open through the burger's own OnGrab.
    burger.OnGrab();
    SetListAcceptedItemTo_OnlyPackagingBox_And_BurgerToServe();
    burger.ShowServedIngredients();
    if (GlobalVariablesManager::IsFirstDay()) Action_OnTakeBurgerToServe_FromDressingZone(burger);
    // Cleared last, so that listeners to the event above still find the burger as the current one.
    CurrentBurgerToServe = nullptr;
}

void DressingBurgerManager::RemoveLastIngredient() {
    // Needs an empty hand, because the removed ingredient may go straight into it. The check for
    // an empty list must come before back() is called.
    if (!CurrentBurgerToServe || CurrentBurgerToServe->List_CurrentIngredientInBurger.empty() || Held()) return;
    BurgerToServe& burger = *CurrentBurgerToServe;
    Base_Grab& last = *burger.List_CurrentIngredientInBurger.back();
    burger.List_CurrentIngredientInBurger.pop_back();
    // Makes the kind available again. It goes to the end of the list, which is harmless because
    // the list is only searched by kind.
    burger.List_AvailableIngredientsForThisBurger.push_back(last.ItemType);
    if (dynamic_cast<Sauce*>(&last)) {
        AudioSource->PlayOneShot(Audio_RemoveSauce);
        // A sauce layer cannot be held, so it goes back to its pool; other ingredients return to
        // the hand.
        PoolManager::instance->ReparentToPools(Name(last.ItemType), last.Owner());
    } else {
        last.OnGrab();
    }
    burger.Restack();
}

void DressingBurgerManager::SetListAcceptedItemTo_OnlyPackagingBox_And_BurgerToServe() {
    Zone::instance->List_AcceptedItems = List_ItemsOnlyPackagingBox_And_BurgerToServe;
}

void DressingBurgerManager::UpdateListAcceptedItems_WithAvailableIngredients() {
    // Every kind, so that a second helping gets as far as the warning.
    Zone::instance->List_AcceptedItems = Menu_AllPossibleIngredient->IngredientsNeeded;
}

void DressingBurgerManager::SetCurrentBurgerToServeIsSelected(bool selected) {
    if (CurrentBurgerToServe) CurrentBurgerToServe->SetIsSelected(selected);
    // The zone previews a bottle of its own while aimed at, so the held one is hidden for that
    // time and shown again afterwards.
    if (auto* bottle = Held<SauceBottle>()) bottle->SetBottleIsHidden(selected);
}

}  // namespace game
