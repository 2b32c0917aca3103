// A battle unit's passive skills: made from the mode's collection by the record's ids, owned by the
// unit, and gone with it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "platform/engine/Object.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerUnit.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "units/core/entities/AttributeComponent.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;

// Spawns units whose records list passive ids and checks what those passives do to them and to
// others. SetUp starts a battle and registers a collection with two rows, before any unit that
// names them is spawned. A row with an area trigger becomes an object owned by the unit, counted
// by PassiveSkillCount, and its effect is looked for after BeginBattle. A constant row changes the
// unit's own attributes and makes no object. Each test compares against a baseline: a value read
// before the battle began, or a unit without passives.
class BattlePassivesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "");
        ASSERT_TRUE(battle->Running());
        auto collection = std::make_shared<MultiplayerPassiveSkillCollection>();
        // Enemies within 3 lose 5 armour while they stay.
        Units::PassiveSkillInfo weaken;
        weaken.Id = 7;
        weaken.Trigger = Units::PassiveSkillTrigger::OnEnterArea;
        // With a value of -5, IncreaseAttribute takes 5 away: the sign of the parameter gives the
        // direction.
        weaken.Action = Units::PassiveSkillAction::IncreaseAttribute;
        Units::PassiveSkillParameters radius;
        radius.Value = 3.0f;
        Units::PassiveSkillParameters armour;
        armour.Value = -5.0f;
        armour.ValueAttribute = Units::AttributeType::DefensePower;
        // The radius comes first and the attribute change second.
        weaken.Params = {radius, armour};
        collection->PassiveSkillInfos.push_back(weaken);
        Units::PassiveSkillInfo constant;
        // Only the id is set, so the trigger, action and parameters keep their defaults. The first
        // test expects no object from this row.
        constant.Id = 8;
        collection->PassiveSkillInfos.push_back(constant);
        Util::Alias::Set<MultiplayerPassiveSkillCollection>(collection);
    }
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    // Reads the modifier alone and not the full armour, so a passive's -5 shows as exactly that
    // difference.
    static float Armour(MultiplayerUnit& unit) { return unit.BasicComponents.Attributes.Defense->ModifierValue; }

    TestSupport::NoMinionSkills assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(BattlePassivesTest, AUnitOwnsThePassivesOfItsRecordAndItsEnemiesFeelThemUntilItGoes) {
    MultiplayerUnit* tank = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, 1581059u, {7, 8, 99});
    MultiplayerUnit* enemy = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 2}, 2);
    Step(6);
    EXPECT_EQ(tank->PassiveSkillCount(), 1) << "the constant row and the unknown id make no object";
    // Taken before BeginBattle, as the baseline for the loss. The enemy stands 2 away, inside the
    // passive's radius of 3.
    const float armour = Armour(*enemy);
    MultiplayerGameplayPanel::BeginBattle();
    Step(25);
    EXPECT_FLOAT_EQ(Armour(*enemy), armour - 5.0f);
    // The unit goes while its passive is on the frame loop: the passive goes with it, never reached.
    Platform::Object::Destroy(tank->GetGameObject());
    Step(45);
    EXPECT_FLOAT_EQ(Armour(*enemy), armour - 5.0f) << "a passive that went takes nothing back, and reaches nothing";
}

struct ConstantPassiveCase {
    const char* name;
    Units::PassiveSkillAction action;
    std::vector<Units::PassiveSkillParameters> params;
    // The two factors multiply a plain unit's default health and attack, while criticalAdded is
    // added to its critical chance.
    float healthFactor;
    float attackFactor;
    float criticalAdded;
};

Units::PassiveSkillParameters Param(Units::AttributeType attribute, float value) {
    Units::PassiveSkillParameters p;
    p.ValueAttribute = attribute;
    p.Value = value;
    return p;
}

