/*
 * Plays a level whose goal is the fall of the guild bosses and checks how its condition counts and
 * ends. A test lists spawn points on a level configuration that the scene holds statically, starts
 * the condition from its JSON text, then spawns bosses and raises their death callbacks by hand.
 * The counters and the result are read straight after each death. The points must be listed before
 * the start, because the totals come from them and not from bosses already spawned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/LevelConfig.h"
#include "level/flow/conditions/KillAllGuildBossesCondition.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "support/ConditionLevelFixture.h"
#include "support/RecordingBossBuildSource.h"
#include "support/RecordingBossHandOver.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane::Gameplay;
using Level::GuildBossSpawnPoint;
using Level::KillAllGuildBossesCondition;
using Unit::Bosses::Boss;
using Unit::Controllers::BossController;

class GuildBossConditionTest : public TestSupport::ConditionLevelFixture {
protected:
    // The two "at once" switches matter to SpawnOn, which reads the spawned boss directly after
    // the spawn with no step between.
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        source.MakeTemplates();
        source.TemplatesAtOnce = true;
        source.DressAtOnce = true;
        config = Platform::GameObject::Create("Spawner")->AddComponent<Level::LevelConfig>();
        Corvane::Level::GameplaySceneConfig::LevelConfig() = config;
    }
    // The configuration is reached through a static reference that outlives the test, so it is
    // emptied before the base takes the level down.
    void TearDown() override {
        Corvane::Level::GameplaySceneConfig::LevelConfig() = {};
        ConditionLevelFixture::TearDown();
    }
    GuildBossSpawnPoint* Point(Unit::Teams team) {
        auto* point = Platform::GameObject::Create("GuildBoss")->AddComponent<GuildBossSpawnPoint>();
        point->Team = team;
        config->GuildBossSpawners.emplace_back(point);
        return point;
    }
    // Gives null when the point holds no boss of this type after the spawn, so callers assert the
    // result before they use it.
    static Boss* SpawnOn(GuildBossSpawnPoint& point) {
        Level::BossBuildRecord record;
        record.UnitTypeName = "SquidMage";
        record.RaceName = "Squid";
        record.ClassName = "Mage";
        point.Spawn(record);
        return dynamic_cast<Boss*>(point.SpawnedBoss.Get());
    }
    // Raises the two death callbacks itself, death first and late death second, and leaves the
    // boss's health alone.
    static void Kill(Boss& boss) {
        boss.UnitComponent.GetOnDeathCallback().Call(&boss.UnitComponent);
        boss.UnitComponent.GetOnLateDeathCallback().Call(&boss.UnitComponent);
    }
    // Dereferences the cast unchecked: a condition of this class with id 1, the id Text() writes,
    // has to be in play.
    KillAllGuildBossesCondition& Condition() { return *dynamic_cast<KillAllGuildBossesCondition*>(InPlay(1)); }
    static std::string Text() { return R"({"$type":"KillAllGuildBossesCondition","Id":1})"; }

    TestSupport::RecordingBossBuildSource source;
    TestSupport::RecordingBossHandOver handOver;
    Level::LevelConfig* config = nullptr;
};

TEST_F(GuildBossConditionTest, EveryEnemyBossMustFallAndBossesSpawnedLaterAreCounted) {
    GuildBossSpawnPoint* ally = Point(Unit::Teams::PlayerTeam);
    GuildBossSpawnPoint* first = Point(Unit::Teams::HeroesTeam);
    GuildBossSpawnPoint* second = Point(Unit::Teams::HeroesTeam);
    ASSERT_NE(SpawnOn(*ally), nullptr);
    // Only the ally has spawned by now, yet both enemies are in the total below. That is what
    // keeps the level going after the first kill, at 1 of 2.
    Start({Text()});
    EXPECT_EQ(Condition().AllyTotalUnits(), 2) << "the player's boss and the allied guild boss";
    EXPECT_EQ(Condition().EnemyTotalUnits(), 2);

    Boss* one = SpawnOn(*first);
    ASSERT_NE(one, nullptr);
    Kill(*one);
    EXPECT_TRUE(first->EntityKilled);
    EXPECT_EQ(Condition().EnemyKilledUnits(), 1);
    EXPECT_EQ(Condition().Result, Result::OnGoing) << "the second enemy has not even come";
    Boss* two = SpawnOn(*second);
    ASSERT_NE(two, nullptr);
    Kill(*two);
    EXPECT_EQ(Condition().Result, Result::Completed);
}

TEST_F(GuildBossConditionTest, TheLevelIsLostWhenTheLastAllyFallsEvenWithTheLastEnemy) {
    // The player's boss dies in each row, which leaves one of the two allies. Row one stops there
    // and goes on; rows two and three also kill the allied guild boss, so no ally is left.
    struct Case {
        const char* name;
        bool killAlly;
        bool killEnemy;
        Result expected;
    } cases[] = {
        {"the player's boss alone falls: an ally still fights", false, false, Result::OnGoing},
        {"then the ally falls: lost", true, false, Result::Failed},
        {"the ally and the enemy fall together: the allies are counted first", true, true, Result::Failed},
    };
    for (const auto& c : cases) {
        // The configuration is shared by the rows. Without this the second row would count two
        // allied points plus the player's boss, three allies in place of two.
        config->GuildBossSpawners.clear();
        GuildBossSpawnPoint* ally = Point(Unit::Teams::PlayerTeam);
        GuildBossSpawnPoint* enemy = Point(Unit::Teams::HeroesTeam);
        Boss* allied = SpawnOn(*ally);
        Boss* foe = SpawnOn(*enemy);
        ASSERT_NE(allied, nullptr);
        ASSERT_NE(foe, nullptr);
        Start({Text()});
        // The death of the player's boss arrives through a static callback of the controller, not
        // through a spawn point, and is kept in PlayerDead.
        BossController::OnPlayerControlledDie().Call();
        EXPECT_TRUE(Condition().PlayerDead) << c.name;
        // The ally goes first, so in the third row the loss is already settled when the last enemy
        // falls and must not turn into a win.
        if (c.killAlly) Kill(*allied);
        if (c.killEnemy) Kill(*foe);
        EXPECT_EQ(Condition().Result, c.expected) << c.name;
        // The configuration goes back only after the scene has been set up without one, and before
        // the next row adds its points to it.
        manager().ClearAll();
        Corvane::Level::GameplaySceneConfig::Release();
        // The result actions only: with no level configuration the scene starts nothing itself.
        Corvane::Level::GameplaySceneConfig::OnSetupComplete();
        Corvane::Level::GameplaySceneConfig::LevelConfig() = config;
    }
}

// An ended or cleared condition keeps no handler: later spawns, deaths and the player's boss dying
// reach nothing of it, even after it is gone.
TEST_F(GuildBossConditionTest, AnEndedOrClearedConditionHearsNothingMore) {
    GuildBossSpawnPoint* ally = Point(Unit::Teams::PlayerTeam);
    GuildBossSpawnPoint* enemy = Point(Unit::Teams::HeroesTeam);
    GuildBossSpawnPoint* late = Point(Unit::Teams::HeroesTeam);
    Boss* allied = SpawnOn(*ally);
    Boss* foe = SpawnOn(*enemy);
    Start({Text()});
    manager().FinishLevel(false);
    // Read after the level was finished, so the comparison sees only what the next death adds.
    const int killed = Condition().EnemyKilledUnits();
    Kill(*foe);
    EXPECT_EQ(Condition().EnemyKilledUnits(), killed) << "an ended condition counts no more";

    manager().ClearAll();
    // Nothing is expected after these last calls: a handler left behind would run for a condition
    // that is gone, and getting through them is the check.
    Boss* comer = SpawnOn(*late);
    ASSERT_NE(comer, nullptr);
    Kill(*comer);
    Kill(*allied);
    BossController::OnPlayerControlledDie().Call();
}

}  // namespace
