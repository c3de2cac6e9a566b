#include <fmt/ranges.h>

#include "autoplay/floor_plan.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/pool_manager.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/food_tray.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/grill.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"
#include "game/management/cleaning_manager.h"
#include "game/management/dirt.h"
#include "game/management/trash.h"
#include "game/orders/orders_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/radio.h"
#include "game/player/simple_interact_manager.h"
#include "support/eye.h"
#include "support/restaurant_test.h"

namespace game {
namespace {

using autoplay::CrouchingEye;
using autoplay::StandingEye;

const SimpleInteractManager& Crosshair() { return *SimpleInteractManager::instance; }

/// The mark of a place: where the bottom of what it takes comes to stand, which its ghost and its ring show.
Vec3 MarkOf(const Base_DropOff& dropOff) {
    const Object& pose = dropOff.CurrentHologram ? *dropOff.CurrentHologram->Parent() : dropOff.Owner();
    return pose.Position() + axis::Up * 0.002f;
}

/// None: out of sight, or so near the end of the ray that either of the others might hold.
enum class Sight { None, InReach, OutOfReach };

/// Whether a person's eye there could put the crosshair on the point, where the look can turn that far down and nothing
/// solid stands in between, and whether the ray reaches it.
Sight SightOf(Vec3 eye, Vec3 point) {
    const Vec3 forward = glm::normalize(point - eye);
    if (AngleBetween(forward, axis::Down) < 90 - MouseLook::instance->maxLookAngleDown) return Sight::None;
    const float distance = glm::distance(eye, point);
    if (physics::Raycast({eye, forward}, distance - 0.01f, {Layer::Default}, Triggers::Ignore)) return Sight::None;
    const float reach = Crosshair().ReachAlong(forward) - 0.2f;
    if (distance > reach + 0.02f) return Sight::OutOfReach;
    return distance < reach - 0.02f ? Sight::InReach : Sight::None;
}

/// What a person sees of a target: points on the faces drawn below it, items in it included, at most `most` spread
/// over them all; or, for a target that draws nothing of its own, its mark and four points 3 cm round it.
std::vector<Vec3> PointsSeenOf(Base_InteractiveItem& target, std::size_t most) {
    std::vector<Vec3> faces;
    for (const MeshRenderer* part : target.Owner().GetAllBelow<MeshRenderer>(Inactive::Skip)) {
        if (!part->Enabled() || !part->GetMesh() || part->Material->IsTransparent) continue;
        if (dynamic_cast<const SkinnedMeshRenderer*>(part)) continue;
        const Mesh& mesh = *part->GetMesh();
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            Vec3 middle{};
            for (std::size_t corner = i; corner < i + 3; ++corner)
                middle += mesh.Vertices[mesh.Indices[corner]].Position;
            faces.push_back(part->Owner().TransformPoint(middle / 3.0f));
        }
    }
    if (faces.empty()) {
        const auto* dropOff = dynamic_cast<const Base_DropOff*>(&target);
        if (!dropOff) return {};
        const Vec3 mark = MarkOf(*dropOff);
        return {mark, mark + axis::Right * 0.03f, mark - axis::Right * 0.03f, mark + axis::Forward * 0.03f,
                mark - axis::Forward * 0.03f};
    }
    std::vector<Vec3> points;
    const std::size_t step = std::max<std::size_t>(1, faces.size() / most);
    for (std::size_t i = step / 2; i < faces.size(); i += step) points.push_back(faces[i]);
    return points;
}

/// The crosshair on a point that the eye rests on, from within reach or from just beyond it.
struct Look {
    Ray Sight;
    float Length;
    Vec3 Point;
    bool IsInReach;
};

/// The test's own eye, apart from the game's: it looks past the camera and all that it carries, and meets glass where
/// that is part of something to be had on those layers.
Eye PlayersEye(LayerMask layers) {
    return Eye(Crosshair().PlayerVirtualCam.Get(), [layers](const MeshRenderer& glass) {
        for (const Object* each = &glass.Owner(); each; each = each->Parent()) {
            const auto* item = each->Get<Base_InteractiveItem>();
            if (item && item->isEnabled && item->TriggerCollider && layers.Has(each->GetLayer())) return true;
        }
        return false;
    });
}

/// From every place to stand round the target, standing and crouched, the looks at those points of it that the eye
/// meets there.
std::vector<Look> LooksAt(const std::vector<Vec3>& points, autoplay::FloorPlan& floor, const Eye& eye) {
    Bounds shown;
    for (const Vec3 point : points) shown.Enclose(point);
    std::vector<Look> looks;
    if (points.empty()) return looks;
    for (const float height : {StandingEye, CrouchingEye}) {
        for (const Vec3 feet : floor.PlacesAround(shown.Center())) {
            const Vec3 from = feet + axis::Up * height;
            for (const Vec3 point : points) {
                const Vec3 forward = glm::normalize(point - from);
                if (AngleBetween(forward, axis::Down) < 90 - MouseLook::instance->maxLookAngleDown) continue;
                const float length = Crosshair().ReachAlong(forward);
                const Ray ray{from - forward * 0.2f, forward};
                const auto met = eye.Meets(ray, length + 0.5f);
                if (!met || glm::distance(met->Point, point) > 0.005f) continue;
                const bool isInReach = met->Distance < length - 0.02f;
                if (isInReach || met->Distance > length + 0.02f) looks.push_back({ray, length, point, isInReach});
            }
        }
    }
    return looks;
}

/// The restaurant on the third day, with a tray out and every dirty spot showing, so that every place is there.
class Aim : public RestaurantTest {
protected:
    void SetUp() override {
        SaveDay(3);
        Open();
        const Object& zone = *OrdersManager::instance->ParentServeZone;
        PoolManager::instance->SpawnFromPool(Name(ItemType::FoodTray), zone.Position(), zone.Rotation())
            ->SetParent(OrdersManager::instance->ParentServeZone.Get());
        for (DirtySpot* spot : engine::scene::FindAll<DirtySpot>(Inactive::Skip)) spot->SetDirtySpotIsActive(true);
        Frames();
    }

