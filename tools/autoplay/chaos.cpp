/*
 * Draws random misdeeds and carries them out through `skills`, `body` and `hands`. WantsToTakeOver
 * decides whether one is due, out of a stock of energy that is refilled when the day gets further
 * than ever before. Next spends one unit and hands back the drawn misdeed as a task. Misdeeds may
 * end in a Fumble when what they need is not there.
 */
#include "autoplay/chaos.h"

#include "engine/platform/application.h"
#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/frontend/options_manager.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/dressing.h"
#include "game/kitchen/food_tray.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/management/shop_item.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/player_movement.h"

namespace autoplay {
namespace {

constexpr int MischiefsPerOrder = 6;
constexpr float SecondsBetweenMischiefs = 6;
/// The screens are passed through quickly, and each of their steps should get its share.
constexpr float SecondsBetweenMischiefsAtScreens = 2;

// False without a player, while the player is held in place, and while time stands still.
bool HasLegs() { return PlayerMovement::instance && PlayerMovement::instance->canMove && time::Scale() > 0; }

}  // namespace

// The numbers are shares in the draw. Throwing has 12 of 82; without legs only the four marked
// false remain, and mashing has 8 of 18.
const Chaos::Mischief Chaos::mischiefs[] = {
    {"throw something", &Chaos::Throw, 12},
    {"leave something lying about", &Chaos::Strand, 5},
    {"burn food", &Chaos::Burn, 5},
    {"serve whatever comes to hand", &Chaos::ServeAnything, 8},
    {"spoil the burger", &Chaos::SpoilBurger, 4},
    {"use things at random", &Chaos::UseAnything, 14},
    {"buy things at random", &Chaos::Squander, 2},
    {"wander off", &Chaos::Wander, 5},
    {"pause", &Chaos::Pause, 3},
    {"change the language", &Chaos::ChangeLanguage, 2},
    {"restart the day", &Chaos::RestartDay, 1},
    {"quit to the menu", &Chaos::QuitToMenu, 3},
    {"mash buttons", &Chaos::Mash, 8, false},
    {"walk off from the register", &Chaos::WalkOff, 5, false},
    {"send the game to the background", &Chaos::LookAway, 3, false},
    {"close the game", &Chaos::Close, 2, false},
};

bool Chaos::WantsToTakeOver() {
    if (!GameManager::instance) return false;
    const GameManager& day = *GameManager::instance;
    // Being allowed home and the popup shown for it count as one step each, so the evening brings
    // fresh energy after the last order too.
    const int evening = day.canGoHome + day.Popup_GoHome->IsActive();
    // Pairs compare the day first, so the start of day 3 is further than the end of day 2.
    const std::pair progress{GlobalVariablesManager::CurrentDayNumber,
                             OrdersManager::instance->CurrentIndexOrders + evening};
    // Restarting the day falls back behind `furthest` and refills nothing, so mischief runs out
    // and the day can be finished.
    if (progress > furthest) std::tie(furthest, energy) = std::pair(progress, MischiefsPerOrder);
    const float seconds = HasLegs() ? SecondsBetweenMischiefs : SecondsBetweenMischiefsAtScreens;
    // At 60 frames a second and 6 seconds this is a chance of 1 in 360 a frame, which comes to
    // once in 6 seconds on average at any frame rate.
    return energy > 0 && random.Float(0, seconds) < hands.FrameSeconds();
}

Task Chaos::Next() {
    std::vector<const Mischief*> lots;
    for (const Mischief& mischief : mischiefs) {
        // A misdeed goes in once for each unit of its weight, so an even pick among the lots is a
        // weighted one.
        if (HasLegs() || !mischief.NeedsLegs) lots.insert(lots.end(), mischief.Weight, &mischief);
    }
    const Mischief& drawn = *random.Pick(lots);
    // Paid on drawing, so a misdeed that fumbles has used up its share as well.
    --energy;
    // The task runs after this function has returned; the entry it refers to is in the static
    // table and still exists then.
    return {drawn.Intent, [&] { (this->*drawn.Do)(); }};
}

template <class T>
const T& Chaos::Any() {
    std::vector<T*> targets = scene::FindAll<T>(Inactive::Skip);
    // A target needs to be enabled and to have a trigger to count.
    std::erase_if(targets, [](const T* each) { return !each->isEnabled || !each->TriggerCollider; });
    if (targets.empty()) throw Fumble("there is no " + TypeName(typeid(T)) + " to be had");
    return *random.Pick(targets);
}

void Chaos::GrabAnything() {
    // What is in the hand already will do, and the callers go on with that.
    if (Held()) return;
    if (DressingBurgerManager::instance->CurrentBurgerToServe && OneIn(2)) {
        return skills.PickUp(*DressingBurger_DropOff::instance);
    }
    OneIn(2) ? skills.PickUp(Any<ContainerItem>()) : skills.PickUp(Any<Base_Grab>());
}

void Chaos::GoAnywhere() { body.WalkTo({random.Float(-4, 11), 0, random.Float(-4, 8)}); }

void Chaos::Throw() {
    GrabAnything();
    if (OneIn(2)) GoAnywhere();
    const Vec3 anyWay = Euler(random.Float(-60, 60), random.Float(0, 360), 0) * axis::Forward;
    // One time in three it looks at some object. Otherwise the point is 20 away in a random
    // direction, far enough for the eye's own height to matter little.
    body.LookAt(OneIn(3) ? Any<Base_InteractiveItem>().Owner().Position() : Feet() + axis::Up + anyWay * 20.0f);
    hands.UseAlternative();
}

void Chaos::Strand() {
    GrabAnything();
    if (OneIn(4)) {
        skills.Climb();
        // The climb takes control from the player, and nothing can be put down until it is back.
        hands.WaitFor("the end of the climb", HasLegs);
        return skills.PutDown(Feet());
    }
    skills.PutDown({random.Float(-4, 11), 0.9f, random.Float(-4, 7)});
}

void Chaos::Burn() {
    // Picks up only with an empty hand, so something held from before ends up on the grill unless
    // it is the basket.
    if (!Held()) OneIn(2) ? skills.PickUp(*BinOf(ItemType::Beef_Patty)) : skills.PickUp(The<FriesBasket>());
    if (Held<FriesBasket>()) {
        body.Use(*BinOf(ItemType::FrozenFries));
        skills.HandTo(The<FriesBasket_DropOff_InFryer>());
    } else {
        body.PutDownOn(The<Grill_Cooking_Surface>().Owner());
    }
    hands.Wait(random.Float(5, 12));
}

void Chaos::ServeAnything() {
    constexpr ItemType vessels[] = {ItemType::Cup, ItemType::FriesBox, ItemType::Ice_Cream_Cone};
    // Goes round again half the time, which makes two servings on average.
    do {
        if (!Held()) skills.PickUp(*BinOf(vessels[random.Int(0, std::size(vessels))]));
        skills.HandTo(Any<Serve_DropOff>());
    } while (OneIn(2));
}

void Chaos::SpoilBurger() {
    const auto& kinds = DressingBurgerManager::instance->Menu_AllPossibleIngredient->IngredientsNeeded;
    const ContainerItem* bin = BinOf(random.Pick(kinds));
    // An ingredient without a bin is not picked up, and the burger then gets whatever the hand
    // holds, or an empty hand.
    if (!Held() && bin) skills.PickUp(*bin);
    body.Use(*DressingBurger_DropOff::instance);
}

void Chaos::UseAnything() {
    do {
        // Mostly what would take the thing in the hand, since that is where the rules are.
        const Base_InteractiveItem& target = Held() && OneIn(2)
                                                 ? static_cast<const Base_InteractiveItem&>(Any<Base_DropOff>())
                                                 : Any<Base_InteractiveItem>();
        body.Aim(target);
        // It aims only once, so later presses strike whatever is under the crosshair by then.
        for (int presses = random.Int(1, 4); presses > 0; --presses) OneIn(5) ? hands.UseAlternative() : hands.Use();
    } while (HasLegs() && !OneIn(3));
}

void Chaos::Squander() {
    std::vector<const ShopItem*> packs(random.Int(1, 16));
    // Every slot has its own draw, so the same pack can be bought several times.
    for (const ShopItem*& pack : packs) pack = &random.Pick(ListAllShopItems::Load().AllShopItems);
    skills.Buy(packs);
}

void Chaos::Wander() {
    if (OneIn(2)) {
        const Vec3 zone = Place(OneIn(2) ? "Ladder/BottomTrigger" : "GoHomeTrigger").Position();
        body.WalkTo(zone);
        hands.Wait(2);
    }
    // Stops as soon as the player loses control, which the zone walked into above may bring about.
    for (int legs = random.Int(1, 6); legs > 0 && HasLegs(); --legs) {
        if (OneIn(4)) hands.ToggleCrouch();
        hands.Steer({random.Float(-1, 1), random.Float(-1, 1)});
        hands.Wait(random.Float(0, 2));
    }
}

// Every key but the one that ends the program.
void Chaos::Mash() {
    constexpr Key keys[] = {Key::MouseLeft, Key::MouseRight, Key::Enter, Key::Space, Key::Shift, Key::P,
                            Key::C,         Key::Z,          Key::E,     Key::W,     Key::S};
    for (int presses = random.Int(3, 25); presses > 0; --presses) {
        // Looked up again for each press, since the one before may have opened or closed a screen.
        const std::vector<Button*> buttons = ReachableButtons();
        if (!buttons.empty() && !OneIn(3)) {
            const Vec2 pixel = random.Pick(buttons)->Owner().Require<RectTransform>().ScreenRect().Center();
            // One time in four the same spot is tapped three times running, even if the first tap
            // has removed the button.
            for (int again = OneIn(4) ? 3 : 1; again > 0; --again) hands.TapAt(pixel);
        } else if (hands.IsOnPhone() || OneIn(3)) {
            hands.TapAt(application::ScreenSize() * Vec2{random.Float(0, 1), random.Float(0, 1)});
        } else {
            hands.Tap(keys[random.Int(0, std::size(keys))]);
        }
        hands.Wait(OneIn(3) ? random.Float(0, 0.5f) : 0);
    }
}

void Chaos::WalkOff() {
    // Without the register's screen there is nothing to walk off from, so it mashes buttons
    // instead.
    if (!CashRegisterManager::instance->Canvas_Overlay->Enabled()) return Mash();
    hands.Press("Exit");
    // This takes a second unit, so the energy can fall below 0, which WantsToTakeOver treats like
    // 0.
    if (OneIn(2)) Next().Do();
}

void Chaos::Pause() {
    skills.Pause();
    hands.Wait(random.Float(0, 3));
    if (OneIn(2)) Mash();
}

void Chaos::ChangeLanguage() {
    skills.Pause();
    const auto languages = NamesOf(Languages{});
    // The language in use can be drawn as well, and choosing it again has to work too.
    skills.ChooseLanguage(random.Pick(languages).Value);
}

}  // namespace autoplay
