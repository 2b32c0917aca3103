// The swamp's trap level in the game's own level scene: its fire burns the boss where it waits for
// the heroes, its mine blows up the hero that steps on it, its chance, on-health, objective, triggered
// and on-health-change points come in, and the level is won under the auto-fight.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pools/scene/ScenePool.h"
#include "game/LevelPlayReport.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/TriggerDamage.h"
#include "level/flow/spawn/TriggerExplode.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "support/LevelPlayFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane;
using Gameplay::Level::SpawnPoint;
using Gameplay::Pool::Scene::ScenePool;

class LevelTrapsInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    static constexpr std::size_t TrapLevel = 11;
    static constexpr int MineBlastId = 5190;
    template <class C>
    static C* On(const std::string& name) {
        Platform::GameObject* found = Platform::GameObject::Find(name);
        return found != nullptr ? found->GetComponent<C>() : nullptr;
    }
};

TEST_F(LevelTrapsInTheGameTest, TheFireBurnsTheBossTheMineBlowsUpItsHeroAndTheLevelIsWon) {
    Level::Level& level = swamp.Levels[TrapLevel];
    ASSERT_EQ(level.Id, 1202);
    Level::LevelManager::CurrentLevel = &level;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && !Game::LevelPlayReport::Current().Started; ++i) Step(1, RunnerDt);
    ASSERT_TRUE(Game::LevelPlayReport::Current().Started);
    auto* fire = On<Gameplay::Level::TriggerDamage>("FireTrap");
    auto* mine = On<Gameplay::Level::TriggerExplode>("Mine");
    auto* mined = On<SpawnPoint>("TrapWave2");
    ASSERT_TRUE(fire != nullptr && mine != nullptr && mined != nullptr) << "the traps are placed by the level's spawner";
    // The mine bakes its blast when the spawn points wake.
    Step(1, RunnerDt);
    auto* effects = ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
    const int blastsBaked = FreeOf(effects, MineBlastId);
    EXPECT_EQ(blastsBaked, 1) << "the mine's blast is pooled with the level";

    // The fire's damage is the trap's own: 2 a second on a level-1 trap, apart from the heroes' blows.
    float lastHealth = -1.0f;
    int burns = 0;
    bool blasted = false;
    int killedAtBlast = -1;
    const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
    int frames = 0;
    for (; frames < budget && !Game::LevelPlayReport::Current().Ended; ++frames) {
        Step(1, RunnerDt);
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        if (boss == nullptr) continue;
        const float health = boss->AliveComponent.Health.CurrentValue;
        if (fire->IsOn && lastHealth >= 0.0f && std::abs(lastHealth - health - 2.0f) < 0.001f) ++burns;
        lastHealth = health;
        if (!blasted && FreeOf(effects, MineBlastId) < blastsBaked) {
            blasted = true;
            killedAtBlast = mined->EntitiesKilled;
        }
    }
    ASSERT_LT(frames, budget) << "the trap level did not end";
    EXPECT_GT(burns, 0) << "the fire never burnt the boss";
    ASSERT_TRUE(blasted) << "the mine never went off";
    EXPECT_GE(killedAtBlast, 1) << "the hero that stepped on the mine died with its blast";
    EXPECT_GE(On<SpawnPoint>("TrapWave3")->EntitiesKilled, 1) << "the on-health point came in when the first wave's hero fell to half its health";
    EXPECT_GE(On<SpawnPoint>("TrapWave4")->EntitiesKilled, 1) << "the objective's point came in with the kill-all objective";
    EXPECT_GE(On<SpawnPoint>("TrapWave5")->EntitiesKilled, 1) << "the triggered point came in when the boss stood in its area";
    EXPECT_GE(On<SpawnPoint>("TrapWave6")->EntitiesKilled, 1) << "the on-health-change point came in with the first wave's hero";
    Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
    const Game::LevelPlaySnapshot won = Game::LevelPlayReport::Current();
    EXPECT_TRUE(won.Victory);
    EXPECT_EQ(won.UnitsKilled, won.UnitsSpawned);
    ExpectTheNextLoadReleasesTheLevel();
}

}  // namespace
