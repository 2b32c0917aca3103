// The revival on a unit in a battle of its own: whom it lists, whom it brings back and how, an entry
// that is no longer dead, and a reviver that goes while its death handler is registered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/DeathManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/skills/ReviveSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillCast.h"
#include "support/SkillBattle.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRank.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// A death is announced once its body has sunk: twice the death delay, with room.
constexpr int DeathFrames = Platform::Mathf::FloatToInt(Gameplay::Tasks::DeathManager::DefaultDeathDelay * 2.0f * 60.0f) + 30;

// Hands a new revive skill to each unit that asks for one by name and notes it in Made, whose
// first entry belongs to the unit spawned first. The tests therefore spawn the caster before
// anyone else.
struct ReviveAssets final : IMinionAssets {
    std::vector<ReviveSkillComponent*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Revive") return nullptr;
        auto skill = std::make_unique<ReviveSkillComponent>();
        skill->Name = "Revive";
        // A percentage of full health, not an amount: 40 brings a unit back with 0.4 of its
        // default health.
        skill->HealthToBeRevived = 40;
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
        skill->BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        skill->BasicDefinition.Basic.Cooldown = 100.0f;
        // Only a borrowed pointer, taken before the return gives the skill away. It must not be
        // used once the unit that carries the skill is destroyed.
        Made.push_back(skill.get());
        return skill;
    }
};

class ReviveSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Revive");
        ASSERT_TRUE(battle->Running());
    }
    // Drops the battle while the engine is still there for its units to be released in.
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    MultiplayerUnit* Unit(Teams team, Platform::Vector3 at, int id) { return TestSupport::SpawnBattleUnit(team, at, id); }
    // Only empties the health. The death and its announcement come over the following frames, so
    // each test steps DeathFrames after a kill before it looks at the list of the dead.
    static void Kill(MultiplayerUnit& unit) {
        Gameplay::Unit::AttributeUtil::SetAttributeCurrentValue(unit.BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
    }
    // The caster's own copy: every unit of the test carries one.
    ReviveSkillComponent& Reviver() { return *assets.Made.at(0); }
    static bool Dead(MultiplayerUnit& unit) { return Gameplay::Unit::AliveUtil::IsDead(unit.BasicComponents.Status); }
    // Compares addresses, so an entry that another unit holds under the same id does not count as
    // this one.
    static bool Registered(MultiplayerUnit& unit) {
        return Gameplay::Unit::UnitRegister::Entities().Item(unit.Id(), nullptr) == &unit.BasicComponents.Unit;
    }

    // Outlives the battle, which was given its address, because members are destroyed in reverse
    // order of declaration.
    ReviveAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(ReviveSkillTest, OneOfThreeDeadAlliesComesBackWithItsShareOfHealthOnTheGroundAndFightsAgain) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    // Half a unit above the ground, so that a height of 0 after the revival shows the unit was set
    // down and not merely left where it fell.
    std::vector<MultiplayerUnit*> allies{Unit(Teams::PlayerTeam, {2, 0.5f, 0}, 2), Unit(Teams::PlayerTeam, {4, 0.5f, 0}, 3),
                                         Unit(Teams::PlayerTeam, {6, 0.5f, 0}, 4)};
    MultiplayerUnit* enemy = Unit(Teams::HeroesTeam, {0, 0, 9}, 5);
    Step(6);
    for (MultiplayerUnit* ally : allies) Kill(*ally);
    // Dies along with the allies: a list that ignored teams would hold four entries instead of
    // three.
    Kill(*enemy);
    Step(DeathFrames);
    ASSERT_EQ(Reviver().DeadCount(), 3u) << "its team's dead only";
    // Taken when the deaths are over, so the one controller more that is expected below is the
    // revived unit's.
    const int controlled = MultiplayerUnitController::Count();
    Reviver().Cast();
    Step(40);
    std::vector<MultiplayerUnit*> back;
    // Which of the three returns is left open, so the test looks for whoever is alive instead of
    // naming one.
    for (MultiplayerUnit* ally : allies) {
        if (!Dead(*ally)) back.push_back(ally);
    }
    ASSERT_EQ(back.size(), 1u);
    MultiplayerUnit& revived = *back[0];
    EXPECT_FLOAT_EQ(revived.BasicComponents.Alive.Health.CurrentValue, revived.BasicComponents.Alive.Health.DefaultValue * 0.4f);
    EXPECT_EQ(revived.GetTransform()->Position().y, 0.0f);
    EXPECT_FALSE(Gameplay::Unit::StatusUtil::HasStatus(revived.BasicComponents.Status, Gameplay::Unit::EntityStatus::Paused));
    EXPECT_TRUE(Registered(revived)) << "the searches find it again";
    EXPECT_EQ(MultiplayerUnitController::Count(), controlled + 1);
    // The revived unit leaves the list: 3 - 1 = 2. Its second death below must bring the count
    // back to 3, which also shows that its revival did not stop later deaths from being heard.
    EXPECT_EQ(Reviver().DeadCount(), 2u);
    EXPECT_TRUE(Dead(*enemy));
    (void)caster;
    // Dead again, it is listed again.
    Kill(revived);
    Step(DeathFrames);
    EXPECT_EQ(Reviver().DeadCount(), 3u);
}

