// The turret in a battle of its own: its rhythm at two attack speeds, the range it keeps, its aim, and
// a turret whose unit goes while it is on the frame loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/skills/TurretSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/ScenePoolEffects.h"
#include "support/SkillBattle.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Puts a real turret component into a scripted battle and watches it through its cast state, the
// time of its next shot, the enemy's health and the effect pools. The battle asks TurretAssets for
// a skill as a unit is spawned, and the skill's address is kept in Made, so a test can reach the
// component inside the unit. Turret() spawns the turret's unit before the enemy and takes the
// first entry as the turret under test. Effects have to be set on the assets before that call,
// because the skill takes them when it is built.
struct TurretAssets final : IMinionAssets {
    // Borrowed pointers: the units own the skills, so an entry is good only while its unit lives.
    std::vector<TurretSkillComponent*> Made;
    Platform::GameObject* CastGfx = nullptr;
    Platform::GameObject* HitGfx = nullptr;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Turret") return nullptr;
        auto turret = std::make_unique<TurretSkillComponent>();
        turret->Name = "Turret";
        SkillsNs::SkillAnimation shot;
        shot.AnimationName = shot.ClipName = "Shoot";
        shot.ClipDuration = 0.5f;
        turret->BasicDefinition.Cast.Animations.push_back(shot);
        turret->BasicDefinition.Basic.Cooldown = 100.0f;
        // The tests place enemies by this number: 4 is inside the range and 6 is exactly on its
        // edge.
        turret->BasicDefinition.Attack.Range = 6.0f;
        turret->BasicDefinition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(CastGfx);
        turret->OnHitGfx = Platform::ObjectRef<Platform::GameObject>(HitGfx);
        Made.push_back(turret.get());
        return turret;
    }
};

class TurretSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Turret");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        // The battle holds the address of assets, so it goes first, while the engine is still up.
        battle.reset();
        EngineFixture::TearDown();
    }
    // The turret facing +z and one enemy where the test puts it.
    TurretSkillComponent& Turret(Platform::Vector3 enemyAt) {
        unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        enemy = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, enemyAt, 2);
        // The skills are asked for during these frames; before them Made has no entry to return.
        Step(6);
        EXPECT_EQ(assets.Made.size(), 2u);
        return *assets.Made[0];
    }
    // The scene times at which shots left over that many frames.
    std::vector<float> Shots(TurretSkillComponent& turret, int frames) {
        std::vector<float> shots;
        float next = turret.NextShotTime();
        for (int i = 0; i < frames; ++i) {
            Step(1);
            // A shot moves the time of the next one, so a changed value marks a shot in the frame
            // just stepped. The times are therefore exact to one frame, about 0.017 s, which the
            // 0.02 tolerance on the spacing covers.
            if (turret.NextShotTime() != next) shots.push_back(Platform::Time::time());
            next = turret.NextShotTime();
        }
        return shots;
    }

    TurretAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* unit = nullptr;
    MultiplayerUnit* enemy = nullptr;
};

TEST_F(TurretSkillTest, ShotsLeaveEveryIntervalDividedByTheAttackSpeed) {
    struct Row {
        float attackSpeed, spacing;
    };
    // The interval is 1.5 s at speed 1 and 1.5 / 2 = 0.75 s at speed 2. The 300 frames are five
    // seconds, enough for three shots at the slower speed.
    for (const Row& row : {Row{1.0f, 1.5f}, Row{2.0f, 0.75f}}) {
        // Turret() expects exactly two entries and returns the first, so those of the previous
        // row's destroyed units have to go.
        assets.Made.clear();
        TurretSkillComponent& turret = Turret({0, 0, 4});
        unit->BasicComponents.Combatant.AttackSpeed.CurrentValue = row.attackSpeed;
        turret.Cast();
        ASSERT_TRUE(turret.IsCasting());
        const auto shots = Shots(turret, 300);
        ASSERT_GE(shots.size(), 3u) << row.attackSpeed;
        for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], row.spacing, 0.02f) << row.attackSpeed;
        EXPECT_FALSE(turret.GetCanBeCancelled()) << "shooting: not to be interrupted";
        Platform::Object::Destroy(unit->GetGameObject());
        Platform::Object::Destroy(enemy->GetGameObject());
        Step(2);
    }
}

TEST_F(TurretSkillTest, ATargetExactlyAtRangeEndsTheCastAndOneBehindIsNotShotBeforeTheTurretTurns) {
    TurretSkillComponent& turret = Turret({0, 0, 6});
    turret.Cast();
    ASSERT_TRUE(turret.IsCasting()) << "the search reaches that far";
    // At distance 6 the check compares 36 with 36, which is not below, so the first frame already
    // ends the cast.
    Step(1);
    EXPECT_FALSE(turret.IsCasting()) << "the squared distance is not below the squared range";
    EXPECT_FALSE(turret.RegisteredOnUpdate());

    // Distance 4 passes the range check (16 against 36), so only the facing can hold the shot
    // back.
    enemy->GetTransform()->SetPosition({0, 0, -4});
    turret.Cast();
    ASSERT_TRUE(turret.IsCasting());
    const float first = turret.NextShotTime();
    Step(1);
    EXPECT_EQ(turret.NextShotTime(), first) << "not yet aimed: no shot although its time has come";
}

TEST_F(TurretSkillTest, ATurretCastTwiceAndThenGoneIsNotReachedByTheFrameLoop) {
    TurretSkillComponent& turret = Turret({0, 0, 4});
    turret.Cast();
    turret.Cast();
    ASSERT_TRUE(turret.RegisteredOnUpdate());
    Step(30);
    // No frame runs between this reading and the Destroy, so a shot fired later would show as a
    // difference.
    const float health = enemy->BasicComponents.Alive.Health.CurrentValue;
    Platform::Object::Destroy(unit->GetGameObject());
    Step(30);
    EXPECT_EQ(MultiplayerUnitController::Count(), 1) << "the enemy fights on";
    EXPECT_EQ(enemy->BasicComponents.Alive.Health.CurrentValue, health) << "nothing shot once the turret went";
}

TEST_F(TurretSkillTest, AGoneTurretGivesBackTheEffectsItsBakeAddedAndAnUnbakedCopyGivesBackNone) {
    TestSupport::ScenePoolEffects pool;
    assets.CastGfx = pool.Effect("TurretFlash");
    assets.HitGfx = pool.Effect("TurretSpark");
    TurretSkillComponent& turret = Turret({0, 0, 4});
    ASSERT_EQ(pool.Copies(assets.CastGfx), 2) << "each unit's copy baked";
    ASSERT_EQ(pool.Copies(assets.HitGfx), 2);
    turret.Cast();
    Step(20);
    EXPECT_EQ(pool.Copies(assets.CastGfx), 2) << "nothing given back while both fight";
    Platform::Object::Destroy(unit->GetGameObject());
    Step(2);
    EXPECT_EQ(pool.Copies(assets.CastGfx), 1);
    EXPECT_EQ(pool.Copies(assets.HitGfx), 1);

    // The enemy still lives, so the second entry is valid to copy. The remaining 1 in each pool is
    // the enemy's share, and a copy that gave back effects it had not baked would bring it to 0.
    TurretSkillComponent never(*assets.Made[1]);
    never.Release();
    EXPECT_EQ(pool.Copies(assets.CastGfx), 1) << "a copy that was never baked takes nothing from the pools";
    EXPECT_EQ(pool.Copies(assets.HitGfx), 1);
}

}  // namespace
