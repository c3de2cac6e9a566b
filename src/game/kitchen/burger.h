#pragma once

#include "game/player/grab.h"

namespace game {

class Cheese final : public Base_Grab {};
class Lettuce final : public Base_Grab {};
class Tomato final : public Base_Grab {};
class Pickle final : public Base_Grab {};
class Onion final : public Base_Grab {};
/// The layer that a bottle leaves on a burger.
class Sauce final : public Base_Grab {};

/// On a burger's box and on each ingredient: how far it raises whatever is stacked on it.
class BurgerLayer final : public Component {
public:
    float Thickness = 0;
    /// The top bun, which rides on the finished stack.
    Ref<Object> Crown;
};

/// Its kind is the sauce it holds.
class SauceBottle final : public Base_Grab {
public:
    /// On the first day only.
    static inline Event<> Action_OnGrabSauceBottle;

    const AudioClip* Audio_Squeeze = nullptr;

    void OnGrab() override;
    void PlayAudio_Squeeze();
    void SetBottleIsHidden(bool hidden);
};

class PackagingBoxBurger final : public Base_Grab {
public:
    Ref<Object> Open_Obj, Closed_Obj, HalfOpen_Obj;

    void ResetAll() override;
    void OnGrab() override;
    void SetOpeningState(PackagingBoxBurger_OpeningState state);
};

/// An assembled burger. Its box and its ingredients are its children.
class BurgerToServe final : public Base_Grab {
public:
    /// In the order added, sauces included.
    std::vector<Ref<Base_Grab>> List_CurrentIngredientInBurger;
    std::vector<game::ItemType> List_AvailableIngredientsForThisBurger;
    Ref<PackagingBoxBurger> CurrentPackageBurgerBox;

    void ResetAll() override;
    void OnGrab() override;
    void OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                bool isLoadedFromData) override;

    /// Piles the ingredients up in the order added, between the buns whenever those came, and outlines them all.
    void Restack();
    /// How high above the burger's origin an ingredient of that kind would come to lie.
    float HeightFor(game::ItemType next) const;
    void ShowServedIngredients();

private:
    void SetBox(PackagingBoxBurger_OpeningState state);
};

}  // namespace game
