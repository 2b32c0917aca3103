// A battle unit's passive skills: made from the mode's collection by the record's ids, owned by the
// unit, and gone with it.

#include <gtest/gtest.h>

#include <memory>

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
        weaken.Action = Units::PassiveSkillAction::IncreaseAttribute;
        Units::PassiveSkillParameters radius;
        radius.Value = 3.0f;
        Units::PassiveSkillParameters armour;
        armour.Value = -5.0f;
        armour.ValueAttribute = Units::AttributeType::DefensePower;
        weaken.Params = {radius, armour};
        collection->PassiveSkillInfos.push_back(weaken);
        Units::PassiveSkillInfo constant;
        constant.Id = 8;
        collection->PassiveSkillInfos.push_back(constant);
        Util::Alias::Set<MultiplayerPassiveSkillCollection>(collection);
    }
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    static float Armour(MultiplayerUnit& unit) { return unit.BasicComponents.Attributes.Defense->ModifierValue; }

    TestSupport::NoMinionSkills assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(BattlePassivesTest, AUnitOwnsThePassivesOfItsRecordAndItsEnemiesFeelThemUntilItGoes) {
    MultiplayerUnit* tank = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, 1581059u, {7, 8, 99});
    MultiplayerUnit* enemy = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 2}, 2);
    Step(6);
    EXPECT_EQ(tank->PassiveSkillCount(), 1) << "the constant row and the unknown id make no object";
    const float armour = Armour(*enemy);
    MultiplayerGameplayPanel::StartOpeningPanel();
    Step(25);
    EXPECT_FLOAT_EQ(Armour(*enemy), armour - 5.0f);
    // The unit goes while its passive is on the frame loop: the passive goes with it, never reached.
    Platform::Object::Destroy(tank->GetGameObject());
    Step(45);
    EXPECT_FLOAT_EQ(Armour(*enemy), armour - 5.0f) << "a passive that went takes nothing back, and reaches nothing";
}

}  // namespace
