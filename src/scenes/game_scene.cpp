#include "scenes/game_scene.h"

#include "engine/render/model.h"
#include "game/core/small_managers.h"

namespace scenes {

GameScene BuildGameScene() {
    const GameScene scene{AddModel(Object::Create("Restaurant"), "restaurant"), Object::Create("Managers")};
    // First, so that the pools are full before any other start hook runs.
    scene.Manager<PoolManager>();
    scene.Manager<GameBalanceManager>();

    AddOrders(scene);
    AddRegister(scene);
    AddComputer(scene);
    AddDeliveries(scene);
    AddTrash(scene);
    AddCleaning(scene);
    AddTutorial(scene);
    return scene;
}

}  // namespace scenes
