/*
 * Drives passives that react to a unit's health or to damage it takes, and reads the outcome from
 * its attack modifier, statuses and effects. A skill is built on the unit's components, approved
 * by Setup and attached to the unit's events by Register; from then on health changes and hits
 * reach it through those events. One kind of passive adds and withdraws an attack bonus, the other
 * strips debuffs. The tests also cover what stays behind after Unregister and after a skill is
 * destroyed while still registered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/passives/IncreaseAttributePassiveSkill.h"
#include "units/core/passives/RemoveAttributeEffectsPassiveSkill.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Passives;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// Lets the boss take the hits, the slow and the stun that the tests apply to it.
constexpr std::uint32_t ThresholdUnitFlags = EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanBeSlowed |
                                EntityContraint::CanBeStunned | EntityContraint::CanBeRooted | EntityContraint::CanTakeBasicDamage |
                                EntityContraint::CanTakeSkillDamage;

class ThresholdPassiveSkillsTest : public TestSupport::EngineFixture {
protected:
    // The level is created before the units. The boss gets 1000 health, on which the percentages
    // and damage sums in the tests are based.
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        ApplicableEffectManager::Setup();
        unit = MakeMeleeUnit({.Name = "Boss", .Health = 1000.0f, .Damage = 0, .Flags = ThresholdUnitFlags});
        attacker = MakeMeleeUnit({.Name = "Hero", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Damage = 0});
    }
    // The level is ended explicitly, after the engine reset and before the base fixture's
    // TearDown. Left to its unique_ptr it would live until the fixture is destroyed, which is
    // after TearDown.
    void TearDown() override {
        ApplicableEffectManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // One percent of 1000 health is 10, so 25 sets 250. The value is written directly, without
    // passing through DoDamage.
    void SetHealthPercent(float percent) {
        AttributeUtil::SetAttributeCurrentValue(unit->Components.Attributes, AttributeType::Health, 10.0f * percent);
    }
    // This is the whole attack modifier, not one skill's share, so tests compare it with a value
    // taken earlier.
    float Bonus() const { return unit->Components.Attributes.AttackPower->ModifierValue; }
    // Deals damage from the attacker through CombatUtil, which the passives triggered by taken
    // damage need; SetHealthPercent does not go this way.
    void Hit(float damage) {
        DamageOptions options;
        options.Damage = damage;
        CombatUtil::DoDamage(attacker->Components.Combatant, unit->Components.Alive, options);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestMeleeUnit* unit = nullptr;
    TestMeleeUnit* attacker = nullptr;
};

TEST_F(ThresholdPassiveSkillsTest, AThresholdBonusComesAndGoesWithTheHealthRatio) {
    // The bonus is the total expected at that health, not the change from the previous step.
    // Inside this test the name hides the fixture's Step method.
    struct Step {
        float healthPercent;
        float bonus;
    };
    struct Case {
        const char* name;
        PassiveSkillTrigger trigger;
        float threshold;
        float value;
        std::vector<Step> steps;
    };
    // The order of the steps matters, because exactly at the threshold the earlier state is kept:
    // "above" still has its 8 at 50 % coming from 60 %, but has none at 50 % coming from 40 %.
    // "Current" counts whole quarters of the health held, so 74 % gives 2 x 2 = 4 and 75 % gives 3
    // x 2 = 6.
    const Case cases[] = {
        // Below 0.3 with 20: 40 % none; 25 % +20 once; 35 % off; exactly 30 % changes nothing.
        {"below", PassiveSkillTrigger::OnHealthBelow, 0.3f, 20.0f, {{40, 0}, {25, 20}, {20, 20}, {35, 0}, {30, 0}, {25, 20}, {30, 20}}},
        {"above", PassiveSkillTrigger::OnHealthAbove, 0.5f, 8.0f, {{100, 8}, {60, 8}, {50, 8}, {40, 0}, {50, 0}, {51, 8}}},
        // Lost in steps of 0.1 with 5: 100 % none, 64 % three steps, 81 % one step.
        {"lost", PassiveSkillTrigger::OnHealthLost, 0.1f, 5.0f, {{100, 0}, {64, 15}, {81, 5}, {55, 20}, {95, 0}}},
        {"current", PassiveSkillTrigger::OnCurrentHealth, 0.25f, 2.0f, {{100, 8}, {74, 4}, {75, 6}, {24, 0}, {50, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHealthPercent(100.0f);
        // Taken before the skill is registered, so a bonus that applies at full health is counted
        // as well.
        const float before = Bonus();
        IncreaseAttributePassiveSkill skill(unit->Components.Alive, unit->Components.Attributes,
                                            {.Attribute = AttributeType::AttackPower, .Trigger = c.trigger, .ValueToAdd = c.value, .Threshold = c.threshold});
        ASSERT_TRUE(skill.Setup());
        skill.Register();
        for (const Step& s : c.steps) {
            SetHealthPercent(s.healthPercent);
            EXPECT_FLOAT_EQ(Bonus() - before, s.bonus) << "at " << s.healthPercent << " %";
        }
        skill.Unregister();
        // "Below" ends at 30 % with its 20 in force and "current" at 50 % with 4. Going back to
        // 100 % would change both to 0 and 8 if the skills were still listening.
        const float kept = Bonus();
        SetHealthPercent(100.0f);
        EXPECT_FLOAT_EQ(Bonus(), kept) << "unregistered: the bonus in force stays, nothing follows";
        // Removes the bonus left in force, for example -20 after "below", so the modifier ends
        // each case where it began.
        AttributeUtil::AddAttributeModifierValue(unit->Components.Attributes, AttributeType::AttackPower, before - kept);
    }
    // OnHit is no health threshold, so Setup refuses the skill and it is not registered.
    IncreaseAttributePassiveSkill inert(unit->Components.Alive, unit->Components.Attributes, {.Trigger = PassiveSkillTrigger::OnHit});
    EXPECT_FALSE(inert.Setup());
}

TEST_F(ThresholdPassiveSkillsTest, StepsAreTheRatioOverTheThresholdRoundedDown) {
    struct Row {
        float value, threshold;
        int steps;
    };
    // 0.74998 / 0.25 is just under 3 and must give 2, with no rounding up. A threshold of 0 gives
    // 0 steps instead of a division by zero.
    const Row rows[] = {{0.74998f, 0.25f, 2}, {0.75f, 0.25f, 3}, {0.36f, 0.1f, 3}, {0.19f, 0.1f, 1}, {0.0f, 0.1f, 0},
                        {0.99f, 0.25f, 3}, {1.0f, 0.25f, 4}, {0.5f, 0.0f, 0}};
    for (const Row& r : rows) EXPECT_EQ(IncreaseAttributePassiveSkill::Steps(r.value, r.threshold), r.steps) << r.value << " / " << r.threshold;
}

TEST_F(ThresholdPassiveSkillsTest, ACleanseAfterEnoughDamageRestartsItsCountFromNothing) {
    // The threshold is a share of maximum health: 0.25 of 1000 means 250 damage.
    RemoveAttributeEffectsPassiveSkill skill(*unit, {.Trigger = PassiveSkillTrigger::OnTakeDamage, .Threshold = 0.25f});
    ASSERT_TRUE(skill.Setup());
    skill.Register();
    // The slow is certain and lasts 30 seconds, far longer than the test runs, so its end can only
    // come from the cleanse.
    ApplicableEffectManager::ApplySlow(unit->Components.Effects, {.Chance = 1.0f, .Duration = 30.0f});
    StatusUtil::AddStatus(unit->Components.Status, EntityStatus::Stunned);
    Hit(100.0f);
    Hit(100.0f);
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Stunned)) << "200 of the 250 needed";
    Hit(100.0f);
    EXPECT_FALSE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Stunned)) << "300 reaches 250: cleansed";
    EXPECT_FLOAT_EQ(skill.CurrentDamageTaken(), 0.0f) << "not 50 carried over";
    // The stun is gone as soon as the hit lands, but the slow is let go only when the manager next
    // runs, hence this step before the check.
    Step();
    EXPECT_EQ(unit->Components.Effects.CurrentSlow, nullptr) << "its debuffs end at the manager's next walk";
    skill.Unregister();

    // Above half: cleansed after every hit while health stays above it.
    RemoveAttributeEffectsPassiveSkill above(*unit, {.Trigger = PassiveSkillTrigger::OnHealthAbove, .Threshold = 0.5f});
    ASSERT_TRUE(above.Setup());
    above.Register();
    // The stun is set anew each round because the previous hit removed it; the second round shows
    // that the cleanse is not used up by the first.
    for (int i = 0; i < 2; ++i) {
        StatusUtil::AddStatus(unit->Components.Status, EntityStatus::Stunned);
        Hit(10.0f);
        EXPECT_FALSE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Stunned)) << "hit " << i;
    }
    // 40 % is 400 health, under the half that this trigger asks for, and the hit lowers it
    // further.
    SetHealthPercent(40.0f);
    StatusUtil::AddStatus(unit->Components.Status, EntityStatus::Stunned);
    Hit(10.0f);
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Stunned)) << "below half: no cleanse";
}

TEST_F(ThresholdPassiveSkillsTest, ASkillDestroyedWhileRegisteredLeavesItsOwnersEvents) {
    // The unit may already have listeners of its own, so the test compares with this count and not
    // with zero.
    const int healthListeners = unit->Components.Alive.OnHealthChange.Count();
    const float bonus = Bonus();
    {
        // Both skills go out of scope without Unregister, so leaving the events is up to their
        // destruction.
        auto skill = std::make_unique<IncreaseAttributePassiveSkill>(
            unit->Components.Alive, unit->Components.Attributes,
            IncreaseAttributePassiSkillHolder{.Attribute = AttributeType::AttackPower, .Trigger = PassiveSkillTrigger::OnHealthBelow, .ValueToAdd = 1.0f, .Threshold = 0.5f});
        skill->Setup();
        skill->Register();
        auto cleanse = std::make_unique<RemoveAttributeEffectsPassiveSkill>(*unit, RemoveAttributeEffectsPassiSkillHolder{.Trigger = PassiveSkillTrigger::OnTakeDamage, .Threshold = 0.1f});
        cleanse->Setup();
        cleanse->Register();
        // Proves that registering did add a listener; without it, the equal counts below would
        // hold even if nothing had been attached.
        ASSERT_GT(unit->Components.Alive.OnHealthChange.Count(), healthListeners);
    }
    EXPECT_EQ(unit->Components.Alive.OnHealthChange.Count(), healthListeners) << "the gone skills left the owner's events";
    StatusUtil::AddStatus(unit->Components.Status, EntityStatus::Stunned);
    SetHealthPercent(20.0f);  // under the sanitizer: no call into the freed skills
    Hit(50.0f);
    // At 20 % health a skill still listening would have added its 1 attack, as its threshold is
    // 0.5.
    EXPECT_FLOAT_EQ(Bonus(), bonus) << "no attack added below half by a gone skill";
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Stunned)) << "no cleanse by a gone skill";
}

}  // namespace
