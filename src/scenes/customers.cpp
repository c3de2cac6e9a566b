/*
 * Prepares everything that customers need: tables with seats, a waiting line, a walkable floor,
 * pools for payments and order icons, and the customers themselves. AddCustomers finds the places
 * in the restaurant by name and hands them to the managers, then builds one body for each entry in
 * the "customers" data. The floor is made before the customers because each one's PathAgent refers
 * to it. Once built, a customer is driven by its behavior tree, which is loaded from
 * "customer_tree".
 */
#include "engine/ai/head_look.h"
#include "engine/ai/nav_mesh.h"
#include "engine/ai/path_agent.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "game/core/game_manager.h"
#include "game/customers/customer.h"
#include "game/customers/customer_tasks.h"
#include "game/customers/customers_manager.h"
#include "game/customers/tables.h"
#include "game/customers/voice_pack.h"
#include "game/customers/wrong_item_entry.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

// Used only as the size of the payment pool; changing it does not change how many customers are
// built.
constexpr int MostCustomersAtOnce = 5;

void BuildPayment(Object& prop) {
    AddModel(prop, "items/CustomerPayment");
    auto& payment = prop.Add<CustomerPayment>();
    // Both parts are looked up by name after the model has been added, and only one prop is needed
    // for either way of paying.
    payment.Dollar_Bills = prop.Find("Dollar_Bills");
    payment.Card_Payment = prop.Find("Card_Payment");
}

void BuildWrongItem(Object& icon) {
    SetPlace(icon, Sized(150, 150));
    auto& entry = icon.Add<OrderWrongItemCustomerEntry>();
    entry.Icon_Item = AddIcon(icon, Fill(4), {});
    const auto mark = [&](std::string_view sprite, Vec2 corner) -> Object& {
        return AddIcon(icon, At(corner, {}, Vec2(68)), sprite).Owner();
    };
    entry.Icon_MissingGo = mark("ui/mark_missing", anchor::TopRight);
    // Takes the same corner as the missing mark, so an icon can show one of these two at a time.
    // The grill mark has its own corner and can go with either.
    entry.Icon_UnexpectedGo = mark("ui/mark_unexpected", anchor::TopRight);
    entry.Icon_Grill = mark("ui/mark_grill", anchor::BottomLeft);
}

/// Below the face rather than over the head, where a player looking down at the tray would not see it.
void AddBubble(Customer& customer) {
    Canvas& canvas = AddWorldCanvas(customer.Owner(), 400, {0.62f, 0.35f});
    canvas.Owner().SetLocalPose({0, 1.09f, 0.38f}, Euler(0, 180, 0));
    // Turned over so that the tail points up, towards the face above the bubble.
    RectOf(AddIcon(canvas, At(anchor::Top, {}, {64, 48}), "ui/bubble_tail", palette::Cream)).Angle = 180;
    Image& sheet = AddImage(canvas, At(anchor::Bottom, {}, {190, 186}), "ui/panel", palette::Cream);
    auto& row = sheet.Owner().Add<Layout>();
    row.Flow = Layout::Direction::Row;
    row.Spacing = 10;
    row.Padding = {26, 0};
    // The sheet's width follows the icons in the row. Two icons of 150 with a gap of 10 need 310
    // before padding, within the canvas's 400.
    row.FitsContent = true;
    customer.Canvas_CustomerMain = canvas;
    customer.Parent_WrongOrderDetails = sheet.Owner();
}

void AddBlobShadow(Object& body, const SharedMaterial& material) {
    Object& shadow = body.AddChild("Shadow");
    // Lies flat, and a little above the floor so that the two surfaces do not flicker through each
    // other.
    shadow.SetLocalPose({0, 0.012f, 0.04f}, Euler(90, 0, 0));
    shadow.SetLocalScale(0.85f);
    shadow.Add<MeshRenderer>(QuadMesh(), material);
}

void AddSounds(Customer& customer, const Data& entry) {
    // This source is separate from the footstep source below, so a step does not have to share it
    // with other sounds.
    AddSound(customer.Owner()).NearDistance = 4;
    customer.CustomerVoicePack = LoadVoicePack(entry["voice"].AsString());
    customer.AudioSource_Footstep = AddSound(customer.Owner(), "customers/footstep");
    customer.Audio_FoodTrayGrab = LoadClip("customers/tray_grab");
    customer.Audio_FoodTrayDrop = LoadClip("customers/tray_drop");
    customer.Audio_MovementFoley = LoadClip("customers/clothes");
    customer.Audio_ChairSitDown = LoadClip("customers/chair_sit_down");
    customer.Audio_ChairSitUp = LoadClip("customers/chair_stand_up");
    // The clips are numbered from 1, so this loads hit_impact_1 to hit_impact_3.
    for (int take = 1; take <= 3; ++take) {
        customer.List_Audio_GetHit_Impact.push_back(LoadClip(fmt::format("customers/hit_impact_{}", take)));
    }
}