TEST_F(ReviveSkillTest, ASummonedUnitsDeathIsNotListedAndNobodyToReviveMeansNoCast) {
    Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* summon = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    // Set before the kill, so that the unit already has the summoned rank when its death is
    // announced. It is on the caster's team and would otherwise be listed.
    summon->BasicComponents.Unit.Rank = Gameplay::Unit::UnitRank::AlliedNpcMinionBasic;
    Kill(*summon);
    Step(DeathFrames);
    EXPECT_EQ(Reviver().DeadCount(), 0u);
    Reviver().Cast();
    // Checked without a step in between: the cast has to be refused at once, not begun and then
    // ended.
    EXPECT_FALSE(Reviver().IsCasting()) << "the search finds nobody";
}

TEST_F(ReviveSkillTest, AnEntryAliveAgainIsDroppedAndTheCastEndsWithoutAnyRevival) {
    Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    Kill(*ally);
    Step(DeathFrames);
    ASSERT_EQ(Reviver().DeadCount(), 1u);
    Reviver().Cast();
    // The cast must be under way while the entry is still dead. Taking the status away only now
    // puts the change between the choice of target and the revival.
    ASSERT_TRUE(Reviver().IsCasting());
    // Another reviver was first.
    Gameplay::Unit::StatusUtil::RemoveStatus(ally->BasicComponents.Status, Gameplay::Unit::EntityStatus::Dead);
    // Removing the status gives no health back, so a revival would show as a jump to 40 percent of
    // the default.
    const float health = ally->BasicComponents.Alive.Health.CurrentValue;
    Step(30);
    EXPECT_EQ(Reviver().DeadCount(), 0u);
    EXPECT_FALSE(Reviver().IsCasting());
    EXPECT_EQ(ally->BasicComponents.Alive.Health.CurrentValue, health) << "not revived a second time";
}

TEST_F(ReviveSkillTest, AReviverGoneBeforeTheNextDeathIsNotReachedByIt) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    // Leaves the ally's death with one listener fewer. The test then runs through the whole
    // announcement without Reviver(), whose pointer leads to the destroyed unit's skill.
    Platform::Object::Destroy(caster->GetGameObject());
    Step(2);
    Kill(*ally);
    Step(DeathFrames);
    EXPECT_TRUE(Dead(*ally)) << "its death was announced to nobody that is gone";
}

TEST_F(ReviveSkillTest, ItsDescriptionGivesTheShareOfHealthRevived) {
    // Needs no battle: the description is filled from the skill's own settings.
    ReviveSkillComponent skill;
    skill.HealthToBeRevived = 35;
    skill.BasicDefinition.Basic.Cooldown = 20.0f;
    MultiplayerActiveSkillGameData data;
    skill.FillActiveSkillGameData(data);
    // Given as the percentage itself, 35 and not 0.35, both here and in the extra information
    // below.
    EXPECT_EQ(data.Multiplier, 35.0f);
    EXPECT_EQ(data.Cooldown, 20.0f);
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 1u);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::EFFECTPERCENTAGE);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].value, 35.0f);
}

}  // namespace
