/*
 * Checks how many potions a level grants, how much one heals and what stops the boss from
 * drinking. PotionManager is used through static functions and reads stock, limit, boss and potion
 * from the host in the IPotionHost slot, so each test shapes the fake host, calls Setup and reads
 * back what the host recorded. Setup has to be paired with Release, which the teardown does for
 * the last Setup of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingPotionHost.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/potions/IPotionHost.h"
#include "units/core/potions/PotionManager.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Potions;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

using TestSupport::RecordingPotionHost;

class PotionManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        host.Boss = MakeMeleeUnit({.Name = "Boss", .Health = 1000.0f, .Damage = 0});
        hostSlot.emplace(IPotionHost::Current, &host);
    }
    // The manager is released while the host is still in its slot and the boss still exists. Only
    // then are the slot, the engine's objects and the level taken down.
    void TearDown() override {
        PotionManager::Release();
        hostSlot.reset();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // Leaves 100 of 1000 health, so the boss is alive and a heal of 300 fits in full.
    void Hurt() { AttributeUtil::SetAttributeCurrentValue(host.Boss->Components.Attributes, AttributeType::Health, 100.0f); }
    static void RunFor(float seconds) {
        // Half a step of tolerance keeps rounding from adding a step: for 9.9 s the loop stops
        // after 99 steps of 0.1 s, since 9.9 + 0.05 is no longer below 9.9. An extra step would
        // reach the 10 s cooldown too early.
        const float end = Platform::Time::time() + seconds;
        while (Platform::Time::time() + 0.05f < end) Step(1, 0.1f);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    RecordingPotionHost host;
    // Optional, so that the slot can be filled after the boss is made and emptied at a chosen
    // point of the teardown.
    std::optional<Corvane::Util::ScopedSlot<IPotionHost*>> hostSlot;
};

TEST_F(PotionManagerTest, ThePerLevelLimitCapsTheStockAndTheFirstPotionIsNeverBlocked) {
    struct Case {
        const char* name;
        int stock, limit, quantity;
    };
    // The quantity is the stock, cut to the limit and not below zero: 7 with limit 5 gives 5, 2
    // stays 2, and -3 gives 0.
    const Case cases[] = {{"stock 7, limit 5", 7, 5, 5}, {"stock 2, limit 5", 2, 5, 2}, {"negative stock", -3, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Stock = c.stock;
        host.Limit = c.limit;
        // Starts above zero so that the reset by Setup can be seen.
        host.Used = 4;
        PotionManager::Setup();
        EXPECT_EQ(PotionManager::CurrentQuantity(), c.quantity);
        EXPECT_EQ(host.Used, 0) << "the boss starts the level with no potion used";
        EXPECT_EQ(PotionManager::GetCanConsumePotion(), c.quantity > 0) << "the cooldown does not hold back the first";
        PotionManager::Release();
    }
    host.HasBoss = false;
    PotionManager::Setup();
    EXPECT_EQ(PotionManager::CurrentQuantity(), 0);
}

TEST_F(PotionManagerTest, APotionHealsItsShareAndTheCooldownHoldsTheNextForTenSeconds) {
    PotionManager::Setup();
    int consumed = 0;
    struct Counter {
        int* n;
        void operator()() const { ++*n; }
    } counter{&consumed};
    // The event gets the address of a local object, so it must be unregistered before the test
    // returns.
    PotionManager::OnPotionConsumed.Register(&counter);

    Hurt();
    PotionManager::ConsumePotion();
    ASSERT_EQ(host.Heals.size(), 1u);
    EXPECT_FLOAT_EQ(host.Heals[0], 300.0f) << "0.3 of 1000 maximum health";
    EXPECT_EQ(PotionManager::CurrentQuantity(), 4);
    EXPECT_EQ(host.Used, 1);
    EXPECT_EQ(consumed, 1);
    ASSERT_EQ(host.Events.size(), 1u);
    EXPECT_EQ(host.Events[0], "Level - General|Potion|Crypt 3");

    RunFor(9.9f);
    EXPECT_FALSE(PotionManager::GetCanConsumePotion()) << "9.9 s after the first";
    // A potion refused during the cooldown must leave the list of heals as it is.
    PotionManager::ConsumePotion();
    EXPECT_EQ(host.Heals.size(), 1u);
    RunFor(0.1f);
    EXPECT_TRUE(PotionManager::GetCanConsumePotion()) << "10 s after the first";

    // Full health: nothing is drunk.
    AttributeUtil::SetAttributeCurrentValue(host.Boss->Components.Attributes, AttributeType::Health, 1000.0f);
    // The refusal at full health must not start a new cooldown either: the next potion below is
    // drunk without any further wait.
    PotionManager::ConsumePotion();
    EXPECT_EQ(host.Heals.size(), 1u);

    // An absolute heal wins over the share; without boss for hire the count of used potions stays.
    host.ForHire = false;
    PotionManager::PotionAsset()->HealAbsolute = 120.0f;
    Hurt();
    PotionManager::ConsumePotion();
    ASSERT_EQ(host.Heals.size(), 2u);
    EXPECT_FLOAT_EQ(host.Heals[1], 120.0f);
    EXPECT_EQ(host.Used, 1);

    // A dead boss or no boss drinks nothing.
    RunFor(10.0f);
    AttributeUtil::SetAttributeCurrentValue(host.Boss->Components.Attributes, AttributeType::Health, 0.0f);
    EXPECT_FALSE(PotionManager::GetCanConsumePotion());
    // The boss is brought back to 100 health before the host loses it, so the missing boss is the
    // one reason left.
    Hurt();
    host.Boss = nullptr;
    EXPECT_FALSE(PotionManager::GetCanConsumePotion());
    PotionManager::OnPotionConsumed.Unregister(&counter);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a boss whose equipped potion names no potion
// asset".
TEST_F(PotionManagerTest, ABossWhosePotionAssetIsMissingDrinksNone) {
    // The asset is removed before Setup, which must then grant no potion at all, whatever stock
    // the host reports.
    host.Potion.reset();
    PotionManager::Setup();
    EXPECT_EQ(PotionManager::CurrentQuantity(), 0);
    // The boss is hurt, so full health cannot explain why nothing is healed.
    Hurt();
    PotionManager::ConsumePotion();
    EXPECT_TRUE(host.Heals.empty());
}

}  // namespace
