// The taunt's searches over the battle's units: the most damaged of a team (the living only) and the
// attacker of a unit.

#include <gtest/gtest.h>

#include <memory>

#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/TankUtil.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;

// Checks the two searches of TankUtil against a running battle with two units on the player team
// and one on the heroes team. SetUp spawns them in the order first, second, enemy, and the tie
// case depends on that order. The tests then write health losses, a status or a target straight
// into the units' components and query at once, with no frame stepped in between. The pointers to
// the units are plain observers.
class TankUtilTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "");
        ASSERT_TRUE(battle->Running());
        first = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        second = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {3, 0, 0}, 2);
        enemy = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 3}, 3);
        // The units need some frames to enter the battle; the assertion below stops a test whose
        // searches would run over units not yet taking part.
        Step(6);
        ASSERT_TRUE(first->IsInBattle() && second->IsInBattle() && enemy->IsInBattle());
    }
    void TearDown() override {
        // The battle goes first, while the engine that the base class tears down is still up.
        battle.reset();
        EngineFixture::TearDown();
    }
    // Assigns the loss rather than adding to it, so a later call replaces an earlier one: 10 then
    // 30 leaves a loss of 30, not 40.
    static void Lost(MultiplayerUnit* unit, float health) { unit->BasicComponents.Alive.Health.DeltaChange = -health; }

    // Declared before the battle, which is given its address, so it also outlives the battle on
    // destruction.
    TestSupport::NoMinionSkills assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* first = nullptr;
    MultiplayerUnit* second = nullptr;
    MultiplayerUnit* enemy = nullptr;
};

TEST_F(TankUtilTest, TheMostDamagedLivingUnitOfTheTeamTheFirstOnATie) {
    Lost(first, 10.0f);
    Lost(second, 10.0f);
    EXPECT_EQ(TankUtil::GetMostDamagedEntity(Teams::PlayerTeam), first) << "equal losses: the first registered";
    Lost(second, 30.0f);
    EXPECT_EQ(TankUtil::GetMostDamagedEntity(Teams::PlayerTeam), second);
    // The loss of 30 stays on the unit, still larger than the 10 of the other, so only the status
    // can make the search choose differently.
    Gameplay::Unit::StatusUtil::AddStatus(second->BasicComponents.Status, Gameplay::Unit::EntityStatus::Dead);
    EXPECT_EQ(TankUtil::GetMostDamagedEntity(Teams::PlayerTeam), first) << "a corpse is passed over";
    EXPECT_EQ(TankUtil::GetMostDamagedEntity(Teams::GlobalEnemiesTeam), nullptr) << "no unit of that team";
}

TEST_F(TankUtilTest, TheAttackerOfAUnitIsTheFirstThatTargetsIt) {
    EXPECT_EQ(TankUtil::GetAttackerOf(*first), nullptr);
    // Only this one target is set, so the last check also shows that an enemy aiming at a teammate
    // is not reported.
    Gameplay::Unit::CombatUtil::SetCurrentTarget(enemy->BasicComponents.Combatant, second);
    EXPECT_EQ(TankUtil::GetAttackerOf(*second), enemy);
    EXPECT_EQ(TankUtil::GetAttackerOf(*first), nullptr);
}

}  // namespace