    /// Something in each kind of place that holds one: a drink, a cone, fries, a patty on the grill, a box on the board
    /// and on the tray, and a package on a shelf.
    void LayItemsInTheirPlaces() {
        const auto lay = [&](ItemType kind, std::string_view place) {
            Hold(kind);
            Frames();
            Find(place).Require<Base_InteractiveItem>().OnInteract();
            Frames();
        };
        lay(ItemType::Cup, "Station_soda/Nozzle_Cola/Slot");
        lay(ItemType::Ice_Cream_Cone, "Station_ice_cream/Tap_Ice_Cream_Vanilla/Slot");
        lay(ItemType::Packaging_Burger_Box, "Station_dressing/Zone");
        lay(ItemType::FriesBox, "ParentServeZone/FoodTray/Slot2");
        lay(ItemType::DeliveryPackage, "Station_shelf/Place2");
        auto& basket = Hold(ItemType::FriesBasket).Owner().Require<FriesBasket>();
        basket.SetBasketIsFilled(FriesBasket_FillType::Filled_With_Fries);
        Frames();
        Find("Station_fries_station/FriesStation").Require<Base_InteractiveItem>().OnInteract();
        Frames();
        Find("Station_fryer/Slot_OutOfFryer").Require<Base_InteractiveItem>().OnInteract();
        Frames();
        auto& grill = Find("Station_grill/Plate").Require<Grill_Cooking_Surface>();
        const Bounds plate = grill.Owner().Require<Collider>().WorldBounds();
        Hold(ItemType::Beef_Patty);
        Frames();
        GrabDropManager::instance->DropOnGrillCookingSurface({plate.Center().x, plate.Max.y, plate.Center().z},
                                                             NoRotation, grill);
        Frames();
    }
};

TEST_F(Aim, TheCrosshairOnAPlacesMarkSelectsThatPlaceFromEverywhereItCanBeSeen) {
    autoplay::FloorPlan floor;
    int looks = 0, looksOutOfReach = 0;
    std::vector<std::string> misses;
    for (const Base_DropOff* dropOff : engine::scene::FindAll<Base_DropOff>(Inactive::Skip)) {
        if (dropOff->List_AcceptedItems.empty() || !dropOff->TriggerCollider) continue;
        Base_Grab& held = Hold(dropOff->List_AcceptedItems.front());
        Frames();
        EXPECT_TRUE(dropOff->TriggerCollider->Enabled()) << dropOff->Owner().Path();
        const Vec3 mark = MarkOf(*dropOff);
        for (const float height : {StandingEye, CrouchingEye}) {
            for (const Vec3 feet : floor.PlacesAround(mark)) {
                const Vec3 eye = feet + axis::Up * height;
                const Sight sight = SightOf(eye, mark);
                if (sight == Sight::None) continue;
                const Vec3 forward = glm::normalize(mark - eye);
                const auto hit = Crosshair().Cast({eye - forward * 0.2f, forward}, Crosshair().ReachAlong(forward));
                const Object* got = hit ? &hit->Collider->Owner() : nullptr;
                // A mark out of reach may give nothing, but never another place.
                const bool isRight =
                    got == &dropOff->Owner() || (sight == Sight::OutOfReach && !(got && got->Get<Base_DropOff>()));
                ++(sight == Sight::InReach ? looks : looksOutOfReach);
                if (isRight) continue;
                misses.push_back(fmt::format("{} from ({:.2f}, {:.2f}, {:.2f}){} gives {}", dropOff->Owner().Path(),
                                             eye.x, eye.y, eye.z, sight == Sight::InReach ? "" : " out of reach",
                                             got ? got->Path() : "nothing"));
            }
        }
        Release(held);
        Frames();
    }
    EXPECT_GT(looks, 1000);
    EXPECT_GT(looksOutOfReach, 100);
    EXPECT_EQ(fmt::format("{}", fmt::join(misses, "\n")), "")
        << misses.size() << " wrong of " << looks << " looks in reach and " << looksOutOfReach << " out of it";
}

// With every kind of hand, from everywhere within reach of every target there is, the crosshair on a point of what
// the player sees of it (its own faces, the items in it, or the mark of a place that draws nothing) selects that target
// or an item in it; and the crosshair on one just out of reach selects no other.
TEST_F(Aim, WhatTheEyeRestsOnIsWhatIsSelectedWhateverTheHandHolds) {
    using enum ItemType;
    LayItemsInTheirPlaces();
    autoplay::FloorPlan floor;
    // The looks at what is seen, which changes only where something is taken or put back.
    std::map<std::vector<float>, std::vector<Look>> looksAt;
    int allLooks = 0;
    std::vector<std::string> misses, unseen;
    // Every kind of hand.
    const ItemType hands[] = {None,
                              Buns,
                              Beef_Patty,
                              Bacon,
                              Cheese,
                              Lettuce,
                              Tomato,
                              Pickle,
                              Onion,
                              SauceKetchup,
                              Packaging_Burger_Box,
                              BurgerToServe,
                              Cup,
                              Ice_Cream_Cone,
                              FriesBox,
                              FriesBasket,
                              DeliveryPackage,
                              TrashBag,
                              FoodTray,
                              Broom};
    for (const ItemType kind : hands) {
        Base_Grab* held = kind == None ? nullptr : &Hold(kind);
        Frames(2);
        const LayerMask layers = held ? Crosshair().LayerToDetectForDrop : Crosshair().LayerMaskToDetectForInteraction;
        const Eye eye = PlayersEye(layers);
        // What the crosshair's answer selects, if anything.
        const auto targetAt = [&](const Object& object) -> const Base_InteractiveItem* {
            if (object.Tag == tags::Interactables) return object.Get<Base_InteractiveItem>();
            return held ? object.Get<Grill_Cooking_Surface>() : nullptr;
        };
        int looks = 0, wrong = 0;
        for (Base_InteractiveItem* target : engine::scene::FindAll<Base_InteractiveItem>(Inactive::Skip)) {
            const Object& object = target->Owner();
            const Collider* reach = target->TriggerCollider;
            const bool isTarget = (held && dynamic_cast<Grill_Cooking_Surface*>(target)) ||
                                  (reach && reach->Enabled() && targetAt(object) && layers.Has(object.GetLayer()));
            if (!isTarget || !object.IsActive() || object.IsBelow(*GrabDropManager::instance->GrabParent)) continue;
            // The drawer's compartments are used from the register's own view, with the crosshair off.
            const std::vector<Vec3> points = PointsSeenOf(*target, 24);
            if (points.empty()) continue;
            std::vector<float> key;
            for (const Vec3 point : points) key.insert(key.end(), {point.x, point.y, point.z});
            auto [known, isNew] = looksAt.try_emplace(key);
            if (isNew) known->second = LooksAt(points, floor, eye);
            int looksHere = 0;
            for (const Look& look : known->second) {
                const auto hit = Crosshair().Cast(look.Sight, look.Length);
                const Object* got = hit ? &hit->Collider->Owner() : nullptr;
                // What shows beyond the ray's end is had where the ray meets the target's reach within its length.
                const bool isHad = look.IsInReach || (reach && physics::Raycast(look.Sight, look.Length, *reach));
                const bool isRight = got && got->IsBelow(object) ? targetAt(*got) != nullptr || !isHad
                                                                 : !isHad && !(got && targetAt(*got));
                looksHere += isHad;
                if (isRight) continue;
                ++wrong;
                const Vec3 from = look.Sight.Origin + look.Sight.Direction * 0.2f;
                misses.push_back(
                    fmt::format("holding {}: {} at ({:.2f}, {:.2f}, {:.2f}) from ({:.2f}, {:.2f}, {:.2f}){} "
                                "gives {}",
                                Name(kind), object.Path(), look.Point.x, look.Point.y, look.Point.z, from.x, from.y,
                                from.z, isHad ? "" : " out of reach", got ? got->Path() : "nothing"));
            }
            if (looksHere == 0) unseen.push_back(Name(kind) + " " + object.Path());
            looks += looksHere;
        }
        allLooks += looks;
        std::cout << "holding " << Name(kind) << ": " << wrong << " wrong of " << looks << " looks in reach\n";
        if (held) Release(*held);
        Frames();
    }
    EXPECT_GT(allLooks, 20000);
    EXPECT_EQ(fmt::format("{}", fmt::join(unseen, "\n")), "") << "targets that no look finds";
    EXPECT_EQ(fmt::format("{}", fmt::join(misses, "\n")), "") << misses.size() << " wrong";
}

// The reach ends where the ray does, also where the eye looks past that end because the ray met something unseen on
// its way there: a bin whose shown parts and reach lie 3 cm beyond the ray's length is not had, and one 3 cm within it
// is; by what the eye meets, where that comes before the reach, and by the reach, where that comes before what the eye
// meets; with an empty hand and with a bun in it; looking down less and more steeply, for the length grows as the look
// goes down.
TEST_F(Aim, ABinJustBeyondTheRaysEndIsNotHadAndOneJustWithinItIs) {
    constexpr float Edge = 0.03f;
    ContainerItem& bin = Bin(ItemType::Buns);
    const Collider& reach = *bin.TriggerCollider;
    Object& unseen = Object::Create("Unseen");
    unseen.Add<BoxCollider>(Vec3(0), Vec3(0.05f), true);
    // Out of the way of every look.
    GameManager::instance->TeleportPlayerToPositionAndRotation(Find("Station_big_bin").Position(), NoRotation);
    const std::vector<Vec3> points = PointsSeenOf(bin, 48);
    std::vector<std::string> misses;
    for (const bool isHolding : {false, true}) {
        Base_Grab* held = isHolding ? &Hold(ItemType::Buns) : nullptr;
        Frames(2);
        const Eye eye =
            PlayersEye(held ? Crosshair().LayerToDetectForDrop : Crosshair().LayerMaskToDetectForInteraction);
        for (const float pitch : {45.0f, 70.0f}) {
            for (const bool isByTheEye : {true, false}) {
                const std::string look =
                    fmt::format("{}, {} degrees down, by {}", held ? "holding a bun" : "an empty hand", pitch,
                                isByTheEye ? "what the eye meets" : "the reach");
                // The first such look at the bin from round it, and how far along it the bin is first met.
                std::optional<std::pair<Ray, float>> found;
                for (float yaw = 0; yaw < 360 && !found; yaw += 15) {
                    const Vec3 forward = Euler(pitch, yaw, 0) * axis::Forward;
                    const float length = Crosshair().ReachAlong(forward);
                    for (const Vec3 point : points) {
                        const Ray ray{point - forward * (length + 0.3f), forward};
                        const auto met = eye.Meets(ray, length + 1);
                        if (!met || glm::distance(met->Point, point) > 0.005f) continue;
                        const auto entered = physics::Raycast(ray, length + 1, reach);
                        const float enters = entered ? entered->Distance : Infinity;
                        const float first = isByTheEye ? met->Distance : enters;
                        // Moved only forward, so that nothing comes in between.
                        if (first < length + 0.1f) continue;
                        if (isByTheEye ? met->Distance < enters - 0.1f : enters < met->Distance - 0.1f) {
                            found = {ray, first};
                            break;
                        }
                    }
                }
                if (!found) {
                    misses.push_back("no look " + look);
                    continue;
                }
                const auto [ray, first] = *found;
                const float length = Crosshair().ReachAlong(ray.Direction);
                for (const float beyond : {-Edge, Edge}) {
                    const Ray moved{ray.Origin + ray.Direction * (first - length - beyond), ray.Direction};
                    unseen.SetPosition(moved.At(0.4f));
                    const auto hit = Crosshair().Cast(moved, length);
                    const bool isHad = hit && &hit->Collider->Owner() == &bin.Owner();
                    if (isHad == (beyond < 0)) continue;
                    misses.push_back(fmt::format("{}: {} cm {} the ray's end, {}", look, Edge * 100,
                                                 beyond < 0 ? "within" : "beyond", isHad ? "had" : "not had"));
                }
            }
        }
        if (held) Release(*held);
    }
    unseen.Destroy();
    EXPECT_EQ(fmt::format("{}", fmt::join(misses, "\n")), "");
}

TEST_F(Aim, ACupPutOnTheIceRingFromBesideTheRowGetsIce) {
    Object& ice = Find("Station_soda/Nozzle_Ice");
    auto& slot = ice.Find("Slot").Require<SodaDispenser_Cup_DropOff>();
    body.Use(Bin(ItemType::Cup));
    auto* cup = Held<Cup>();
    ASSERT_TRUE(cup);
    // Standing beside the cola nozzle, the crosshair on the ice ring crosses the cola cup's reach first.
    body.WalkTo({-1.53f, 0, -0.35f});
    body.LookAt(MarkOf(slot));
    EXPECT_EQ(Crosshair().CurrentRaycastedInteractiveItem.Get(), &slot);
    hands.Use();
    EXPECT_EQ(cup->CurrentDropOffThisItemIsIn.Get(), &slot);
    body.Use(ice.Find("Button").Require<Base_InteractiveItem>());
    EXPECT_TRUE(hands.WaitAtMost(5, [&] { return cup->GetIsFull_IceCubes(); }));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A bin lights for what a press there acts on, and a refusal shows on its counter: a burnt bun lights the bun bin and
// is refused in red, while a filled basket, which a press would leave alone, lights nothing.
TEST_F(Aim, ABinLightsOnlyWhereAPressActsAndShowsARefusal) {
    struct Case {
        ItemType Held, Bin;
        bool IsSpoilt, IsLit, IsRefused;
    };
    for (const Case& each : {Case{ItemType::Buns, ItemType::Buns, false, true, false},
                             Case{ItemType::Buns, ItemType::Buns, true, true, true},
                             Case{ItemType::FriesBasket, ItemType::FrozenFries, false, true, false},
                             Case{ItemType::FriesBasket, ItemType::FrozenFries, true, false, false}}) {
        SCOPED_TRACE(Name(each.Held) + (each.IsSpoilt ? ", burnt or filled" : ""));
        Base_Grab& held = Hold(each.Held);
        if (each.IsSpoilt && each.Held == ItemType::Buns) {
            dynamic_cast<Base_Cooking&>(held).SetCookingState(CookingState::isBurning);
        } else if (each.IsSpoilt) {
            dynamic_cast<FriesBasket&>(held).SetBasketIsFilled(FriesBasket_FillType::Filled_With_Fries);
        }
        // Taken by code, not by a press, after which the crosshair would look again.
        SimpleInteractManager::instance->ForceRecheckInteraction();
        ContainerItem& bin = Bin(each.Bin);
        body.Aim(bin);
        EXPECT_EQ(bin.isSelected, each.IsLit);
        EXPECT_EQ(Crosshair().isButtonInteractShowing, each.IsLit);
        if (each.IsRefused) {
            const int before = audio::TimesPlayed("ui/error");
            hands.Use();
            Advance(0.1f);
            EXPECT_EQ(audio::TimesPlayed("ui/error"), before + 1);
            EXPECT_GT(bin.CurrentAmountOfIngredient_Text->Color.r, bin.CurrentAmountOfIngredient_Text->Color.g + 0.3f)
                << "the counter flashes red";
            EXPECT_EQ(Held(), &held);
            Advance(1);
        }
        Release(held);
        Frames();
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each slot of a tray reaches over its own quarter of its floor: the four meet without overlapping, and leave no gap.
TEST_F(Aim, TheTraySlotsShareTheTrayBetweenThem) {
    const Object& tray = Find("ParentServeZone/FoodTray");
    const Bounds top = tray.Require<Base_InteractiveItem>().TriggerCollider->WorldBounds();
    std::vector<Bounds> reaches;
    for (const Serve_DropOff* slot : const_cast<Object&>(tray).GetAllBelow<Serve_DropOff>()) {
        reaches.push_back(slot->TriggerCollider->WorldBounds());
    }
    ASSERT_EQ(reaches.size(), 4u);
    constexpr float Slack = 0.001f;
    float covered = 0;
    Bounds floor;
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        const Vec3 size = reaches[i].Size();
        covered += size.x * size.z;
        floor.Enclose(reaches[i]);
        for (std::size_t j = i + 1; j < reaches.size(); ++j) {
            const Vec3 overlap = glm::min(reaches[i].Max, reaches[j].Max) - glm::max(reaches[i].Min, reaches[j].Min);
            EXPECT_FALSE(overlap.x > Slack && overlap.z > Slack) << "slots " << i + 1 << " and " << j + 1 << " overlap";
        }
        EXPECT_GE(reaches[i].Min.x, top.Min.x - Slack);
        EXPECT_LE(reaches[i].Max.x, top.Max.x + Slack);
        EXPECT_GE(reaches[i].Min.z, top.Min.z - Slack);
        EXPECT_LE(reaches[i].Max.z, top.Max.z + Slack);
    }
    EXPECT_NEAR(covered, floor.Size().x * floor.Size().z, 0.0005f) << "together they leave no gap";
    EXPECT_GT(floor.Size().x * floor.Size().z, 0.7f * top.Size().x * top.Size().z) << "the floor is most of the tray";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// After every press at a trash can, or at a bin beside one, what lights (outline, ring and button alike) is what the
// next press does: a press where something lights changes what is in the hand, in the can or in the bins, or sounds a
// refusal, and a press where nothing lights changes nothing.
TEST_F(Aim, AfterEachPressAtACanOrTheBinsBesideItWhatLightsIsWhatTheNextPressDoes) {
    struct Hand {
        const char* Name;
        ItemType Kind;
        FriesBasket_FillType Fill;
        CookingState State;
    };
    using enum FriesBasket_FillType;
    const Hand inHand[] = {{"an empty basket", ItemType::FriesBasket, None, CookingState::isUnCooked},
                           {"a burnt basket", ItemType::FriesBasket, Filled_With_Fries, CookingState::isBurning},
                           {"a filled basket", ItemType::FriesBasket, Filled_With_Fries, CookingState::isUnCooked},
                           {"a fresh bun", ItemType::Buns, None, CookingState::isUnCooked},
                           {"a burnt bun", ItemType::Buns, None, CookingState::isBurning}};
    std::vector<Base_InteractiveItem*> places;
    const std::vector<ContainerItem*> bins = engine::scene::FindAll<ContainerItem>(Inactive::Skip);
    for (TrashCan* can : engine::scene::FindAll<TrashCan>(Inactive::Skip)) {
        places.push_back(can);
        for (ContainerItem* bin : bins) {
            if (glm::distance(bin->Owner().Position(), can->Owner().Position()) < 1.2f) places.push_back(bin);
        }
    }
    ASSERT_GT(places.size(), 2u);
    // What a press may change.
    const auto state = [&] {
        const auto* basket = Held<FriesBasket>();
        std::vector<int> counts{audio::TimesPlayed("ui/error"), basket ? int(basket->GetCurrentFillType()) : -1};
        for (const TrashCan* can : engine::scene::FindAll<TrashCan>(Inactive::Skip)) {
            counts.push_back(can->CurrentAmountOfTrash);
        }
        for (const ContainerItem* bin : bins) counts.push_back(bin->GetCurrentItemAmount());
        return std::pair{Held(), counts};
    };
    for (Base_InteractiveItem* place : places) {
        for (const Hand& hand : inHand) {
            SCOPED_TRACE(fmt::format("{} at {}", hand.Name, place->Owner().Path()));
            Base_Grab& item = Hold(hand.Kind);
            if (auto* basket = dynamic_cast<FriesBasket*>(&item)) basket->SetBasketIsFilled(hand.Fill);
            dynamic_cast<Base_Cooking&>(item).SetCookingState(hand.State);
            SimpleInteractManager::instance->ForceRecheckInteraction();
            body.Aim(*place);
            for (int press = 0; press < 3 && Held(); ++press) {
                const bool isLit = place->isSelected;
                EXPECT_EQ(Crosshair().isButtonInteractShowing, isLit) << "press " << press;
                EXPECT_EQ(Crosshair().Crosshair_Image->Sprite == Crosshair().Sprite_Circle_Interaction, isLit)
                    << "press " << press;
                const auto before = state();
                hands.Use();
                Advance(0.6f);
                EXPECT_EQ(state() != before, isLit) << "press " << press;
            }
            if (Held()) Release(item);
            Frames();
        }
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// What a press changes shows in the frame of the press, even in one where the look would rest on an unchanged target:
// of two presses two frames apart, a loop that looked at an unchanged target only every other frame would show one
// late, whichever frame the first fell on.
TEST_F(Aim, WhatAPressChangesLightsInTheFrameOfThePress) {
    auto& rest = Find("Station_fryer/Slot_OutOfFryer").Require<Base_DropOff>();
    Base_Grab& basket = *rest.Owner().GetAllBelow<FriesBasket>().at(0);
    const Radio& radio = *Radio::instance;
    const auto isLit = [](const Base_InteractiveItem& target) {
        return target.isSelected && Crosshair().isButtonInteractShowing &&
               Crosshair().Crosshair_Image->Sprite == Crosshair().Sprite_Circle_Interaction;
    };
    // Down in one frame, up in the next.
    const auto press = [&](Key button) {
        host.Press(button);
        Frames();
        host.Release(button);
    };

    body.Aim(basket);
    press(Key::MouseLeft);
    ASSERT_EQ(Held(), &basket);
    EXPECT_TRUE(isLit(rest)) << "the rest, which takes the basket back";
    Frames();
    press(Key::MouseLeft);
    ASSERT_FALSE(Held());
    EXPECT_TRUE(isLit(basket)) << "the basket, put back";

    body.Aim(radio);
    for (int turn = 0; turn < 2; ++turn) {
        // The second comes two frames after the first, as with the basket.
        Frames(turn);
        const bool wasOn = radio.GetisRadioOn();
        press(Key::MouseRight);
        ASSERT_NE(radio.GetisRadioOn(), wasOn);
        EXPECT_EQ(Crosshair().Text_Button_InteractAlt->Term, wasOn ? "Interaction_TURN_ON" : "Interaction_TURN_OFF")
            << "turn " << turn;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// With the broom in hand, standing or crouched, from every place round a dirty spot with the view on it: the spot
// lights wherever the crosshair's ray meets its reach first, and wherever it lights, the held button brushes it for as
// long as it is held, until it is clean.
TEST_F(Aim, ADirtySpotLitFromAnywhereIsSweptCleanByTheHeldButton) {
    Hold(ItemType::Broom);
    const CleaningManager& cleaning = *CleaningManager::instance;
    const Object& eye = *Crosshair().PlayerVirtualCam;
    autoplay::FloorPlan floor;
    int stances = 0, lit = 0;
    std::vector<std::string> misses;
    for (DirtySpot* spot : engine::scene::FindAll<DirtySpot>(Inactive::Skip)) {
        const Vec3 middle = spot->Owner().Position();
        for (const bool isCrouching : {false, true}) {
            body.SetCrouching(isCrouching);
            for (const Vec3 feet : floor.PlacesAround(middle)) {
                GameManager::instance->TeleportPlayerToPositionAndRotation(feet,
                                                                           LookRotation(autoplay::Flat(middle - feet)));
                Frames();
                body.LookAt(middle);
                const Vec3 forward = eye.Forward();
                const auto first = physics::Raycast({eye.Position() - forward * 0.2f, forward},
                                                    Crosshair().RaycastDistance, Crosshair().LayerToDetectForDrop);
                const bool isMet = first && first->Collider.Get() == spot->TriggerCollider.Get();
                const std::string stance = fmt::format("{} from ({:.2f}, {:.2f}){}", spot->Owner().Path(), feet.x,
                                                       feet.z, isCrouching ? " crouched" : "");
                ++stances;
                if (!spot->isSelected) {
                    if (isMet) misses.push_back(stance + " does not light, though the ray meets its reach first");
                    continue;
                }
                ++lit;
                spot->CurrentDirtinessAmount = 0.06f;
                hands.HoldUse();
                Frames();
                float brushed = 0;
                while (spot->GetIsActive() && brushed < 1.5f && cleaning.isBrushing) {
                    Frames();
                    brushed += hands.FrameSeconds();
                }
                hands.LetGo();
                if (spot->GetIsActive()) {
                    misses.push_back(fmt::format("{} stops brushing after {:.2f} s", stance, brushed));
                    spot->CurrentDirtinessAmount = spot->MaxDirtinessAmount;
                } else {
                    // As dirt comes back, not before the crosshair has seen the spot go.
                    Frames(3);
                    spot->SetDirtySpotIsActive(true);
                }
                Frames();
            }
        }
    }
    std::cout << lit << " of " << stances << " stances light the spot\n";
    EXPECT_GT(lit, 1000);
    misses.resize(std::min<std::size_t>(misses.size(), 30));
    EXPECT_EQ(fmt::format("{}", fmt::join(misses, "\n")), "") << "of " << stances << " stances";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// With an empty hand, a cup in any soda slot and a cone in any tap are taken back by what the player sees of them from
// within reach, their clear parts included: a look through the clear wall of a cup gives the cup.
TEST_F(Aim, ACupOrConeInItsSlotIsHadByItsClearPartsToo) {
    std::vector<Base_Grab*> laid;
    for (SodaDispenser_Cup_DropOff* slot : engine::scene::FindAll<SodaDispenser_Cup_DropOff>(Inactive::Skip)) {
        laid.push_back(&Hold(ItemType::Cup));
        Frames();
        slot->OnInteract();
    }
    for (IceCream_Machine_Cone_DropOff* slot : engine::scene::FindAll<IceCream_Machine_Cone_DropOff>(Inactive::Skip)) {
        laid.push_back(&Hold(ItemType::Ice_Cream_Cone));
        Frames();
        slot->OnInteract();
    }
    Frames(2);
    ASSERT_EQ(laid.size(), 8u);
    const Eye eye = PlayersEye(Crosshair().LayerMaskToDetectForInteraction);
    autoplay::FloorPlan floor;
    int looks = 0, clearLooks = 0;
    std::vector<std::string> misses;
    for (const Base_Grab* item : laid) {
        ASSERT_TRUE(item->CurrentDropOffThisItemIsIn) << item->Owner().Path();
        // Points on every face of it, the clear ones among them.
        std::vector<Vec3> points;
        for (const MeshRenderer* part : item->Owner().GetAllBelow<MeshRenderer>(Inactive::Skip)) {
            if (!part->Enabled() || !part->GetMesh() || (part->Material->IsTransparent && !part->Material->IsGlass))
                continue;
            const Mesh& mesh = *part->GetMesh();
            for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3 * 5) {
                Vec3 middle{};
                for (std::size_t corner = i; corner < i + 3; ++corner) {
                    middle += mesh.Vertices[mesh.Indices[corner]].Position;
                }
                points.push_back(part->Owner().TransformPoint(middle / 3.0f));
            }
        }
        for (const Look& look : LooksAt(points, floor, eye)) {
            if (!look.IsInReach) continue;
            const auto met = eye.Meets(look.Sight, look.Length);
            const bool isClear = met && met->Renderer->Material->IsGlass;
            ++looks;
            clearLooks += isClear;
            const auto hit = Crosshair().Cast(look.Sight, look.Length);
            if (hit && &hit->Collider->Owner() == &item->Owner()) continue;
            const Vec3 from = look.Sight.Origin + look.Sight.Direction * 0.2f;
            misses.push_back(fmt::format("{} {}at ({:.3f}, {:.3f}, {:.3f}) from ({:.2f}, {:.2f}, {:.2f}) gives {}",
                                         item->CurrentDropOffThisItemIsIn->Owner().Path(), isClear ? "on glass " : "",
                                         look.Point.x, look.Point.y, look.Point.z, from.x, from.y, from.z,
                                         hit ? hit->Collider->Owner().Path() : "nothing"));
        }
    }
    std::cout << misses.size() << " wrong of " << looks << " looks in reach, " << clearLooks << " on clear parts\n";
    EXPECT_GT(clearLooks, 300);
    misses.resize(std::min<std::size_t>(misses.size(), 30));
    EXPECT_EQ(fmt::format("{}", fmt::join(misses, "\n")), "");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The broom in its rack is had alike before it is first taken and after it has been put back, from every place round
// it, at points over its reach and a little beside it.
TEST_F(Aim, TheBroomInItsRackIsHadAlikeBeforeItIsTakenAndAfterItIsPutBack) {
    Broom& broom = *engine::scene::FindAll<Broom>(Inactive::Skip).at(0);
    const Bounds reach = broom.TriggerCollider->WorldBounds();
    std::vector<Vec3> points;
    for (const float x : {-1.4f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.4f}) {
        for (const float y : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
            for (const float z : {-1.4f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.4f}) {
                points.push_back(reach.Center() + reach.Extents() * Vec3(x, y, z));
            }
        }
    }
    autoplay::FloorPlan floor;
    std::vector<Ray> rays;
    for (const float height : {StandingEye, CrouchingEye}) {
        for (const Vec3 feet : floor.PlacesAround(reach.Center())) {
            for (const Vec3 point : points) {
                const Vec3 from = feet + axis::Up * height, forward = glm::normalize(point - from);
                if (AngleBetween(forward, axis::Down) >= 90 - MouseLook::instance->maxLookAngleDown) {
                    rays.push_back({from - forward * 0.2f, forward});
                }
            }
        }
    }
    const auto broomLooks = [&] {
        std::vector<bool> isHad;
        for (const Ray& ray : rays) {
            const auto hit = Crosshair().Cast(ray, Crosshair().ReachAlong(ray.Direction));
            isHad.push_back(hit && &hit->Collider->Owner() == &broom.Owner());
        }
        return isHad;
    };
    const std::vector<bool> fresh = broomLooks();
    body.Use(broom);
    ASSERT_EQ(Held(), &broom);
    Use("Station_broom_rack/Slot");
    ASSERT_FALSE(Held());
    Frames(2);
    const std::vector<bool> returned = broomLooks();
    int had = 0, differ = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        had += fresh[i];
        differ += fresh[i] != returned[i];
    }
    std::cout << had << " of " << rays.size() << " looks have the fresh broom, " << differ << " differ once returned\n";
    EXPECT_GT(had, 200);
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace game
