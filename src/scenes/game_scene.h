#pragma once

#include "game/core/pool_manager.h"

namespace engine {
class VirtualCamera;
}

namespace scenes {

/// What the builders of the scene "Game" share while they wire it.
struct GameScene {
    /// The building, with its stations and named places.
    Object& Restaurant;
    Object& Managers;

    /// The scene's one T, on an object of its own. The first builder to ask for it makes it.
    template <class T>
    T& Manager() const {
        for (const auto& child : Managers.Children()) {
            if (T* manager = child->Get<T>()) return *manager;
        }
        return Managers.AddChild("Manager").Add<T>();
    }

    /// Marked as growing unless told otherwise, since the player decides how many of most things are in use.
    void AddPool(std::string tag, Template build, int size = 1,
                 PoolManager::Policy policy = PoolManager::Policy::Growing) const {
        Manager<PoolManager>().pools.push_back({std::move(tag), std::move(build), size, policy});
    }
};

/// The order in which screen canvases lie over each other.
namespace sort_order {
enum : int { Controls, Hud, Orders, Station, Tutorial, Popups, Pause, Options, Developer, Fade, Loading, Services };
}

/// The building alone, with its stations and signs: nothing in it works yet.
Object& AddRestaurant();
/// A camera on a node of a model, with the node's field of view.
VirtualCamera& AddView(Object& node);
std::vector<Ref<Object>> ChildrenOf(const Object& group);

/// Builds the restaurant and everything that makes a day in it. Developer scenes add to what this returns.
GameScene BuildGameScene();

// Its builders, each in a file of its own.
/// After the player.
void AddHand(const GameScene& scene);
void AddKitchen(const GameScene& scene);
void AddRadio(const GameScene& scene);
void AddLadder(const GameScene& scene);
void AddDayScreens(const GameScene& scene);
void AddPauseMenu(const GameScene& scene);
void AddOrders(const GameScene& scene);
void AddRegister(const GameScene& scene);
void AddCustomers(const GameScene& scene);
void AddComputer(const GameScene& scene);
void AddDeliveries(const GameScene& scene);
void AddTrash(const GameScene& scene);
/// After the hand and the HUD.
void AddCleaning(const GameScene& scene);
/// After the register and the kitchen.
void AddTutorial(const GameScene& scene);
/// After the controls and everything that makes a HUD.
void AddCabinet(const GameScene& scene);

}  // namespace scenes
