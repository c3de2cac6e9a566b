#pragma once

#include "engine/audio/audio.h"
#include "game/core/debug_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/saves.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/dressing.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/player_movement.h"
#include "game/player/simple_interact_manager.h"
#include "support/game_test.h"

/// The real kitchen on the third day, worked by real input.
class KitchenTest : public GameTest {
protected:
    using Kind = game::ItemType;

    void Open(int day = 3) {
        game::OpenSaves(options.SaveFolder);
        game::Saves().Save(game::Key_CurrentDay, day);
        options.DeveloperSwitches.emplace();
        Launch();
        game::DebugManager::instance->AlwaysSkipTutorial = true;
        ASSERT_TRUE(AdvanceUntil([] { return game::PlayerMovement::instance->canMove; }));
    }

    template <class T = game::Base_InteractiveItem>
    static T& The(std::string_view path) {
        return Node(path).Require<T>();
    }

    static engine::Object& Node(std::string_view path) { return engine::scene::TryFind("Restaurant")->Find(path); }
    static game::ContainerItem& Bin(Kind kind) { return The<game::ContainerItem>("Bin_" + game::Name(kind)); }
    static game::DressingBurger_DropOff& Board() { return *game::DressingBurger_DropOff::instance; }
    static game::SimpleInteractManager& Crosshair() { return *game::SimpleInteractManager::instance; }
    static int Errors() { return engine::audio::TimesPlayed("ui/error"); }

    template <class T = game::Base_Grab>
    T& Take(Kind kind) {
        body.Use(Bin(kind));
        T* item = game::Held<T>();
        if (!item) throw autoplay::Fumble("took no " + game::Name(kind));
        return *item;
    }

    game::Base_Cooking& PutOnGrill(Kind kind) {
        auto& food = Take<game::Base_Cooking>(kind);
        body.PutDownOn(Node("Station_grill/Plate"));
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
