/*
 * Checks how a passive skill's record, a list of parameters read by position, becomes the numbers
 * of an effect: chance, amount, duration and target. The tests build a record, wrap it in an
 * instance and pass it to the static PassiveSkillUtil functions, which combine it with the unit,
 * the single or multiplayer mode and the effect templates. Mode, templates and loader are static
 * state shared between tests, so the fixtures put them back after each one. The last fixture
 * covers where a set-up gets its templates from.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/BuiltPassiveSkill.h"
#include "platform/log/LogSink.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/skills/IPassiveSkill.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Passives;

class PassiveSkillNumbersTest : public TestSupport::UnitLevelFixture {
protected:
    // The mode and the templates outlive a test because they are static. Without this reset, a
    // test that failed between its two Setup calls would leave the multiplayer rules on for the
    // next one.
    void TearDown() override {
        PassiveSkillUtil::Setup(false);
        PassiveSkillUtil::SetTemplates({});
        UnitLevelFixture::TearDown();
    }
    // The one-entry rank list holds 1 and no scaling attribute is set, so the value reaches the
    // effect unscaled and the expected numbers can be worked out straight from the record.
    static PassiveSkillParameters Flat(float value, AttributeType attribute = AttributeType::None) {
        return {value, attribute, {1.0f}, AttributeType::None, {}};
    }
    // Wraps the parameters in a fresh record with its own shared pointer, so a function that
    // writes into the record cannot disturb another call's. The order of params matters, since
    // each action reads its meaning from the position.
    static PassiveSkillInstance Learned(PassiveSkillAction action, std::vector<PassiveSkillParameters> params, bool onSelf = false,
                                        PassiveSkillTrigger trigger = PassiveSkillTrigger::OnHit) {
        auto info = std::make_shared<PassiveSkillInfo>();
        info->Id = 7;
        info->Trigger = trigger;
        info->Action = action;
        info->ApplyOnSelf = onSelf;
        info->Params = std::move(params);
        return PassiveSkillInstance{info, 1, 0};
    }
};

TEST_F(PassiveSkillNumbersTest, ScaledParameters) {
    auto* unit = TestSupport::MakeMeleeUnit({.Name = "Boss", .AttackPower = 100});
    // The rank list is indexed from zero, so rank 1 picks 0.5. At level 3 the factor is 3 x 0.5 =
    // 1.5 and the result 15; at level 1 it is 0.5, which is raised to 1 and leaves 10. Rank 7 has
    // no entry, and even level 5 then leaves the value at 10.
    PassiveSkillParameters flat{10.0f, AttributeType::None, {1.0f, 0.5f}, AttributeType::None, {}};
    struct Case {
        const char* name;
        int level;
        int rank;
        float expected;
    } cases[] = {
        {"level 3, rank 1 (0.5): 10 x max(1, 1.5)", 3, 1, 15.0f},
        {"level 1, rank 1: the factor is at least 1", 1, 1, 10.0f},
        // docs/status.md "Changed behaviours", the row "a passive skill's rank outside its parameter's `MultiplierByRank`".
        {"a rank outside the list counts as none", 5, 7, 10.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PassiveSkillUtil::GetScaledParameterValue(flat, *unit, c.level, c.rank), c.expected) << c.name;
    PassiveSkillParameters byAttack = flat;
    byAttack.ScalingAttribute = AttributeType::AttackPower;
    // An attribute scales the value on top of the level factor, which is 1 here. With 100 attack
    // power the sum in brackets is about 1.990, so 10 becomes about 19.90; the division calls for
    // a tolerance.
    EXPECT_NEAR(PassiveSkillUtil::GetScaledParameterValue(byAttack, *unit, 1, 0), 10.0f * (1.0f / 1.01f + 1.0f), 1e-4f);
    // The same parameter, level and rank gave 15 above. Only the unit's kind has changed, so the
    // drop to 10 comes from the kind alone.
    unit->Kind = EntityKind::MultiplayerUnit;
    EXPECT_FLOAT_EQ(PassiveSkillUtil::GetScaledParameterValue(flat, *unit, 3, 1), 10.0f) << "no rank factor for minions";
}

TEST_F(PassiveSkillNumbersTest, KindsAndHolders) {
    // The kind depends on the trigger as well as the action. A stun on entering an area counts as
    // an area skill, not as a stun, and restoring health under a constant trigger has no kind at
    // all. Actions that map to nothing, including the out-of-range 99, must give None and not fall
    // into a neighbouring case.
    struct Case {
        PassiveSkillTrigger trigger;
        PassiveSkillAction action;
        PassiveSkillKind kind;
    } cases[] = {
        {PassiveSkillTrigger::Constant, PassiveSkillAction::RestoreHealth, PassiveSkillKind::None},
        {PassiveSkillTrigger::OnEnterArea, PassiveSkillAction::ApplyStun, PassiveSkillKind::EnemiesInArea},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::DecreaseAttribute, PassiveSkillKind::None},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::IncreaseAndDecreaseAttributes, PassiveSkillKind::None},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::ApplyDot, PassiveSkillKind::DoT},
        {PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::RemoveAttributeEffects, PassiveSkillKind::RemoveAttributeEffects},
        {PassiveSkillTrigger::OnHit, static_cast<PassiveSkillAction>(99), PassiveSkillKind::None},
        {PassiveSkillTrigger::OnHit, PassiveSkillAction::ActiveSkillTrigger, PassiveSkillKind::ActiveSkillTrigger},
        {PassiveSkillTrigger::OnTakeDamage, PassiveSkillAction::IncreaseEnemyAttribute, PassiveSkillKind::IncreaseEnemyAttribute},
    };
    for (const auto& c : cases) {
        PassiveSkillInfo info;
        info.Trigger = c.trigger;
        info.Action = c.action;
        EXPECT_EQ(PassiveSkillUtil::GetPassiveSkillKind(info), c.kind) << static_cast<int>(c.trigger) << "/" << static_cast<int>(c.action);
    }

    auto* unit = TestSupport::MakeMeleeUnit({.Name = "Boss", .Health = 200});
    auto info = std::make_shared<PassiveSkillInfo>();
    info->Trigger = PassiveSkillTrigger::OnTakeDamage;
    info->Action = PassiveSkillAction::RestoreHealth;
    info->Params = {{25.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}, {30.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}};
    // The instance holds the same shared record as info, so the later edits to info->Params are
    // seen through it without building a new instance.
    const PassiveSkillInstance instance{info, 1, 0};
    const auto single = PassiveSkillUtil::RestoreHealthNumbers(*unit, instance);
    // The first parameter is a percentage, 25 / 100 = 0.25. The second is the amount, taken as
    // plain health points in this mode.
    EXPECT_FLOAT_EQ(single.Chance, 0.25f);
    EXPECT_FLOAT_EQ(single.HealthToAdd, 30.0f);
    // The record is unchanged, but in this mode its second parameter is a share of health: 30 /
    // 100 x 200 = 60.
    PassiveSkillUtil::Setup(true);
    const auto multi = PassiveSkillUtil::RestoreHealthNumbers(*unit, instance);
    EXPECT_FLOAT_EQ(multi.HealthToAdd, 60.0f) << "30 percent of the default health";
    PassiveSkillUtil::Setup(false);

    // An enemies-in-area record with value -4 yields radius 4 and leaves 4 in the record.
    info->Params[0].Value = -4.0f;
    // The call turns the sign round in the shared record itself, although the instance is const.
    // Anything that reads the record afterwards sees 4, so the order of reads matters.
    const auto area = PassiveSkillUtil::EnemiesInAreaNumbers(instance);
    EXPECT_FLOAT_EQ(area.Radius, 4.0f);
    EXPECT_FLOAT_EQ(info->Params[0].Value, 4.0f);
    // The first parameter is used up as the radius. Those after it move down by one, so the
    // record's second parameter, 30, is found at index 0.
    ASSERT_EQ(area.AttributeParameters.size(), 1u);
    EXPECT_FLOAT_EQ(area.AttributeParameters[0].Value, 30.0f);

    // Increase enemy attribute: P0 and P1 as they are, the chance P2's value, 1 without a third parameter.
    info->Params = {{-50.0f, AttributeType::AttackPower, {1.0f}, AttributeType::None, {}}, {20.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}};
    // The new parameters replace the area ones, while the trigger set earlier stays in the record
    // and is passed on. The value keeps its sign here: -50 is not turned into 50 as the radius
    // was.
    const auto everyHit = PassiveSkillUtil::IncreaseEnemyAttributeNumbers(instance);
    EXPECT_EQ(everyHit.Trigger, PassiveSkillTrigger::OnTakeDamage);
    EXPECT_EQ(everyHit.AttributeParameters.ValueAttribute, AttributeType::AttackPower);
    EXPECT_FLOAT_EQ(everyHit.AttributeParameters.Value, -50.0f);
    EXPECT_FLOAT_EQ(everyHit.Threshold.Value, 20.0f);
    EXPECT_FLOAT_EQ(everyHit.Chance, 1.0f);
    // This chance is a fraction already. 0.25 stays 0.25, unlike the percentages of the
    // restore-health and control records, where 25 means the same thing.
    info->Params.push_back({0.25f, AttributeType::None, {1.0f}, AttributeType::None, {}});
    EXPECT_FLOAT_EQ(PassiveSkillUtil::IncreaseEnemyAttributeNumbers(instance).Chance, 0.25f);

    // The record has no parameters at all, so each position the function reads lies past the end
    // and has to count as zero.
    const PassiveSkillInstance empty{std::make_shared<PassiveSkillInfo>(), 1, 0};
    EXPECT_FLOAT_EQ(PassiveSkillUtil::SubtractCooldownNumbers(*unit, empty).SecondsToSubtract, 0.0f) << "a short record reads zeros";
}

TEST_F(PassiveSkillNumbersTest, EffectKindsCopyTheirTemplateAndTakeChanceDurationAndAmountFromTheRecord) {
    auto* unit = TestSupport::MakeMeleeUnit({.Name = "Boss", .Health = 200});
    // The template values are chosen to show which side wins. The stun duration of 99 and the two
    // damage switches must be overruled, the multiplicative modifier must come through, and the
    // heal interval of 0 is unusable and forces the fallback.
    PassiveSkillTemplatesSO templates;
    templates.Hot.HealInterval = 0.0f;
    templates.Dot.DamageInterval = 0.5f;
    templates.Dot.Options.PlayDamageGfx = true;
    templates.Dot.Options.TriggerTakeDamageSound = true;
    templates.Stun.Duration = 99.0f;
    templates.Attribute.MultiplicativeModifier = 0.25f;
    // The templates have to be in place before the first conversion, since the functions below
    // take only the unit and the instance and find the templates in static state.
    PassiveSkillUtil::SetTemplates(templates);

    // Heal over time: total 30 over 6 s, template interval 0 -> interval 1, 5 a tick.
    const auto hot = PassiveSkillUtil::HoTNumbers(*unit, Learned(PassiveSkillAction::ApplyHot, {Flat(40), Flat(30), Flat(6)}));
    EXPECT_FLOAT_EQ(hot.HoT.HealInterval, 1.0f);
    EXPECT_FLOAT_EQ(hot.HoT.Heal, 5.0f);
    EXPECT_FLOAT_EQ(hot.HoT.Duration, 6.0f);
    // The first parameter is the chance in percent: 40 / 100 = 0.4. The total and the duration
    // follow it in the second and third.
    EXPECT_FLOAT_EQ(hot.HoT.Chance, 0.4f);
    EXPECT_EQ(hot.Trigger, PassiveSkillTrigger::OnHit);

    // Damage over time: 12 over 3 s at the template's 0.5 s: 2 a tick, and the ticks stay quiet.
    const auto dot = PassiveSkillUtil::DoTNumbers(*unit, Learned(PassiveSkillAction::ApplyDot, {Flat(100), Flat(12), Flat(3)}));
    // 3 s at 0.5 s a tick makes 6 ticks, and 12 / 6 = 2. The result is the damage of one tick, so
    // reading it as the total would be wrong by the number of ticks.
    EXPECT_FLOAT_EQ(dot.DoT.Damage, 2.0f);
    EXPECT_FLOAT_EQ(dot.DoT.Duration, 3.0f);
    EXPECT_FLOAT_EQ(dot.DoT.Chance, 1.0f);
    EXPECT_TRUE(dot.DoT.Options.IgnoreEventCalls);
    // Both switches were on in the template, so finding them off shows that the conversion
    // overwrites them whatever the template says.
    EXPECT_FALSE(dot.DoT.Options.TriggerTakeDamageSound);
    EXPECT_FALSE(dot.DoT.Options.PlayDamageGfx);
    EXPECT_TRUE(templates.Dot.Options.PlayDamageGfx) << "the template itself is left alone";

    // A spread over no time gives the whole amount at once rather than dividing by zero: docs/status.md "Changed
    // behaviours", the row "a passive skill's heal or damage over time spread over no time".
    const auto still = PassiveSkillUtil::DoTNumbers(*unit, Learned(PassiveSkillAction::ApplyDot, {Flat(100), Flat(12), Flat(0)}));
    // 0 s at 0.5 s a tick would make 0 ticks and a division by zero; the full 12 comes in one go.
    EXPECT_FLOAT_EQ(still.DoT.Damage, 12.0f);

    // Slow, root and stun: chance P0 / 100, duration P1.
    const std::vector<PassiveSkillParameters> control = {Flat(25), Flat(1.5f)};
    const auto slow = PassiveSkillUtil::SlowNumbers(*unit, Learned(PassiveSkillAction::ApplySlow, control));
    const auto root = PassiveSkillUtil::RootNumbers(*unit, Learned(PassiveSkillAction::ApplyRoot, control));
    const auto stun = PassiveSkillUtil::StunNumbers(*unit, Learned(PassiveSkillAction::ApplyStun, control));
    // All three kinds must read the record alike. For the stun this also shows that the record's
    // 1.5 s replaces the template's 99 s.
    for (auto [chance, duration] : {std::pair{slow.Slow.Chance, slow.Slow.Duration}, std::pair{root.Root.Chance, root.Root.Duration},
                                    std::pair{stun.Stun.Chance, stun.Stun.Duration}}) {
        EXPECT_FLOAT_EQ(chance, 0.25f);
        EXPECT_FLOAT_EQ(duration, 1.5f);
    }

    // Attribute effect: a debuff of 20 on the other unit applies -20, a self buff +20; always chance 1.
    const std::vector<PassiveSkillParameters> armour = {Flat(20, AttributeType::DefensePower), Flat(4)};
    // The two calls differ only in the last argument, so the sign follows from whom the effect
    // lands on. The record carries a positive 20 in both cases and names the attribute in its
    // first parameter.
    const auto debuff = PassiveSkillUtil::AttributeEffectNumbers(*unit, Learned(PassiveSkillAction::AttributeEffect, armour, false));
    const auto buff = PassiveSkillUtil::AttributeEffectNumbers(*unit, Learned(PassiveSkillAction::AttributeEffect, armour, true));
    EXPECT_FLOAT_EQ(debuff.EffectToApply.AdditiveModifier, -20.0f);
    EXPECT_FLOAT_EQ(buff.EffectToApply.AdditiveModifier, 20.0f);
    EXPECT_EQ(debuff.EffectToApply.Type, AttributeType::DefensePower);
    EXPECT_FLOAT_EQ(debuff.EffectToApply.Duration, 4.0f);
    // This kind has no chance in its record: the first parameter is the amount and the second the
    // duration. That is why 20 does not become 0.2 here.
    EXPECT_FLOAT_EQ(debuff.EffectToApply.Chance, 1.0f);
    EXPECT_FLOAT_EQ(debuff.EffectToApply.MultiplicativeModifier, 0.25f) << "from the template";
    EXPECT_TRUE(buff.ApplyOnSelf);

    // Every effect kind becomes its object on a unit with the components it needs.
    for (PassiveSkillAction action : {PassiveSkillAction::ApplyHot, PassiveSkillAction::ApplyDot, PassiveSkillAction::ApplySlow,
                                      PassiveSkillAction::ApplyRoot, PassiveSkillAction::ApplyStun, PassiveSkillAction::AttributeEffect}) {
        // One record serves all six actions. For five of them 100 is a certain chance; for the
        // attribute effect it is the amount, with no attribute named. Only the building is
        // checked, not what the object does.
        EXPECT_NE(TestSupport::BuiltPassiveSkill(*unit, Learned(action, {Flat(100), Flat(2), Flat(2)})), nullptr)
            << static_cast<int>(action);
    }
}

}  // namespace

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Passives;

// Works without a level, since only the static set-up is exercised. The loader is a static hook,
// so it is cleared after the test; otherwise a later Setup would call it and bring these templates
// back.
class PassiveTemplatesLoadTest : public ::testing::Test {
protected:
    void TearDown() override {
        PassiveSkillUtil::LoadTemplates = nullptr;
        PassiveSkillUtil::SetTemplates({});
    }
};

// A set-up reads the templates again: what the loader gives, or the defaults with the fault said when
// it cannot give any, never the last level's.
TEST_F(PassiveTemplatesLoadTest, SetupTakesTheLoadedTemplatesOrFallsBackToTheDefaults) {
    // The loader fills the templates it is handed and reports success through its return value.
    // Setup calls it, so it must be assigned first.
    PassiveSkillUtil::LoadTemplates = [](PassiveSkillTemplatesSO& templates, std::string&) {
        templates.Stun.StunAnimation = "Dazed";
        templates.Dot.DamageInterval = 0.25f;
        return true;
    };
    PassiveSkillUtil::Setup(false);
    EXPECT_EQ(PassiveSkillUtil::Templates().Stun.StunAnimation, "Dazed");
    EXPECT_FLOAT_EQ(PassiveSkillUtil::Templates().Dot.DamageInterval, 0.25f);

    // The log is emptied so that the message found below can only come from the second set-up.
    Platform::LogSink::Clear();
    // This loader writes into the templates before it fails. A set-up that kept whatever was
    // filled in would end with the half-read animation name.
    PassiveSkillUtil::LoadTemplates = [](PassiveSkillTemplatesSO& templates, std::string& error) {
        templates.Stun.StunAnimation = "Half-read";
        error = "skills/passivetemplates is missing";
        return false;
    };
    PassiveSkillUtil::Setup(false);
    EXPECT_EQ(PassiveSkillUtil::Templates().Stun.StunAnimation, "");
    // The interval is back at its default of 1, not at the 0.25 that the first set-up stored, so a
    // failed load also discards what was there before.
    EXPECT_FLOAT_EQ(PassiveSkillUtil::Templates().Dot.DamageInterval, 1.0f);
    EXPECT_TRUE(Platform::LogSink::Contains("PASSIVE SKILL TEMPLATES CANNOT BE READ: skills/passivetemplates is missing"));
}

}  // namespace
