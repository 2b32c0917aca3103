// A kill's loot in the game's levels, as the game installs its rule: the level's booster drop limit,
// doubled by the Loot power-up, whose first kill always drops; a level without a limit drops nothing,
// power-up or not. The chest of a drop opens, its loot flies to the boss, and it closes, and its
// effects are back in their pools.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/pools/CVPool.h"
#include "core/pools/IGfxPool.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/flow/LootHolder.h"
#include "level/flow/projectiles/LootController.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/BossController.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelPowerUpType.h"
#include "player/ILevelUtil.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"

namespace {

using namespace Corvane;

class LevelKillLootTest : public TestSupport::SwampLevelFixture {
protected:
    // The shipped chest (scenes/game/LevelEffects): its puff and its loot's pooled effects, and the
    // seconds its loot flies before it closes.
    static constexpr int32_t LootSpawnGfxId = 10020;
    static constexpr int32_t LootFlightGfxId = 10021;
    static constexpr float LootChestCloseDelay = 1.0f;
    void TearDown() override {
        Level::LevelManager::CurrentLevelPowerUps.Get().clear();
        SwampLevelFixture::TearDown();
    }
    // Plays the swamp's first level (its copy with that drop limit) until its first kill.
    int BoostersAfterTheFirstKill(int maxBoosterDrops, bool lootPowerUp) {
        // Kept by the fixture: the level scene reads the chosen level for as long as it plays.
        played = Swamp.Levels[0];
        Level::Level& level = played;
        level.MaxBoosterDrops = maxBoosterDrops;
        Level::LevelManager::CurrentLevelPowerUps.Get().clear();
        if (lootPowerUp) Level::LevelManager::CurrentLevelPowerUps.Get().push_back(Level::LevelPowerUpType::Loot);
        EXPECT_NE(EnterUntilTheFirstHero(level), nullptr);
        for (int i = 0; i < Platform::Mathf::FloatToInt(20.0f / Dt) && Game::LevelPlayReport::Current().UnitsKilled == 0; ++i) Step(1, Dt);
        EXPECT_GE(Game::LevelPlayReport::Current().UnitsKilled, 1);
        return Level::LevelManager::CollectedBoosters();
    }
    Level::Level played;
};

TEST_F(LevelKillLootTest, TheLootPowerUpsFirstKillDropsABoosterWithinTheLevelsLimit) {
    ASSERT_NE(Players::ILevelUtil::Current, nullptr) << "the game installs the kill loot rule";
    EXPECT_EQ(BoostersAfterTheFirstKill(1, true), 1);
}

TEST_F(LevelKillLootTest, ALevelWithoutABoosterLimitDropsNothingEvenWithTheLootPowerUp) {
    EXPECT_EQ(BoostersAfterTheFirstKill(0, true), 0);
}

TEST_F(LevelKillLootTest, OutsideALevelTheLimitIsNothing) {
    ASSERT_NE(Players::ILevelUtil::Current, nullptr);
    Level::LevelManager::CurrentLevel = nullptr;
    EXPECT_EQ(Players::ILevelUtil::Current->GetMaxBoosterDrop(), 0);
}

TEST_F(LevelKillLootTest, ADroppedChestOpensItsLootFliesOntoTheBossAndItCloses) {
    using Gameplay::Level::LootController;
    EXPECT_EQ(BoostersAfterTheFirstKill(1, true), 1);
    ASSERT_EQ(LootController::Running().size(), 1u) << "a chest where the hero fell";
    const Gameplay::Level::LootInstance& chest = LootController::Running().front();
    Gameplay::Level::LootHolder* holder = chest.Holder.Get();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->SpawnGfxReference, nullptr);
    EXPECT_EQ(holder->SpawnGfxReference->UniqueId(), LootSpawnGfxId);
    Platform::Animator* lid = holder->AnimationController.Get();
    ASSERT_NE(lid, nullptr);
    // Open: the loot starts at the chest; by the close it sits on the boss's target point.
    Gameplay::Gfx::PoolableGFXHandler* flight = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt) && flight == nullptr; ++i) {
        Step(1, Dt);
        if (!LootController::Running().empty()) flight = LootController::Running().front().GfxInstance.Get();
    }
    ASSERT_NE(flight, nullptr) << "the chest opened without its loot";
    EXPECT_EQ(flight->UniqueId(), LootFlightGfxId);
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    const float atOpen = (flight->GetTransform()->Position() - boss->GetTransform()->Position()).magnitude();
    float nearest = atOpen;
    for (int i = 0; i < static_cast<int>(LootChestCloseDelay / Dt) + 2; ++i) {
        Step(1, Dt);
        nearest = std::min(nearest, (flight->GetTransform()->Position() - boss->GetTransform()->Position()).magnitude());
    }
    EXPECT_LT(nearest, atOpen) << "the loot never moved towards the boss";
    int opens = 0;
    int closes = 0;
    for (const auto& call : lid->Journal()) {
        if (call.Op != Platform::AnimatorCall::Kind::SetTrigger) continue;
        if (call.Value == static_cast<float>(Platform::Animator::StringToHash("Open"))) ++opens;
        if (call.Value == static_cast<float>(Platform::Animator::StringToHash("Close"))) ++closes;
    }
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
    // The puff where it landed and the loot that flew end by themselves: both are back in their pools.
    Step(Platform::Mathf::FloatToInt(1.5f / Dt), Dt);
    auto* pools = Gameplay::Gfx::IGfxPool::Default();
    ASSERT_TRUE(pools != nullptr && pools->GfxPool() != nullptr);
    for (int32_t id : {LootSpawnGfxId, LootFlightGfxId}) {
        auto* pool = pools->GfxPool()->Item(id);
        ASSERT_NE(pool, nullptr) << id;
        EXPECT_GE(pool->InstantiatedCount(), 1) << id;
        EXPECT_EQ(pool->FreeCount(), pool->InstantiatedCount()) << id << ": every instance is back";
    }
}

}  // namespace
