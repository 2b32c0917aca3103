#include <gtest/gtest.h>

#include <vector>

#include "BossSkillTestFixture.h"
#include "platform/engine/Object.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/skills/SkillUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using Skills::SkillUtil;

class BossSkillDataWrapperTest : public BossSkillTestFixture {};

// A boss skill's wrapper holds the boss's own components (its boss skill caster and boss unit, not an
// ordinary unit's) and the callbacks it was given; released, it holds none of them and no effects, and
// keeps only the id of the timeline it ran last.
TEST_F(BossSkillDataWrapperTest, TheBossWrapperHoldsTheBossesOwnComponentsAndItsReleaseKeepsOnlyTheTimelinesId) {
    auto* boss = TestSupport::MakeTestBoss({}, {});
    int events = 0;
    Skills::BossBasicSkillDataWrapper wrapper = SkillUtil::SetupBossBasicSkillDataWrapper(
        *boss, [&events](int) { ++events; }, [&events] { events += 10; }, {});
    EXPECT_EQ(wrapper.WorldEntity, &boss->WorldEntityComponent);
    EXPECT_EQ(wrapper.Combatant, &boss->CombatantComponent);
    EXPECT_EQ(wrapper.SkillCaster, &boss->SkillCasterComponent);
    EXPECT_EQ(wrapper.Unit, &boss->UnitComponent);
    EXPECT_EQ(wrapper.AnimationComponent, &boss->AnimationComponent);
    EXPECT_EQ(wrapper.AnimationExecutionId, 0) << "no timeline before the first cast";
    EXPECT_FALSE(wrapper.OnTargetChangeDelegate) << "a skill that watches no target has none";
    EXPECT_EQ(wrapper.ApplicableEffectWrapper.DoTs, nullptr) << "no effects until the skill hands its own";
    ASSERT_TRUE(wrapper.OnAnimationEventDelegate && wrapper.OnAnimationFinishedDelegate);
    wrapper.OnAnimationEventDelegate(3);
    wrapper.OnAnimationFinishedDelegate();
    EXPECT_EQ(events, 11);

    const std::vector<DoTEffect> dots(1);
    wrapper.ApplicableEffectWrapper.DoTs = &dots;
    wrapper.AnimationExecutionId = 7;
    SkillUtil::ReleaseBossBasicSkillDataWrapper(wrapper);
    EXPECT_EQ(wrapper.WorldEntity, nullptr);
    EXPECT_EQ(wrapper.Combatant, nullptr);
    EXPECT_EQ(wrapper.SkillCaster, nullptr);
    EXPECT_EQ(wrapper.Unit, nullptr);
    EXPECT_EQ(wrapper.AnimationComponent, nullptr);
    EXPECT_FALSE(wrapper.OnAnimationEventDelegate);
    EXPECT_FALSE(wrapper.OnAnimationFinishedDelegate);
    EXPECT_EQ(wrapper.ApplicableEffectWrapper.DoTs, nullptr);
    EXPECT_EQ(wrapper.AnimationExecutionId, 7);
}

// The effects a hit puts on: each damage over time effect whose trigger is the hit's, on a receiver
// that has an effect component; a wrapper without effects puts on nothing.
TEST_F(BossSkillDataWrapperTest, AHitPutsOnOnlyTheEffectsOfItsTrigger) {
    auto* boss = TestSupport::MakeTestBoss({}, {});
    std::vector<DoTEffect> dots(3);
    dots[0].Trigger = ApplicableEffectTrigger::OnHitEnemy;
    dots[1].Trigger = ApplicableEffectTrigger::OnHitEnemy;
    dots[2].Trigger = ApplicableEffectTrigger::OnKillEnemy;
    for (DoTEffect& dot : dots) {
        dot.Damage = 1.0f;
        dot.Duration = 5.0f;
    }
    struct Case {
        const char* Name;
        bool WithEffects;
        ApplicableEffectTrigger Trigger;
        std::size_t Expected;
    };
    const Case cases[] = {
        {"on hit", true, ApplicableEffectTrigger::OnHitEnemy, 2},
        {"on kill", true, ApplicableEffectTrigger::OnKillEnemy, 1},
        {"on cast", true, ApplicableEffectTrigger::OnCast, 0},
        {"no effects", false, ApplicableEffectTrigger::OnHitEnemy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* hero = Hero("Struck", {2, 0, 0});
        Skills::SkillApplicableEffectWrapper wrapper;
        if (c.WithEffects) wrapper.DoTs = &dots;
        SkillUtil::ApplyApplicableEffect(boss, *hero, c.Trigger, wrapper);
        EXPECT_EQ(hero->Components.Effects.Dots.size(), c.Expected);
        Platform::Object::Destroy(hero->GetGameObject());
        Step(1);
    }
}

}  // namespace
}  // namespace BossTests
