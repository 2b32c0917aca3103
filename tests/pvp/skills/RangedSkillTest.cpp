// The ranged basic attacks' keys and hit tests, on units of a battle of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <memory>

#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/RangedSkillComponent.h"
#include "pvp/skills/TurretSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "pvp/match/RangedAreaDPSUnit.h"
#include "pvp/match/RangedDPSUnit.h"
#include "platform/engine/GameObject.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;

// The shots here are made by the tests and not by the battle: Put attaches each one to a unit
// already set up, and the fixture keeps it alive until that unit is gone.
class RangedSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        // The units go before the skills the test holds.
        Platform::Engine::Reset();
        // Each caster was handed its skill by reference in Put, so clearing the list while units
        // still lived would leave them holding freed skills.
        skills.clear();
        battle.reset();
        EngineFixture::TearDown();
    }
    // Skill has to derive from RangedSkillComponent, since the list keeps it under that type,
    // while the caller gets its own type back. The reference stays good as the list grows, because
    // only the owning pointers move.
    template <class Skill>
    Skill& Put(MultiplayerUnit& unit, int specificId = 0) {
        auto skill = std::make_unique<Skill>();
        // Set before the skill is added, because the key the unit files it under follows from this
        // id: 0 gives 110 and 1 gives 112.
        skill->SpecificComponentId = specificId;
        skill->Definition.Attack.Radius = 1.0f;
        skill->Definition.Attack.Damage = 7.0f;
        Gameplay::Unit::Skills::SkillUtil::AddDynamicSkillToCaster(unit.BasicComponents.SkillCaster, *skill);
        // Taken before the move below, which leaves the local pointer empty.
        Skill& put = *skill;
        skills.push_back(std::move(skill));
        return put;
    }
    static float Health(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    TestSupport::NoMinionSkills assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    std::vector<std::unique_ptr<RangedSkillComponent>> skills;
};

TEST_F(RangedSkillTest, TwoRangedSkillsOfSpecificIdsZeroAndOneSitAt110And112) {
    MultiplayerUnit* unit = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    // Two skills on one unit need different keys to be found side by side, which is why the second
    // is given another specific id.
    EXPECT_EQ(Put<RangedSkillComponent>(*unit, 0).UniqueComponentTypeId(), 110);
    EXPECT_EQ(Put<RangedAreaSkillComponent>(*unit, 1).UniqueComponentTypeId(), 112);
    EXPECT_TRUE(unit->HasEntityComponent(110));
    EXPECT_TRUE(unit->HasEntityComponent(112));
}

TEST_F(RangedSkillTest, TheRangedUnitsCarryTheirOneShotAmongTheirSkillsOnceTheyWake) {
    // Made inactive as a pool makes its copies: each wakes with its shot added and its parts set up.
    Platform::GameObject* single = Platform::GameObject::Create("RangedDPS");
    // Set before the component is added, so that adding it does not wake the unit. The check that
    // it is not set up yet depends on this order.
    single->SetActive(false);
    auto* dps = single->AddComponent<RangedDPSUnit>();
    Platform::GameObject* area = Platform::GameObject::Create("RangedAreaDPS");
    area->SetActive(false);
    auto* areaDps = area->AddComponent<RangedAreaDPSUnit>();
    EXPECT_FALSE(dps->IsSetUp());
    single->SetActive(true);
    area->SetActive(true);
    ASSERT_TRUE(dps->IsSetUp() && areaDps->IsSetUp());
    // The pair types are written out because a braced list needs one element type, and the two
    // units and their shots differ in class.
    for (auto [unit, shot] : {std::pair<Gameplay::Unit::Npc::NpcUnit*, RangedSkillComponent*>{dps, &dps->RangedAttack},
                              std::pair<Gameplay::Unit::Npc::NpcUnit*, RangedSkillComponent*>{areaDps, &areaDps->RangedAreaAttack}}) {
        const auto& list = unit->BasicComponents.SkillCaster.Skills;
        // Compared by address: the caster has to list the unit's own member, not some other skill
        // of the same kind.
        EXPECT_NE(std::find(list.begin(), list.end(), shot), list.end()) << unit->GetGameObject()->Name();
        EXPECT_TRUE(unit->HasEntityComponent(110)) << unit->GetGameObject()->Name();
    }
}

