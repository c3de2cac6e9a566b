/*
 * Checks what the hand can reach, take, hold, put down and get back, by walking and looking like a
 * player. Every test opens the restaurant first, because the camera, the crosshair and the items
 * come from that scene. Most steps aim at a thing and then use it, while some call the grab and
 * drop code directly to reach a place that aiming would not. Places are read before an item is
 * taken, as its position changes with the hand. Later checks measure against that first place.
 */
#include "engine/ui/controls.h"
#include "game/core/global_variables.h"
#include "game/kitchen/fryer.h"
#include "game/management/trash.h"
#include "game/player/hologram.h"
#include "game/player/look_at_cam.h"
#include "game/player/on_trigger_events.h"
#include "kitchen_test.h"

using namespace game;

namespace {

using Hand = KitchenTest;

// Looked up at each call, and valid only once Open has given the scene a camera.
Object& Eye() { return *GlobalVariablesManager::PlayerCamera; }

TEST_F(Hand, TheArmIsLongerLookingDown) {
    Open();
    for (const auto& [direction, reach] :
         {std::pair{Vec3(1, 1, 0), 1.3f}, {Vec3(1, 0, 0), 1.3f}, {Vec3(1, -1, 0), 1.65f}}) {
        // Aiming 100 m out from the eye makes the direction alone decide the angle: 45 degrees up,
        // level, and 45 degrees down. Only the last gets the longer reach.
        body.LookAt(Eye().Position() + direction * 100.0f);
        EXPECT_NEAR(Crosshair().RaycastDistance, reach, 0.01f);
    }
}

TEST_F(Hand, AnItemLandsOnItsPreviewAndOnlyWhereThereIsRoom) {
    Open();
    const Vec3 middle = Find("Plate").Position();
    PutOnGrill(Kind::Beef_Patty);
    Base_Grab& lettuce = Take(Kind::Lettuce);
    body.WalkTo(middle + Vec3(0, 0, 0.7f));
    // The one case with room has to come last: a refused item stays in the hand for the next try,
    // while a placed one leaves it empty.
    const std::tuple<const char*, Vec3, bool> cases[] = {{"on the patty", {0.05f, 0, 0}, false},
                                                         {"over the edge", {0.25f, 0, 0.27f}, false},
                                                         {"on the wall", {0, 0.4f, -0.3f}, false},
                                                         {"in the clear", {0.25f, 0, 0}, true}};
    Vec3 preview{};
    for (const auto& [where, offset, hasRoom] : cases) {
        body.LookAt(middle + offset);
        // Read before the use, which puts the item down. After the loop it holds the preview of
        // the last case, the one that the lettuce is compared with.
        preview = lettuce.HologramDropOnSurface->Owner().Position();
        hands.Use();
        ASSERT_EQ(!Held(), hasRoom) << where;
    }
    Advance(1);
    EXPECT_LT(glm::distance(lettuce.Owner().Position(), preview), 0.01f);
    // Once the item is down, its preview must be back below it and hidden, ready for the next
    // grab.
    EXPECT_TRUE(lettuce.HologramDropOnSurface->Owner().IsBelow(lettuce.Owner()));
    EXPECT_FALSE(lettuce.HologramDropOnSurface->Owner().IsActive());
}

TEST_F(Hand, OnlyAPlaceThatTakesTheItemLightsUpAndNothingStaysLit) {
    Open();
    auto& slot = The<Base_DropOff>("Nozzle_Cola/Slot");
    Take(Kind::Ice_Cream_Cone);
    body.Use(slot);
    // The nozzle refuses the cone, so the cone stays in the hand and no preview lights up. The
    // cone then goes back to free the hand for the box.
    EXPECT_TRUE(Held() && !slot.CurrentHologram->IsActive());
    EXPECT_FALSE(Crosshair().Button_InteractAlt->IsReachable());
    body.Use(Bin(Kind::Ice_Cream_Cone));

    Take(Kind::Packaging_Burger_Box);
    body.Aim(Board());
    EXPECT_TRUE(Board().CurrentHologram->IsActive());
    // Letting go of the box while the board is still lit is the case that could leave the preview
    // on.
    hands.UseAlternative();
    Frames(2);
    EXPECT_FALSE(Board().CurrentHologram->IsActive());
    body.LookAt(Eye().Position() + axis::Up + axis::Right);
    for (const auto* item : scene::FindAll<Base_InteractiveItem>()) EXPECT_FALSE(item->isSelected);
}

TEST_F(Hand, NothingIsUsedWhileTheLoopIsOff) {
    Open();
    body.Aim(Bin(Kind::Buns));
    Crosshair().SetIsInteractionEnabled(false);
    // A real mouse press is sent here, so that the switch is tested on the way from the input. The
    // aim stays the same for both presses, and the second shows that the first failed because of
    // the switch alone.
    Tap(Key::MouseLeft);
    EXPECT_FALSE(Held());
    Crosshair().SetIsInteractionEnabled(true);
    Tap(Key::MouseLeft);
    EXPECT_TRUE(Held());
}

TEST_F(Hand, WhateverIsHeldKeepsClearOfTheCrosshairAndOfWalls) {
    Open();
    constexpr float BodyRadius = 0.28f;
    for (Base_Grab* item : scene::FindAll<Base_Grab>()) {
        if (!item->StartEnabled) continue;
        // Items are shown and grabbed one at a time without being aimed at, then let go and
        // hidden, so that none gets in the way of the next.
        item->Owner().SetActive(true);
        item->OnGrab();
        const auto& box = dynamic_cast<const BoxCollider&>(*item->CollisionCollider);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the corner: 5 is 101 in binary and gives (1, 0,
            // 1), less a half (0.5, -0.5, 0.5), which is then scaled by the box's size.
            const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
            const Vec3 seen =
                Eye().InverseTransformPoint(item->Owner().TransformPoint(box.Center() + side * box.Size()));
            // Corners behind the eye cannot be seen, and the slopes below make sense only for a
            // depth in front of it.
            if (seen.z < 0) continue;
            // The slope is height over depth in the camera's frame. A corner 0.5 m ahead must lie
            // more than 1.5 cm below the line of sight and, being farther off than the body's
            // radius, also more than 32 cm below it.
            EXPECT_LT(seen.y / seen.z, -0.03f) << item->Owner().Name;
            // Below the bottom of the picture it may go where it likes.
            EXPECT_TRUE(glm::length(seen) < BodyRadius || seen.y < -0.64f * seen.z) << item->Owner().Name;
        }
        hands.UseAlternative();
        item->Owner().SetActive(false);
    }
}

TEST_F(Hand, AThrownBasketCanAlwaysBeFetched) {
    Open();
    auto& basket = The<FriesBasket>("FriesBasket");
    const Vec3 can = scene::FindAll<TrashCan>().front()->Owner().Position();
    const std::tuple<const char*, Vec3, Vec3> throws[] = {
        {"at a wall, nose against it", {3, 0, -1.6f}, {9, 1.6f, -1.6f}},
        {"into a can", can + Vec3(-0.1f, 0, 0.5f), can + Vec3(0.1f, 0.3f, 0.1f)},
        {"over the soda machine", {-2, 0, -1.4f}, {-2, 3, 0.4f}},
        {"over the hood", {1, 0, -0.5f}, {1, 3.2f, -2}}};
    for (const auto& [where, feet, aim] : throws) {
        SCOPED_TRACE(where);
        // From the second pass on, this fetches the basket from where the previous throw left it,
        // so a failure here belongs to the throw before the one named in the trace. The use after
        // the loop fetches it from the last.
        body.Use(basket);
        ASSERT_EQ(Held(), &basket);
        body.WalkTo(feet);
        body.LookAt(aim);
        hands.UseAlternative();
        Advance(6);
    }
    body.Use(basket);
    body.Use(The("Slot_OutOfFryer"));
    EXPECT_FALSE(Held());
}

TEST_F(Hand, WhatFallsIntoABinOrOntoAStationCanBePickedUpAgain) {
    Open();
    for (const char* place : {"Bin_Bacon", "Bin_Onion", "Station_dressing/Zone", "Slot_OutOfFryer", "Plate"}) {
        SCOPED_TRACE(place);
        Base_Grab& cheese = Take(Kind::Cheese);
        // Drops the cheese from 20 cm above the place, so that it falls in and settles as it may.
        GrabDropManager::instance->DropOnSurface(Find(place).Position() + axis::Up * 0.2f, NoRotation);
        Advance(1);
        body.Use(cheese);
        ASSERT_EQ(Held(), &cheese);
        // Returning the cheese empties the hand for the Take of the next place.
        body.Use(Bin(Kind::Cheese));
    }
}

TEST_F(Hand, ABroomLeftOnTheHoodReturnsToItsRack) {
    Open();
    auto& broom = The<Base_Grab>("Station_broom_rack/Broom");
    const Vec3 rack = broom.Owner().Position();
    body.Use(broom);
    // Laid on its side at a height of 2.4 m in the grill's frame, where walking up and putting it
    // down would not bring it.
    GrabDropManager::instance->DropOnSurface(Find("Station_grill").TransformPoint({0.6f, 2.4f, 0}), Euler(0, 0, 90));
    Advance(2);
    // After 2 s it must still lie up there, which shows that the return seen 2 s later was not
    // just a fall.
    ASSERT_GT(broom.Owner().Position().y, 2);
    Advance(2);
    EXPECT_LT(glm::distance(broom.Owner().Position(), rack), 0.001f);
    body.Use(broom);
    EXPECT_EQ(Held(), &broom);
}

TEST_F(Hand, ABottleThatRollsUnderABinsLabelReturnsToItsPlace) {
    Open();
    auto& bottle = The<SauceBottle>("Bottle_SauceMayo/Bottle");
    const Vec3 place = bottle.Owner().Position();
    bottle.OnGrab();
    // The bottle is turned on its side and set low at the front of the bin. Within 4 s it must
    // stand where it began, to the millimetre.
    GrabDropManager::instance->DropOnSurface(Bin(Kind::Buns).Owner().TransformPoint({0.1f, 0.04f, 0.3f}),
                                             Euler(0, 0, 90));
    Advance(4);
    EXPECT_LT(glm::distance(bottle.Owner().Position(), place), 0.001f);
}

TEST_F(Hand, EveryBottleCanBePutBackOnItsMark) {
    Open();
    for (const SauceBottle* bottle : scene::FindAll<SauceBottle>()) {
        const Vec3 mark = bottle->Owner().Position();
        body.Use(*bottle);
        ASSERT_TRUE(body.TryPutDownAt(mark)) << Name(bottle->ItemType);
    }
}

TEST_F(Hand, AToolThatWasThrownComesBackInTimeButOneThatWasPutDownStays) {
    Open();
    auto& bottle = The<SauceBottle>("Bottle_SauceMayo/Bottle");
    const Vec3 mark = bottle.Owner().Position();
    // The put-down case runs first and leaves the bottle in the same spot for the second pass to
    // fetch. Both passes wait 25 s, so the throw alone makes the difference.
    for (const bool isThrown : {false, true}) {
        body.Use(bottle);
        ASSERT_TRUE(body.TryPutDownAt({0, 0, -0.8f}));
        if (isThrown) bottle.Rigidbody->SetVelocity({1, 2, 0});
        Advance(25);
        // Compares two truths: a thrown bottle must be back on its mark, and one put down must not
        // be.
        EXPECT_EQ(glm::distance(bottle.Owner().Position(), mark) < 0.001f, isThrown);
    }
}

TEST_F(Hand, SetUpFitsTheMissingCollidersToTheMeshes) {
    Open();
    Object& object = Object::Create("Crate");
    Object& mesh = object.AddChild("Mesh");
    // The mesh is shifted and stretched within its parent, so the colliders fit only if both are
    // carried over: centre (0, 1, 0) and size (1, 2, 3) in the crate's frame.
    mesh.SetLocalPosition({0, 1, 0});
    mesh.SetLocalScale({1, 2, 3});
    mesh.Add<MeshRenderer>(CubeMesh(), MakeMaterial({}));
    auto& item = object.Add<Base_InteractiveItem>();
    item.AddTriggerAndCollisionCollider();
    ASSERT_TRUE(item.TriggerCollider->IsTrigger() && !item.CollisionCollider->IsTrigger());
    EXPECT_LT(glm::distance(item.CollisionCollider->Center(), Vec3(0, 1, 0)), 0.001f);
    EXPECT_LT(glm::distance(dynamic_cast<BoxCollider&>(*item.TriggerCollider).Size(), Vec3(1, 2, 3)), 0.001f);

    item.UpdateOutlinableObjects();
    EXPECT_EQ(TakeErrors().size(), 1u) << "nothing is listed to outline";
}

TEST_F(Hand, ABillboardFacesThePlayerAndGrowsWithDistance) {
    Open();
    Object& sign = Instantiate([](Object& object) { object.Add<LookAtCam>().isUpdating = true; }, "Sign");
    // The scale grows more slowly than the distance: six times as far gives 1.75 times the size.
    for (const auto& [distance, scale] : {std::pair{0.5f, 1.0f}, {1.5f, 1.5f}, {3.0f, 1.75f}}) {
        sign.SetPosition(Eye().Position() + axis::Right * distance);
        Frames();
        EXPECT_NEAR(sign.LocalScale().x, scale, 0.01f);
        // The sign stands on the +x side of the eye, so facing the player means looking along -x.
        EXPECT_NEAR(sign.Forward().x, -1, 0.01f);
    }
}

TEST_F(Hand, AOneTimeRelayFiresOnceAndOnlyForThePlayer) {
    Open();
    int entries = 0;
    const Vec3 start = autoplay::Feet(), spot{-2, 0, -1};
    Instantiate(
        [&](Object& object) {
            object.SetLayer(Layer::Zone);
            object.SetPosition(spot);
            // A trigger 2 m high and centred on the spot reaches 1 m above it, so the cup let go
            // at 1.5 m starts outside and falls in.
            object.Add<BoxCollider>(Vec3(0), Vec3(0.5f, 2, 0.5f), true);
            auto& relay = object.Add<OnTriggerEvents>();
            relay.DisableOnTriggerEnter = true;
            relay.EventOnTriggerEnter.Add(relay, [&] { ++entries; });
        },
        "Relay");
    // Physics is switched on so that the cup falls. It must pass without a count and without using
    // up the relay's one firing.
    PoolManager::instance->SpawnFromPool("Cup", spot + axis::Up * 1.5f)->Require<Base_Grab>().SetPhysicsIsEnabled(true);
    Advance(1);
    EXPECT_EQ(entries, 0);
    // The player enters, leaves and enters again, and only the first entry may count.
    for (const Vec3 goal : {spot, start, spot}) body.WalkTo(goal);
    EXPECT_EQ(entries, 1);
}

}  // namespace
