/*
 * Drives the loot chest controller through whole chest lives and checks the chest's state, where
 * its loot is and how many holders are free. The fixture authors a global pool of three chests
 * from one inactive template, starts the pool before the controller, and registers a boss for the
 * loot to fly to. A spawned chest takes a holder out of the pool, waits idle, opens, closes and
 * hands the holder back. Controller and pool are static, so TearDown releases both after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/pools/GlobalPool.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/Object.h"
#include "level/flow/LootHolder.h"
#include "level/flow/PoolKinds.h"
#include "level/flow/projectiles/LootController.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "support/MeleeUnitSettings.h"
#include "support/PresentationFixture.h"
#include "support/TestMeleeUnit.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::Pool::GlobalPool;
using Platform::Vector3;

// Hands out whatever pointer a test has stored, so setting boss to null plays a level that has a
// source but no boss.
struct BossSource final : Unit::Controllers::IPlayerControlledBossSource {
    Unit::Components::IUnitComponent* boss = nullptr;
    Unit::Components::IUnitComponent* PlayerControlledBossUnit() const override { return boss; }
};

class LootControllerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        auto* globalObject = Platform::GameObject::Create("Global");
        auto* global = globalObject->AddComponent<GlobalPool>();
        auto* chest = Platform::GameObject::Create("Chest");
        chest->SetActive(false);
        holderTemplate = chest->AddComponent<LootHolder>();
        holderTemplate->AnimationController = chest->AddComponent<Platform::Animator>();
        // With these delays a chest spawned at 0 s opens at 0.5 s and closes at 1.5 s; the Run
        // lengths in the tests are chosen around those two moments.
        holderTemplate->OpenDelay = 0.5f;
        holderTemplate->CloseDelay = 1.0f;
        holderTemplate->OpenAnimationTriggerName = "Open";
        holderTemplate->CloseAnimationTriggerName = "Close";
        holderTemplate->SpawnGfxReference = EffectTemplate("LootSpawn", 61);
        holderTemplate->LootGfxReference = EffectTemplate("LootGlow", 62);
        Child<Gfx::CvEffectObject>(holderTemplate->LootGfxReference->GetGameObject(), "part");  // plays until stopped
        // The template and its count have to be in place when GlobalPool::Setup runs, as the
        // clones are made from them.
        global->Authored<Slots::Loot>() = {chest, 3};
        GlobalPool::Setup();
        LootController::Setup();
        boss = TestSupport::MakeMeleeUnit({.Name = "Boss", .Team = Unit::Teams::PlayerTeam, .Position = {10, 0, 0}});
        source.boss = &boss->Components.Unit;
        sourceSlot.emplace(Unit::Controllers::IPlayerControlledBossSource::Current, &source);
    }
    void TearDown() override {
        // The slot points at a member of this fixture, so it is emptied first, before the services
        // go.
        sourceSlot.reset();
        LootController::Release();
        GlobalPool::Release();
        PresentationFixture::TearDown();
    }
    static Vector3 LootPosition(const LootInstance& instance) {
        auto* effect = instance.GfxInstance.Get();
        // An effect that is gone gives a point far from those used here, so a position check fails
        // instead of reading through null.
        return effect != nullptr ? effect->GetGameObject()->GetTransform().Position() : Vector3(-99, -99, -99);
    }
    static int FreeHolders() { return GlobalPool::Pool<Slots::Loot>()->FreeCount(); }

    LootHolder* holderTemplate = nullptr;
    TestSupport::TestMeleeUnit* boss = nullptr;
    BossSource source;
    std::optional<Corvane::Util::ScopedSlot<Unit::Controllers::IPlayerControlledBossSource*>> sourceSlot;
};

TEST_F(LootControllerTest, AChestOpensFliesItsLootOntoTheBossClosesAndGoesBack) {
    ASSERT_EQ(ILootController::Current, LootController::Instance());
    ILootController::Current->SpawnLoot({0, 0, 0}, Platform::Quaternion::identity);
    ASSERT_EQ(LootController::Running().size(), 1u);
    EXPECT_EQ(FreeHolders(), 2);
    Run(0.4f);
    EXPECT_EQ(LootController::Running()[0].CurrentState, LootState::Idle);
    Run(0.2f);
    const auto& chest = LootController::Running()[0];
    EXPECT_EQ(chest.CurrentState, LootState::Open);
    // 1.0 s after the spawn: 0.5 s into an open time of 1.0 s, so the loot is at half of the
    // boss's x of 10.
    Run(0.4f);
    EXPECT_NEAR(LootPosition(chest).x, 5.0f, 0.3f) << "half way to the boss half way through the open time";
    boss->GetGameObject()->GetTransform().SetPosition({0, 0, 8});
    // Now at 1.45 s, fraction 0.95. The expected z is 0.95 of the boss's new 8, about 7.6, so the
    // flight must aim at where the boss is now.
    Run(0.45f);
    EXPECT_NEAR(LootPosition(chest).z, 8.0f * 0.95f, 0.5f) << "it follows the boss";
    Run(0.1f);
    EXPECT_EQ(LootController::Running()[0].CurrentState, LootState::Closed);
    EXPECT_FALSE(LootController::Running()[0].GfxInstance) << "the stopped loot effect is let go";
    const auto& journal = LootController::Running()[0].Holder->AnimationController->Journal();
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const Platform::AnimatorCall& c) { return c.Op == Platform::AnimatorCall::Kind::SetTrigger; }),
              2);
    Run(1.05f);
    EXPECT_TRUE(LootController::Running().empty());
    EXPECT_EQ(FreeHolders(), 3);
}

TEST_F(LootControllerTest, TwoChestsRunApartAndNoCloseDelayPutsTheLootOnTheBossAtOnce) {
    holderTemplate->CloseDelay = 0.0f;
    // The pool's clones were made from the template before: set the running holders too.
    LootController::Instance()->SpawnLoot({0, 0, 0}, Platform::Quaternion::identity);
    LootController::Instance()->SpawnLoot({0, 0, 4}, Platform::Quaternion::identity);
    ASSERT_EQ(LootController::Running().size(), 2u);
    for (const auto& chest : LootController::Running()) chest.Holder->CloseDelay = 0.0f;
    auto& first = const_cast<LootInstance&>(LootController::Running()[0]);
    // The instance carries its own times, so the zero delay is also written into them: the open
    // span becomes CloseChestTime - OpenChestTime = 0, the case where elapsed time over span would
    // divide by zero.
    first.CloseChestTime = first.OpenChestTime;
    first.EndTime = first.CloseChestTime + 1.0f;
    auto& second = const_cast<LootInstance&>(LootController::Running()[1]);
    EXPECT_NE(first.Holder, second.Holder);
    while (first.CurrentState == LootState::Idle) Frame(0.01f);
    ASSERT_EQ(first.CurrentState, LootState::Open) << "opened in this frame";
    LootController::MoveGfx(first);
    EXPECT_NEAR(LootPosition(first).x, 10.0f, 1e-3f) << "fraction 1, not 0 / 0";
}

// A scene change destroys the level's pool, its running chests with it, before the level's services
// are released: a chest gone in flight is dropped on the next frame, and a release after one is gone
// reaches nothing of it.
TEST_F(LootControllerTest, AChestGoneWithItsPoolWhileItRunsIsDroppedAndTheReleaseReachesNothing) {
    LootController::Instance()->SpawnLoot({0, 0, 0}, Platform::Quaternion::identity);
    Run(0.6f);
    ASSERT_EQ(LootController::Running().size(), 1u);
    ASSERT_EQ(LootController::Running()[0].CurrentState, LootState::Open);
    Platform::Object::DestroyImmediate(LootController::Running()[0].Holder->GetGameObject());
    Frame(0.01f);
    EXPECT_TRUE(LootController::Running().empty());

    // This time no frame runs between the loss and the release, so the controller still lists the
    // dead chest when it is released. TearDown then calls Release a second time, which must be
    // harmless.
    LootController::Instance()->SpawnLoot({0, 0, 4}, Platform::Quaternion::identity);
    ASSERT_EQ(LootController::Running().size(), 1u);
    Platform::Object::DestroyImmediate(LootController::Running()[0].Holder->GetGameObject());
    LootController::Release();
    EXPECT_TRUE(LootController::Running().empty());
}

TEST_F(LootControllerTest, WithoutABossTheLootStaysAtTheChest) {
    source.boss = nullptr;
    LootController::Instance()->SpawnLoot({2, 0, 3}, Platform::Quaternion::identity);
    Run(1.0f);
    // At 1.0 s the chest is half way through its open time; the exact match shows that the loot
    // has not moved at all.
    const auto& chest = LootController::Running()[0];
    ASSERT_EQ(chest.CurrentState, LootState::Open);
    EXPECT_EQ(LootPosition(chest), Vector3(2, 0, 3));
}

TEST_F(LootControllerTest, ReleaseEndsEveryChest) {
    LootController::Instance()->SpawnLoot({0, 0, 0}, Platform::Quaternion::identity);
    LootController::Instance()->SpawnLoot({1, 0, 0}, Platform::Quaternion::identity);
    Run(0.6f);
    LootController::Release();
    // Both chests are open at 0.6 s; the release itself must return their holders, as no frame
    // runs before the count.
    EXPECT_EQ(FreeHolders(), 3);
    EXPECT_EQ(ILootController::Current, nullptr);
    Run(0.5f);
}

}  // namespace