TEST_F(RangedSkillTest, AShotHitsTheFirstEnemyListedForTheDefinitionsDamageAndAnUnhittableOneLeavesNothingBehind) {
    MultiplayerUnit* archer = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    // The default flags with the damage one taken out, so the unit is still an enemy that can be
    // found but cannot be hurt.
    MultiplayerUnit* ghost = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 5}, 2, 1581059u & ~Gameplay::Unit::EntityContraint::CanTakeDamage);
    MultiplayerUnit* target = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {6, 0, 0}, 3);
    Step(6);
    // One shot serves all three checks below, so units found by one check and kept for the next
    // would show as a wrong hit.
    RangedSkillComponent& shot = Put<RangedSkillComponent>(*archer);
    const float ghostHealth = Health(*ghost);
    // The ghost at z = 5 and the target at x = 6 are about 7.8 apart, and the radius is 1, so each
    // of these checks has one enemy in reach.
    EXPECT_FALSE(shot.CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind::Seeker, {0, 0, 5})) << "the first listed cannot be hurt";
    const float before = Health(*target);
    EXPECT_TRUE(shot.CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind::Seeker, {6, 0, 0}))
        << "the last check's units are gone: the one here is hit";
    EXPECT_LT(Health(*target), before);
    EXPECT_FLOAT_EQ(Health(*ghost), ghostHealth);
    // About 11.3 from the archer and further from both enemies, so the circle is empty and an
    // empty search must count as a miss.
    EXPECT_FALSE(shot.CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind::Seeker, {-8, 0, -8})) << "nobody there";
}

// Both enemies are 0.25 from the point of impact, well inside the radius of 1. The plain shot
// stops at the first one listed, so health lost by both is what sets the area shot apart.
TEST_F(RangedSkillTest, AnAreaShotHitsEveryEnemyInItsCircle) {
    MultiplayerUnit* mage = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* a = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {6, 0, 0}, 2);
    MultiplayerUnit* b = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {6, 0, 0.5f}, 3);
    Step(6);
    RangedAreaSkillComponent& shot = Put<RangedAreaSkillComponent>(*mage);
    const float healthA = Health(*a);
    const float healthB = Health(*b);
    EXPECT_TRUE(shot.CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind::Seeker, {6, 0, 0.25f}));
    EXPECT_LT(Health(*a), healthA);
    EXPECT_LT(Health(*b), healthB);
}

}  // namespace

namespace {

// The description rows the two ranged shots and the turret fill: their cooldowns and damage as the
// multiplier; the shots show their damage, the turret nothing.
TEST(RangedAndTurretDescriptionRows, TheShotsShowTheirDamageAndTheTurretNoValue) {
    using namespace Corvane::Multiplayer;
    for (const bool area : {false, true}) {
        // Both kinds are held by the base type, so the area shot's row is filled through the same
        // call as the plain one's.
        std::unique_ptr<RangedSkillComponent> shot = area ? std::make_unique<RangedAreaSkillComponent>() : std::make_unique<RangedSkillComponent>();
        shot->Name = "Shot";
        shot->InitialCooldown = 3.0f;
        // The two cooldowns differ, 9 and 3, so a row that mixed them up would fail.
        shot->Definition.Basic.Cooldown = 9.0f;
        shot->Definition.Attack.Damage = 1.5f;
        // A new row for each shot, so the single entry expected below was added by this call and
        // not left by the one before.
        MultiplayerActiveSkillGameData row;
        shot->FillActiveSkillGameData(row);
        EXPECT_EQ(row.SkillName, "Shot");
        EXPECT_FLOAT_EQ(row.Cooldown, 9.0f);
        EXPECT_FLOAT_EQ(row.InitialCooldown, 3.0f);
        EXPECT_FLOAT_EQ(row.Multiplier, 1.5f);
        ASSERT_EQ(row.ActiveSkillAditionalInformation.size(), 1u);
        EXPECT_EQ(row.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::DMGPERCENTAGE);
        // The same 1.5 appears twice in the row, as the multiplier and as the value shown, marked
        // as a percentage of attack.
        EXPECT_FLOAT_EQ(row.ActiveSkillAditionalInformation[0].value, 1.5f);
        EXPECT_EQ(row.ActiveSkillAditionalInformation[0].StatToModify, POCO::Multiplayer::MinionStat::ATTACK);
    }
    TurretSkillComponent turret;
    turret.Name = "Turret";
    turret.InitialCooldown = 2.5f;
    turret.BasicDefinition.Basic.Cooldown = 12.0f;
    turret.BasicDefinition.Attack.Damage = 0.8f;
    MultiplayerActiveSkillGameData row;
    // An entry is put in beforehand so that the empty list at the end proves the turret clears
    // what it finds. Starting from an empty row, a fill that left the list alone would pass too.
    row.ActiveSkillAditionalInformation.push_back({});
    turret.FillActiveSkillGameData(row);
    EXPECT_EQ(row.SkillName, "Turret");
    EXPECT_FLOAT_EQ(row.Cooldown, 12.0f);
    EXPECT_FLOAT_EQ(row.InitialCooldown, 2.5f);
    EXPECT_FLOAT_EQ(row.Multiplier, 0.8f);
    EXPECT_TRUE(row.ActiveSkillAditionalInformation.empty());
}

}  // namespace
