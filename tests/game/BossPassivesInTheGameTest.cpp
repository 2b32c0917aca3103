// The passive skills the shipped content gives a boss, as the game builds them for a level: every
// record that is not constant becomes one object of the kind its trigger and action name.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/registry/Alias.h"
#include "platform/log/LogSink.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/passives/ActiveSkillTriggerComponent.h"
#include "units/core/passives/AttributeEffectPassiveSkill.h"
#include "units/core/passives/DoTPassiveSkill.h"
#include "units/core/passives/EnemiesInAreaPassiveSkill.h"
#include "units/core/passives/HoTPassiveSkill.h"
#include "units/core/passives/IncreaseAttributePassiveSkill.h"
#include "units/core/passives/IncreaseEnemyAttributePassiveSkill.h"
#include "units/core/passives/MultipleAttributeEffectsPassiveSkill.h"
#include "units/core/passives/PassiveSkillInfo.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/passives/RemoveAttributeEffectsPassiveSkill.h"
#include "units/core/passives/RestoreHealthPassiveSkill.h"
#include "units/core/passives/RootPassiveSkill.h"
#include "units/core/passives/SlowPassiveSkill.h"
#include "units/core/passives/StunPassiveSkill.h"
#include "units/core/passives/SubtractCooldownPassiveSkill.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
namespace Passives = Gameplay::Unit::Passives;
using Passives::PassiveSkillKind;
using Gameplay::Unit::Skills::IPassiveSkill;

template <class T>
bool Is(IPassiveSkill* skill) {
    return dynamic_cast<T*>(skill) != nullptr;
}

const std::map<PassiveSkillKind, std::function<bool(IPassiveSkill*)>>& KindChecks() {
    static const std::map<PassiveSkillKind, std::function<bool(IPassiveSkill*)>> checks = {
        {PassiveSkillKind::IncreaseAttribute, Is<Passives::IncreaseAttributePassiveSkill>},
        {PassiveSkillKind::AttributeEffect, Is<Passives::AttributeEffectPassiveSkill>},
        {PassiveSkillKind::RestoreHealth, Is<Passives::RestoreHealthPassiveSkill>},
        {PassiveSkillKind::SubtractCooldown, Is<Passives::SubtractCooldownPassiveSkill>},
        {PassiveSkillKind::HoT, Is<Passives::HoTPassiveSkill>},
        {PassiveSkillKind::DoT, Is<Passives::DoTPassiveSkill>},
        {PassiveSkillKind::Slow, Is<Passives::SlowPassiveSkill>},
        {PassiveSkillKind::Root, Is<Passives::RootPassiveSkill>},
        {PassiveSkillKind::Stun, Is<Passives::StunPassiveSkill>},
        {PassiveSkillKind::ActiveSkillTrigger, Is<Passives::ActiveSkillTriggerComponent>},
        {PassiveSkillKind::IncreaseEnemyAttribute, Is<Passives::IncreaseEnemyAttributePassiveSkill>},
        {PassiveSkillKind::MultipleAttributeEffects, Is<Passives::MultipleAttributeEffectsPassiveSkill>},
        {PassiveSkillKind::RemoveAttributeEffects, Is<Passives::RemoveAttributeEffectsPassiveSkill>},
        {PassiveSkillKind::EnemiesInArea, Is<Passives::EnemiesInAreaPassiveSkill>},
    };
    return checks;
}

class BossPassivesInTheGameTest : public TestSupport::SwampLevelFixture {
protected:
    // Learns every passive the shipped content gives the boss's class at level 1, enters the first
    // level and checks that the boss carries one object per passive that is not constant, each of
    // the kind its trigger and action name.
    void CarriesThePassivesOf(Units::BossClass bossClass) {
        const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
        ASSERT_NE(skills, nullptr);
        std::vector<int> ids;
        std::vector<int> levels;
        std::vector<PassiveSkillKind> expected;
        for (const auto& info : skills->PassiveSkillInfos) {
            if (info.Class != bossClass) continue;
            ids.push_back(info.Id);
            levels.push_back(1);
            Passives::PassiveSkillInfo record;
            record.Trigger = static_cast<Passives::PassiveSkillTrigger>(info.Trigger);
            record.Action = static_cast<Passives::PassiveSkillAction>(info.Action);
            const PassiveSkillKind kind = Passives::PassiveSkillUtil::GetPassiveSkillKind(record);
            if (kind != PassiveSkillKind::None) expected.push_back(kind);
        }
        ASSERT_FALSE(expected.empty()) << "the shipped class " << static_cast<int>(bossClass) << " has no passive that acts in a level";
        CurrentBoss().SetUnlockedPassiveSkills(&ids, &levels);
        ASSERT_EQ(CurrentBoss().UnlockedPassiveSkills.size(), ids.size());

        Platform::LogSink::Clear();
        Gameplay::Unit::Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
        ASSERT_NE(boss, nullptr);
        const auto& carried = boss->SkillCasterComponent.PassiveSkills;
        ASSERT_EQ(carried.size(), expected.size()) << "one object per passive that is not constant";
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(KindChecks().at(expected[i])(carried[i])) << "passive " << i << " is not of kind " << static_cast<int>(expected[i]);
            // Every kind gets what it reads: an effect that changes something for a while.
            if (auto* effect = dynamic_cast<Passives::AttributeEffectPassiveSkill*>(carried[i])) {
                EXPECT_GT(effect->Holder().EffectToApply.Duration, 0.0f) << "passive " << i << " lasts no time";
            }
        }
        EXPECT_FALSE(Platform::LogSink::Contains("HAS NO PARAMETER"));
        EXPECT_FALSE(Platform::LogSink::Contains("HAS NO MULTIPLIER"));
        // The level read the shipped templates, so the effects the passives copy carry their look.
        const auto& templates = Passives::PassiveSkillUtil::Templates();
        EXPECT_EQ(templates.Stun.StunAnimation, "Stun");
        EXPECT_FLOAT_EQ(templates.Dot.DamageInterval, 0.5f);
        EXPECT_TRUE(templates.Dot.UseAbnormalColor);
    }
};

TEST_F(BossPassivesInTheGameTest, TheBossCarriesOnePassiveOfEachKindItsShippedSkillsName) {
    CarriesThePassivesOf(Units::BossClass::Warrior);
}

// The other two classes, each a boss of that class with its own shipped passives.
class BossPassivesOfEachClassTest : public BossPassivesInTheGameTest,
                                    public ::testing::WithParamInterface<std::pair<Units::UnitClassNew, Units::BossClass>> {};

TEST_P(BossPassivesOfEachClassTest, TheBossCarriesOnePassiveOfEachKindItsClassNames) {
    CurrentBoss().UnitType.Class = GetParam().first;
    CurrentBoss().InitializeBoss();
    CurrentBoss().SetExperienceLevel(10);
    CarriesThePassivesOf(GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(MageAndArcher, BossPassivesOfEachClassTest,
                         ::testing::Values(std::pair{Units::UnitClassNew::Mage, Units::BossClass::Mage},
                                           std::pair{Units::UnitClassNew::Archer, Units::BossClass::Archer}));

}  // namespace
