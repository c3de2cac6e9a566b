/*
 * Saves a day, opens the game on it and then works the kitchen through the player's body and hands
 * rather than by setting food in place. Take fetches an item from its bin into the hand, and the
 * grill and burger helpers build on it. Open has to come first, because the other helpers look
 * into the running scene.
 */
#pragma once

#include "game/kitchen/cooking.h"
#include "game/kitchen/dressing.h"
#include "game/player/simple_interact_manager.h"
#include "support/restaurant_test.h"

/// The real kitchen on the third day, worked by real input.
class KitchenTest : public RestaurantTest {
protected:
    using Kind = game::ItemType;

    void Open(int day = 3) {
        SaveDay(day);
        GameTest::Open();
    }

    template <class T = game::Base_InteractiveItem>
    static T& The(std::string_view path) {
        return Find(path).Require<T>();
    }

    static game::DressingBurger_DropOff& Board() { return *game::DressingBurger_DropOff::instance; }
    static game::SimpleInteractManager& Crosshair() { return *game::SimpleInteractManager::instance; }
    static int Errors() { return engine::audio::TimesPlayed("ui/error"); }

    template <class T = game::Base_Grab>
    T& Take(Kind kind) {
        body.Use(Bin(kind));
        T* item = game::Held<T>();
        // Ends the test at once, since the reference returned below needs an item that is really
        // in the hand.
        if (!item) throw autoplay::Fumble("took no " + game::Name(kind));
        return *item;
    }

    game::Base_Cooking& PutOnGrill(Kind kind) {
        auto& food = Take<game::Base_Cooking>(kind);
        body.PutDownOn(Find("Station_grill/Plate"));
        return food;
    }

    /// Leaves it on the board.
    game::BurgerToServe& StartBurger(std::initializer_list<Kind> ingredients) {
        Take(Kind::Packaging_Burger_Box);
        body.Use(Board());
        for (const Kind kind : ingredients) {
            Take(kind);
            body.Use(Board());
        }
        return *game::DressingBurgerManager::instance->CurrentBurgerToServe;
    }
};
