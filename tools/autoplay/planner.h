#pragma once

#include "autoplay/skills.h"

namespace autoplay {

/// One short thing to do, and what it is for.
struct Task {
    std::string Intent;
    std::function<void()> Do;
};

/// Chooses the next task from the state of the world. It follows no script, so it can take over at any moment and in
/// any mess: what is in the hand is used or got rid of, and what lies about is picked up.
class Planner {
public:
    Planner(Hands& hands, Body& body, Skills& skills, std::optional<Languages> language)
        : hands(hands), body(body), skills(skills), language(language) {}

    Task Next();

private:
    using Plan = std::optional<Task>;

    Task OutsideTheRestaurant();
    Plan OnScreen();
    Task AtRegister();
    Task WithEmptyHand();
    Plan Tidy();
    Plan Chore();
    /// What no day needs, once each.
    Plan LookAround();
    Task Waiting(std::string forWhat);

    // The kitchen's share, in planner_kitchen.cpp.
    Task Prepare(const FoodMenu& menu);
    Task PrepareBurger(const FoodMenu& menu);
    Task Obtain(ItemType kind);
    Task Restock(ItemType kind);
    Task Holding(const Base_Grab& item);
    Plan Advance(const Base_Grab& item, const FoodMenu& menu);
    Plan AddToBurger(const Base_Grab& item, const FoodMenu& menu);
    void GrillOrMakeRoom();
    Task HoldingBasket();
    Task HoldingPackage();
    Task GetRidOf(const Base_Grab& item);
    Task PickUp(const Base_InteractiveItem& itemOrBin);
    Task HandTo(const Base_InteractiveItem& place);

    Hands& hands;
    Body& body;
    Skills& skills;
    std::optional<Languages> language;
    /// Whatever was picked up to be tidied away of late, so that nothing is carried round in circles.
    std::vector<Ref<const Base_Grab>> tidied;
};

}  // namespace autoplay
