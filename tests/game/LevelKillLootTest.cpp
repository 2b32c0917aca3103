// A kill's loot in the game's levels, as the game installs its rule: the level's booster drop limit,
// doubled by the Loot power-up, whose first kill always drops; a level without a limit drops nothing,
// power-up or not.

#include <gtest/gtest.h>

#include "game/LevelPlayReport.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/LevelPowerUpType.h"
#include "player/ILevelUtil.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"

namespace {

using namespace Corvane;

class LevelKillLootTest : public TestSupport::SwampLevelFixture {
protected:
    void TearDown() override {
        Level::LevelManager::CurrentLevelPowerUps.Get().clear();
        SwampLevelFixture::TearDown();
    }
    // Plays the swamp's first level (its copy with that drop limit) until its first kill.
    int BoostersAfterTheFirstKill(int maxBoosterDrops, bool lootPowerUp) {
        Level::Level level = Swamp.Levels[0];
        level.MaxBoosterDrops = maxBoosterDrops;
        Level::LevelManager::CurrentLevelPowerUps.Get().clear();
        if (lootPowerUp) Level::LevelManager::CurrentLevelPowerUps.Get().push_back(Level::LevelPowerUpType::Loot);
        EXPECT_NE(EnterUntilTheFirstHero(level), nullptr);
        for (int i = 0; i < static_cast<int>(20.0f / Dt) && Game::LevelPlayReport::Current().UnitsKilled == 0; ++i) Step(1, Dt);
        EXPECT_GE(Game::LevelPlayReport::Current().UnitsKilled, 1);
        return Level::LevelManager::CollectedBoosters();
    }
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

}  // namespace
