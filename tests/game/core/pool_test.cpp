/*
 * Checks how pooled objects are handed out, taken back and replaced, and how money is written. A
 * ring reuses its objects in a fixed order, while a growing pool makes another when none is free.
 */
#include "game/core/money.h"
#include "game/core/pool_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Pools : public EngineTest {
protected:
    Pools() {
        Build([] {
            constexpr auto Growing = PoolManager::Policy::Growing;
            const Template nothing = [](Object&) {};
            Object::Create("Pools").Add<PoolManager>().pools = {
                {"Ring", nothing, 2}, {"Tray", nothing, 1, Growing}, {"Cone", nothing, 1, Growing}};
        });
    }
    static Object* Spawn(std::string_view tag) { return PoolManager::instance->SpawnFromPool(tag); }
};

TEST_F(Pools, ARingComesRoundWhateverIsParked) {
    Object* first = Spawn("Ring");
    Object* second = Spawn("Ring");
    PoolManager::instance->ReparentToPools("Ring", *second);
    // The second object is parked and free, yet the turn belongs to the first.
    EXPECT_EQ(Spawn("Ring"), first);

    second->Destroy();
    // The turn of the destroyed object gives null and is used up, so the call after it gets the
    // first again.
    EXPECT_EQ(Spawn("Ring"), nullptr);
    EXPECT_EQ(Spawn("Ring"), first);
    EXPECT_EQ(Spawn("Unknown"), nullptr);
    PoolManager::instance->ReparentToPools("Unknown", *first);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Pools, AGrowingPoolNeverHandsOutWhatIsInUseEvenIfHidden) {
    Object* first = Spawn("Cone");
    // Hiding an object does not free it; only parking does.
    first->SetActive(false);
    Object* second = Spawn("Cone");
    EXPECT_NE(second, first);
    PoolManager::instance->ReparentToPools("Cone", *second);
    EXPECT_EQ(Spawn("Cone"), second);
}

TEST_F(Pools, WhatLiesOnAParkedObjectGoesBackToItsOwnPool) {
    Object* tray = Spawn("Tray");
    Object* cone = Spawn("Cone");
    cone->SetParent(&tray->AddChild("Slot"));
    PoolManager::instance->ReparentToPools("Tray", *tray);
    EXPECT_FALSE(cone->IsBelow(*tray));
    // Getting the same cone again shows that it was freed, not just moved off the tray.
    EXPECT_EQ(Spawn("Cone"), cone);
}

TEST(Money, IsShownInWholeCents) {
    // An amount that rounds to zero loses its minus sign, but five cents owed keep theirs.
    const std::pair<float, const char*> cases[] = {
        {4.99f + 2.49f, "7.48"}, {-0.000001f, "0.00"}, {-0.05f, "-0.05"}, {1000, "1000.00"}};
    for (const auto& [dollars, text] : cases) EXPECT_EQ(MoneyText(dollars), text);
}

}  // namespace
}  // namespace game
