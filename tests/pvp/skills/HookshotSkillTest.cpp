// The hookshot in a battle of its own, its hook flown by a recording projectile service that asks the
// skill about the hook where the test puts it: the grab within reach, the slide to the caster's side,
// the hook turning back from a target that died, and the line ended however the hook ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/HookshotSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingNpcProjectiles.h"
#include "support/SkillBattle.h"
#include "support/SkillCast.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

constexpr std::uint32_t Hookable = 1581059u | Gameplay::Unit::EntityContraint::CanBeStunned | Gameplay::Unit::EntityContraint::CanTakeKnockback;

struct HookAssets final : IMinionAssets {
    Platform::ObjectRef<Platform::GameObject> Hook;
    float Damage = 0.5f;
    std::vector<HookshotSkillComponent*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Hook") return nullptr;
        auto skill = std::make_unique<HookshotSkillComponent>();
        skill->Name = "Hook";
        skill->HookProjectile = Hook;
        skill->TargetDistance = 1.5f;
        skill->EffectToApply.StatusToApply = Gameplay::Unit::EntityStatus::Stunned;
        skill->EffectToApply.Duration = 3.0f;
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
        skill->BasicDefinition.Basic.Cooldown = 0.0f;
        skill->BasicDefinition.Basic.DefaultPriority = 5;
        // Units without a model do not walk: the cast starts where the caster stands.
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        skill->BasicDefinition.Attack.Range = 12.0f;
        skill->BasicDefinition.Attack.Damage = Damage;
        Skills.push_back(skill.get());
        return skill;
    }
};

class HookshotSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets.Hook = Platform::GameObject::Create("Hook");
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Hook");
        ASSERT_TRUE(battle->Running());
        caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, Hookable);
        target = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 10}, 2, Hookable);
        Step(6);
    }
    void TearDown() override {
        battle.reset();
        projectiles.reset();
        EngineFixture::TearDown();
    }
    HookshotSkillComponent& Hook() { return *assets.Skills.at(0); }
    static float Health(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }
    // The cast, until its hook is thrown; the hook's launch index.
    int Throw() {
        Hook().Cast();
        for (int frame = 0; frame < 120 && projectiles->Launches.empty(); ++frame) Step(1);
        return projectiles->Launches.empty() ? -1 : 0;
    }
    // One frame of the hook's flight at that point: the service asks, then the frame runs.
    bool FlyAt(Platform::Vector3 at) {
        const bool ended = projectiles->HitAt(0, at);
        Step(1);
        return ended;
    }

    HookAssets assets;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* caster = nullptr;
    MultiplayerUnit* target = nullptr;
};

TEST_F(HookshotSkillTest, TheHookGrabsItsTargetWithinReachHurtsStunsAndSlidesItToTheCastersSideThenComesBack) {
    ASSERT_EQ(Throw(), 0);
    ASSERT_EQ(projectiles->Launches[0].Template, "Hook");
    const float health = Health(*target);
    // Farther than 5 from the target: it flies on.
    EXPECT_FALSE(FlyAt({0, 0, 4}));
    EXPECT_TRUE(Hook().HookGoing());
    EXPECT_FLOAT_EQ(Health(*target), health);
    // The hook homes on a point that follows the target.
    target->GetTransform()->SetPosition({0, 0, 9});
    Step(1);
    EXPECT_FLOAT_EQ(projectiles->Launches[0].Target.Get()->Position().z, 9.0f);
    // Within 5: the grab, and the hook turns back toward the caster.
    EXPECT_FALSE(FlyAt({0, 0, 4.5f}));
    EXPECT_FALSE(Hook().HookGoing());
    EXPECT_LT(Health(*target), health);
    EXPECT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(target->BasicComponents.Status, Gameplay::Unit::EntityStatus::Stunned));
    EXPECT_FLOAT_EQ(projectiles->Launches[0].Target.Get()->Position().z, 0.0f) << "now homing on the caster";
    // The slide takes a second to 1.5 in front of the caster.
    for (int frame = 0; frame < 70; ++frame) FlyAt({0, 0, 4.0f});
    const Platform::Vector3 at = target->GetTransform()->Position();
    EXPECT_NEAR(at.z, 1.5f, 1e-3f);
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    // Within 2.5 of the caster the hook is done.
    EXPECT_TRUE(FlyAt({0, 0, 2.0f}));
    EXPECT_FALSE(Hook().HookFlying());
    EXPECT_FALSE(Hook().RegisteredOnUpdate());
}

TEST_F(HookshotSkillTest, AHookWhoseTargetDiedTurnsBackEmptyAndAHookTheServiceEndedLeavesNoLine) {
    ASSERT_EQ(Throw(), 0);
    EXPECT_FALSE(FlyAt({0, 0, 3}));
    Gameplay::Unit::AttributeUtil::SetAttributeCurrentValue(target->BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
    const Platform::Vector3 before = target->GetTransform()->Position();
    EXPECT_FALSE(FlyAt({0, 0, 9.5f}));
    EXPECT_FALSE(Hook().HookGoing()) << "turned back without a grab";
    Step(70);
    EXPECT_FLOAT_EQ(target->GetTransform()->Position().z, before.z) << "nothing slid";
    // The service stops asking (its own end): the skill leaves the frame loop with the hook.
    EXPECT_FALSE(Hook().HookFlying());
    EXPECT_FALSE(Hook().RegisteredOnUpdate());
}

TEST_F(HookshotSkillTest, ACasterThatGoesWhileItsHookFliesIsForgottenByTheService) {
    ASSERT_EQ(Throw(), 0);
    EXPECT_FALSE(FlyAt({0, 0, 3}));
    Platform::Object::Destroy(caster->GetGameObject());
    Step(2);
    ASSERT_FALSE(projectiles->Forgotten.empty());
    EXPECT_FALSE(projectiles->HitAt(0, {0, 0, 6})) << "the service no longer asks the skill";
    Step(10);
}

TEST_F(HookshotSkillTest, TheHookIsDescribedByItsStatusDuration) {
    HookshotSkillComponent skill;
    skill.EffectToApply.Duration = 1.5f;
    MultiplayerActiveSkillGameData data;
    skill.FillActiveSkillGameData(data);
    ASSERT_FALSE(data.ActiveSkillAditionalInformation.empty());
    EXPECT_EQ(data.ActiveSkillAditionalInformation.back().informationType, SkillExtraInformation::DURATION);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation.back().value, 1.5f);
}

}  // namespace
