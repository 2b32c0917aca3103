#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/DeathManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "support/ConditionLevelFixture.h"
#include "support/FakeSkill.h"
#include "support/MeleeUnitSpec.h"
#include "support/RecordingEncounterPresentation.h"
#include "support/RecordingMinigameServices.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using TestSupport::FakeSkill;

// The evil boss with stand-in skills; its two specials give the damage flags back when cast, as the
// real ones do when the boss lands again.
class LandingSpecial final : public Corvane::Gameplay::Unit::Skills::IUnitSkillComponent {
public:
    explicit LandingSpecial(int id) : _fake(id) {}
    int Casts = 0;

    IEntity* Entity() const override { return _fake.Entity(); }
    void SetEntity(IEntity* e) override { _fake.SetEntity(e); }
    int UniqueComponentTypeId() const override { return _fake.UniqueComponentTypeId(); }
    bool Setup() override { return true; }
    void Release() override {}
    bool IsAvailable() override { return Casts == 0; }
    float CurrentCooldown() const override { return 0.0f; }
    void SetCurrentCooldown(float) override {}
    void Cast() override {
        ++Casts;
        if (IEntity* owner = Entity()) owner->AddFlag(EvilBossController::CAN_TAKE_DAMAGE_CONSTRAINTS);
    }
    void CancelCast() override {}
    Skills::ISkillDefinition* GetDefinition() override { return _fake.GetDefinition(); }
    bool GetCanBeCancelled() const override { return true; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override { return _fake.CalculatePriority(caster); }
    float EffectiveRange() const override { return 1.0f; }

private:
    FakeSkill _fake;
};

class PipelineEvilBoss final : public EvilBossUnit {
public:
    FakeSkill Basic{9101, true, 1};
    LandingSpecial Meteor{9117};
    LandingSpecial Turrets{9118};
    PipelineEvilBoss() {
        BasicAttacks = {&Basic};
        MeteorStorm = &Meteor;
        TurretAround = &Turrets;
    }
    PipelineEvilBoss(const PipelineEvilBoss&) : PipelineEvilBoss() {}
};

class EvilBossLevelEndToEndTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        Corvane::Gameplay::Tasks::DeathManager::Setup();
        player = TestSupport::MakeMeleeUnit({.Name = "Player", .Team = Teams::PlayerTeam, .Position = {4, 0, 0}, .Health = 5000.0f});
        bossSource.Unit = &player->Components.Unit;
        EvilBossController::Setup();
        auto* go = Platform::GameObject::Create("EvilBoss");
        go->SetActive(false);
        go->AddComponent<Platform::Animator>();
        boss = go->AddComponent<PipelineEvilBoss>();
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                       EntityContraint::CanTakeSkillDamage);
        boss->BasicComponents.Alive.Health = {1200.0f, 1200.0f};
        boss->BasicComponents.Unit.Team = Teams::HeroesTeam;
        boss->BasicComponents.Unit.Specific = 10;  // a hero: its removal counts for the kill objective
        go->SetActive(true);
        EvilBossController::Instance()->AddEntity(*boss);
        UnitRegister::RegisterEntity(boss->BasicComponents.Unit);
        Start({R"({"$type":"KillXHeroesCondition","Id":1,"HeroesToKill":1})"});
    }
    void TearDown() override {
        EvilBossController::Release();
        Corvane::Gameplay::Tasks::DeathManager::Release();
        ConditionLevelFixture::TearDown();
    }
    float Health() const { return AttributeUtil::GetAttributeCurrentValue(boss->BasicComponents.Attributes, AttributeType::Health); }
    void Hit(float damage) {
        DamageOptions options;
        options.Damage = damage;
        options.CanKill = true;
        CombatUtil::DoDamage(player->Components.Combatant, boss->BasicComponents.Alive, options);
        Step(1, 0.05f);
    }
    void RunFor(float seconds) {
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < end) Step(1, 0.05f);
    }

    TestSupport::FakePlayerBossSource bossSource;
    TestSupport::RecordingEncounterPresentation presentation;
    TestSupport::TestMeleeUnit* player = nullptr;
    PipelineEvilBoss* boss = nullptr;
};

TEST_F(EvilBossLevelEndToEndTest, TheBossWornDownThroughItsBarsStunsAndFinalFormDiesAndTheLevelIsWon) {
    auto& controller = *EvilBossController::Instance();
    std::vector<int> stunsAt;
    int lastStun = controller.NextHealthPercentageToStun;
    for (int i = 0; i < 4000 && !controller.IsInFinalForm; ++i) {
        Hit(40.0f);
        if (controller.NextHealthPercentageToStun != lastStun) {
            lastStun = controller.NextHealthPercentageToStun;
            stunsAt.push_back(lastStun);
        }
        EXPECT_GE(Health(), 1.0f) << "it cannot die before its final form";
    }
    ASSERT_TRUE(controller.IsInFinalForm);
    EXPECT_EQ(stunsAt, (std::vector<int>{75, 50, 25}));
    EXPECT_EQ(boss->Meteor.Casts, 1) << "the first broken bar forced the meteor storm";
    EXPECT_EQ(boss->Turrets.Casts, 1) << "the second the turret ring";
    EXPECT_FALSE(manager().LevelFinished());

    RunFor(17.0f);
    ASSERT_TRUE(controller.FinalFormDone);
    EXPECT_NEAR(Health(), 720.0f, 8.0f) << "60 % of 1200";
    for (int i = 0; i < 400 && Health() > 0.0f; ++i) Hit(60.0f);
    EXPECT_LE(Health(), 0.0f);
    RunFor(8.0f);
    EXPECT_TRUE(manager().LevelFinished());
    EXPECT_TRUE(manager().LevelResult());
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
}

}  // namespace