Customer& AddCustomer(Object& roster, const Data& entry, NavMesh& floor) {
    const std::string name = entry["name"].AsString();
    Object& body = roster.AddChild(name);
    body.SetLayer(Layer::Character);
    // Reaches from 0.87 - 0.86 = 0.01 to 1.73, so the capsule just clears the floor.
    body.Add<CapsuleCollider>(Vec3(0, 0.87f, 0), 0.26f, 1.72f);
    auto& agent = body.Add<PathAgent>();
    agent.Floor = floor;
    agent.ArrivalDistance = 0.06f;
    body.Add<HeadLook>();

    auto& customer = body.Add<Customer>();
    // The current value is the fallback, so an entry that leaves out a setting keeps the default
    // of the class.
    customer.WalkSpeed = entry.FloatOr("WalkSpeed", customer.WalkSpeed);
    customer.EatingDuration = entry.FloatOr("EatingDuration", customer.EatingDuration);
    // One name leads to the object, the portrait and the model, so a new customer needs files
    // under the same name as its entry.
    customer.CustomerPortrait = LoadSprite("portraits/" + name);
    customer.Mesh_Parent = body.AddChild("Mesh_Parent");
    auto& animator = AddModel(customer.Mesh_Parent->AddChild("Model"), "customers/" + name).Add<Animator>("customer");
    // The event's name is ignored: each event in a customer clip plays a footstep, so these clips
    // cannot carry events for anything else without a check here.
    animator.OnClipEvent.Add(customer, [&customer](std::string_view) { customer.PlayFootstep(); });
    AddSounds(customer, entry);
    AddBubble(customer);
    // Added last, when the agent, the animator, the sounds and the bubble that its tasks may use
    // are on the body.
    body.Add<BehaviorTree>().Load(Data::Load("customer_tree"), CustomerTaskTypes());
    return customer;
}

void AddTables(const GameScene& scene) {
    for (Object* node : ChildrenOf(scene.Restaurant.Find("Tables"))) {
        auto& table = node->Add<Table>();
        scene.Manager<TablesManager>().List_AllTables.push_back(table);
        // Each direct child of a table becomes a seat and is expected to hold an Approach and a
        // FoodTrayPlacement. Decoration placed directly under a table would be taken for a seat
        // too.
        for (Object* place : ChildrenOf(*node)) {
            auto& seat = place->Add<Seat>();
            seat.Approach = place->Find("Approach");
            seat.FoodTrayPlacement = place->Find("FoodTrayPlacement");
            // A tray's front is towards its customer, from the counter to the table.
            seat.FoodTrayPlacement->SetLocalRotation(Euler(0, 180, 0));
            table.List_Seats.push_back(seat);
        }
    }
}

/// Covers every place that a customer is ever sent to, with room to walk round them.
NavMesh& AddFloor(const GameScene& scene) {
    Bounds places;
    for (const char* group :
         {"Tables", "TrayDisposalStations", "CustomerSpawns", "WaitingLine", "CustomerExitDestination"}) {
        scene.Restaurant.Find(group).Visit([&](Object& place) {
            // Counts only nodes without children, so that the origin of a mere group cannot
            // stretch the area. The height is dropped: a place at (3, 0.8, -2) counts as (3, 0,
            // -2).
            if (place.Children().empty()) places.Enclose(place.Position() * Vec3(1, 0, 1));
        });
    }
    constexpr Vec3 Margin{1, 0, 1};
    auto& floor = scene.Managers.AddChild("CustomerFloor").Add<NavMesh>();
    // Places from x = -4 to x = 3 give a floor from -5 to 4. A destination in a group that is not
    // listed above may fall outside it.
    floor.Area = {places.Min - Margin, places.Max + Margin};
    return floor;
}

}  // namespace

void AddCustomers(const GameScene& scene) {
    const Object& restaurant = scene.Restaurant;
    // Ring lets the pool go round its five props instead of growing with each payment.
    scene.AddPool(CustomerPayment::PoolTag, BuildPayment, MostCustomersAtOnce, PoolManager::Policy::Ring);
    scene.AddPool(OrderWrongItemCustomerEntry::PoolTag, BuildWrongItem, 2);
    AddTables(scene);

    auto& day = scene.Manager<GameManager>();
    day.BehindCounterDesk_LookAtTarget = restaurant.Find("BehindCounterDesk_LookAtTarget");
    day.CustomerExitDestination = restaurant.Find("CustomerExitDestination");
    day.CustomerLeaveFrontDeskDestination = restaurant.Find("CustomerLeaveFrontDeskDestination");
    day.List_TrayDisposalStations = ChildrenOf(restaurant.Find("TrayDisposalStations"));

    auto& manager = scene.Manager<CustomersManager>();
    manager.List_CustomerSpawnPositions = ChildrenOf(restaurant.Find("CustomerSpawns"));
    for (Object* place : ChildrenOf(restaurant.Find("WaitingLine"))) {
        // The line keeps the order of the children in the scene, so reordering those nodes
        // reorders the queue.
        manager.List_WaitingLinePositions.push_back(place->Add<WaitingLinePosition>());
    }

    NavMesh& floor = AddFloor(scene);
    // Made once and shared by all the shadows, so a change to it shows under each customer.
    const auto shadow = MakeMaterial({.BaseColor = WithAlpha(palette::Ink, 0.85f),
                                      .BaseTexture = LoadTexture("particles/blob_shadow"),
                                      .IsUnlit = true,
                                      .IsTransparent = true});
    manager.CustomerPoolParentAll = Object::Create("Customers");
    // All customers are built here at once, under a common parent, and not when they first come
    // in. A longer list therefore costs loading time and memory up front.
    for (const Data& entry : Data::Load("customers").Items()) {
        AddBlobShadow(AddCustomer(*manager.CustomerPoolParentAll, entry, floor).Owner(), shadow);
    }
}

}  // namespace scenes