// A constant passive makes no object: the unit adds its percent of the attribute's default value to
// both default and current (the critical chance gets the value itself).
TEST_F(BattlePassivesTest, AConstantPassiveChangesTheUnitsAttributesByItsAction) {
    using Units::AttributeType;
    using Units::PassiveSkillAction;
    // 25 on health gives 1 + 25 / 100 = 1.25, and a decrease of 50 on attack gives 1 - 50 / 100 =
    // 0.5. With IncreaseAndDecreaseAttributes the first parameter raises and the second lowers, so
    // 10 and 20 give 1.1 and 0.8.
    const std::vector<ConstantPassiveCase> cases = {
        {"increase changes nothing", PassiveSkillAction::IncreaseAttribute, {Param(AttributeType::Health, 50.0f)}, 1.0f, 1.0f, 0.0f},
        {"attribute effect raises", PassiveSkillAction::AttributeEffect, {Param(AttributeType::Health, 25.0f)}, 1.25f, 1.0f, 0.0f},
        {"decrease lowers", PassiveSkillAction::DecreaseAttribute, {Param(AttributeType::AttackPower, 50.0f)}, 1.0f, 0.5f, 0.0f},
        {"increase and decrease", PassiveSkillAction::IncreaseAndDecreaseAttributes,
         {Param(AttributeType::Health, 10.0f), Param(AttributeType::AttackPower, 20.0f)}, 1.1f, 0.8f, 0.0f},
        {"critical chance by its value", PassiveSkillAction::AttributeEffect, {Param(AttributeType::CriticalChance, 7.0f)}, 1.0f, 1.0f, 7.0f},
        {"a missing second parameter is skipped", PassiveSkillAction::IncreaseAndDecreaseAttributes,
         {Param(AttributeType::Health, 10.0f)}, 1.1f, 1.0f, 0.0f},
        {"no parameters change nothing", PassiveSkillAction::DecreaseAttribute, {}, 1.0f, 1.0f, 0.0f},
    };
    // The rows join the collection that SetUp registered, and must be in it before the units that
    // name them are spawned.
    auto collection = Util::Alias::Get<MultiplayerPassiveSkillCollection>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Units::PassiveSkillInfo row;
        // Ids from 100 up stay clear of the 7 and 8 already in the collection.
        row.Id = 100 + static_cast<int>(i);
        row.Trigger = Units::PassiveSkillTrigger::Constant;
        row.Action = cases[i].action;
        row.Params = cases[i].params;
        collection->PassiveSkillInfos.push_back(row);
    }
    // Spawned without passive ids: its attributes are the base that the factors are applied to.
    MultiplayerUnit* plain = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
    std::vector<MultiplayerUnit*> units;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Case i becomes unit i + 2, since the plain unit has id 1, and stands at 2, 4, 6 and so
        // on along x.
        units.push_back(TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {2.0f * static_cast<float>(i + 1), 0, 0}, static_cast<int>(i) + 2,
                                                     1581059u, {100 + static_cast<std::int32_t>(i)}));
    }
    Step(6);
    const auto& base = plain->BasicComponents;
    // With a default of 0 a factor would change nothing, and the comparisons below would hold
    // whatever the passives did.
    ASSERT_GT(base.Alive.Health.DefaultValue, 0.0f);
    ASSERT_GT(base.Combatant.AttackPower.DefaultValue, 0.0f);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto& got = units[i]->BasicComponents;
        EXPECT_EQ(units[i]->PassiveSkillCount(), 0);
        EXPECT_FLOAT_EQ(got.Alive.Health.DefaultValue, base.Alive.Health.DefaultValue * cases[i].healthFactor);
        // The current value has to move along with the default, so a unit with raised health also
        // starts full.
        EXPECT_FLOAT_EQ(got.Alive.Health.CurrentValue, got.Alive.Health.DefaultValue);
        EXPECT_FLOAT_EQ(got.Combatant.AttackPower.DefaultValue, base.Combatant.AttackPower.DefaultValue * cases[i].attackFactor);
        EXPECT_FLOAT_EQ(got.Combatant.AttackPower.CurrentValue, got.Combatant.AttackPower.DefaultValue);
        EXPECT_FLOAT_EQ(got.Combatant.CriticalChance.DefaultValue, base.Combatant.CriticalChance.DefaultValue + cases[i].criticalAdded);
    }
}

}  // namespace
