/*
 * Assembles the playable restaurant: the model with its signs first, then the managers and
 * stations, then the shop data. GameScene carries the building and the managers from builder to
 * builder, and its Manager call makes a component on first request, so the order of the calls
 * decides who finds finished parts. Views and signs take their settings from the extras of the
 * model's nodes.
 */
#include "scenes/game_scene.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/storage/data.h"
#include "game/core/player_data_manager.h"
#include "game/core/small_managers.h"
#include "game/frontend/in_app_review_manager.h"
#include "game/management/shop_item.h"
#include "scenes/controls.h"
#include "scenes/player.h"
#include "scenes/widgets.h"

namespace scenes {

Object& AddRestaurant() {
    Object& restaurant = AddModel(Object::Create("Restaurant"), "restaurant");
    for (const auto& sign : restaurant.Find("Signs").Children()) {
        const Data& extras = *sign->Extras;
        const Vec2 size = extras["canvas"].AsVec2();
        // The width keeps the sign's proportions for a height of 100: a sign of 3 by 0.5 gets 600.
        AddLabel(AddWorldCanvas(*sign, 100 * size.x / size.y), Fill(10, 0, 10, 0), Term(extras["term"].AsString()), 72,
                 extras["color"].AsColor());
    }
    return restaurant;
}

VirtualCamera& AddView(Object& node) {
    auto& camera = node.Add<VirtualCamera>();
    camera.FieldOfView = (*node.Extras)["fov"].AsFloat();
    camera.FramedAspect = 16.0f / 9;
    return camera;
}

std::vector<Ref<Object>> ChildrenOf(const Object& group) {
    std::vector<Ref<Object>> children;
    for (const auto& child : group.Children()) children.push_back(*child);
    return children;
}

GameScene BuildGameScene() {
    const GameScene scene{AddRestaurant(), Object::Create("Managers")};
    // First, so that the pools are full before any other start hook runs.
    scene.Manager<PoolManager>();
    scene.Manager<GameBalanceManager>();
    scene.Manager<InAppReviewManager>();

    // Asking for a manager before its builder has run yields a bare component. AddHand reads the
    // player's hand and camera and the controls' buttons, so both of these come before it.
    AddControls(scene);
    AddPlayer(scene);
    AddHand(scene);
    AddKitchen(scene);
    AddRadio(scene);
    AddLadder(scene);
    AddDayScreens(scene);
    AddPauseMenu(scene);
    AddOrders(scene);
    AddRegister(scene);
    AddCustomers(scene);
    AddComputer(scene);
    AddDeliveries(scene);
    AddTrash(scene);
    AddCleaning(scene);
    AddTutorial(scene);
    AddCabinet(scene);

    // Last, when the builders are done; the item list is set before the two calls that follow.
    auto& data = scene.Manager<PlayerDataManager>();
    data.List_AllShopItems = &ListAllShopItems::Load();
    data.GetAllContainerItems();
    data.GetAllShelvesDropOffAndAssignIDs();
    return scene;
}

}  // namespace scenes
