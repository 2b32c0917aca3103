// The skills that strengthen or protect their caster, each on a unit in a battle of its own: stacked
// attribute effects, a form that cannot be hit, a shield fixed at the bake, and life stolen only while
// its status lasts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/CarapaceSkillComponent.h"
#include "pvp/skills/EtherealForm.h"
#include "pvp/skills/ExplosionShieldSkillComponent.h"
#include "pvp/skills/LifeStealSkillComponent.h"
#include "pvp/skills/SelfBuffSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/RecordingEffectVisuals.h"
#include "support/SkillCast.h"
#include "support/SkillBattle.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/ShieldEffectInstance.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
using Gameplay::Unit::EntityContraint;
namespace SkillsNs = Gameplay::Unit::Skills;

// The three named capabilities are or-ed in, so they are set whatever the number already holds.
// Every unit in these tests is spawned with the same set, which lets a unit be caster in one test
// and target of a hit in another.
constexpr std::uint32_t Flags = 1581059u | EntityContraint::CanBeShielded | EntityContraint::CanTakeSkillDamage | EntityContraint::CanBeStunned;

// Hands the battle whichever skill the running test configured. Make has to be set before a unit
// asks for its skill, because an unset Make yields null just as an unknown name does.
struct BuffAssets final : IMinionAssets {
    std::function<std::unique_ptr<DefaultSkillBase>()> Make;
    // Non-owning pointers in the order the skills were made; the units' side owns the objects.
    // Arena relies on the first entry being the caster's.
    std::vector<DefaultSkillBase*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Buff" || !Make) return nullptr;
        auto skill = Make();
        skill->Name = "Buff";
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
        // Targeting itself, from any position, the skill needs no enemy in reach before it can be
        // cast.
        skill->BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // Far longer than any test runs, so a second cast within a test has to clear the cooldown
        // by hand, as the first carapace test does.
        skill->BasicDefinition.Basic.Cooldown = 100.0f;
        // The raw pointer is noted before the return, which moves ownership out to the caller.
        Made.push_back(skill.get());
        return skill;
    }
};

class SelfBuffSkillsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The battle goes first, while the engine that the base fixture then takes down is still
        // there.
        battle.reset();
        EngineFixture::TearDown();
    }
    // The caster with the skill the test made, an enemy beside it; both set up.
    template <class Skill>
    Skill& Arena(std::function<void(Skill&)> configure) {
        // The lambda copies configure because it is called again after Arena has returned: a unit
        // spawned later by a test also gets its skill from it. Each call builds a separate,
        // equally configured instance.
        assets.Make = [configure] {
            auto skill = std::make_unique<Skill>();
            configure(*skill);
            return skill;
        };
        // Built after Make is set and before the units are spawned. The name has to match the one
        // GetSkill answers to.
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Buff");
        // Spawned before the enemy, so that the first skill made is the caster's.
        caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, Flags);
        enemy = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {1.5f, 0, 0}, 2, Flags);
        Step(6);
        // The cast is unchecked but right, as Make built exactly a Skill. If no skill was made,
        // at(0) throws instead of giving back a bad reference.
        return *static_cast<Skill*>(assets.Made.at(0));
    }
    void CastAndApply(DefaultSkillBase& skill) {
        skill.Cast();
        // Cast only starts the skill; the steps carry it through to the point where its effect is
        // on the caster.
        Step(30);
    }
    // A hit of that much from one unit on the other.
    static void Hit(MultiplayerUnit& from, MultiplayerUnit& on, float damage) {
        // Multiplier, blocking and critical strikes are all switched off, so the damage asked for
        // is the damage dealt and the tests can compare exact amounts.
        Gameplay::Unit::DamageOptions options;
        options.Damage = damage;
        options.DisableDamageMultiplier = true;
        options.CanBeBlocked = false;
        options.CanCauseCriticalStrikes = false;
        Gameplay::Unit::CombatUtil::DoDamage(from.BasicComponents.Combatant, on.BasicComponents.Alive, options);
    }

    // Declared before the battle, which keeps its address: members are destroyed in reverse order,
    // so the assets outlive it.
    BuffAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* caster = nullptr;
    MultiplayerUnit* enemy = nullptr;
};

TEST_F(SelfBuffSkillsTest, TheSelfBuffStacksEachOfItsEffectsOnTheCasterAndIsDescribedByItsFirst) {
    auto& buff = Arena<SelfBuffSkillComponent>([](SelfBuffSkillComponent& s) {
        Gameplay::Unit::AttributeEffect effect;
        effect.Type = Units::AttributeType::AttackPower;
        effect.AdditiveModifier = 4.0f;
        effect.MultiplicativeModifier = 0.25f;
        effect.Duration = 30.0f;
        // The same effect twice, so a list that replaced equal effects instead of stacking them
        // would show.
        s.AttributeEffects = {effect, effect};
    });
    auto& attack = caster->BasicComponents.Combatant.AttackPower;
    // Default and current value are set together so that the buff works from a known 10 in both.
    attack.DefaultValue = attack.CurrentValue = 10.0f;
    // Read before the cast, to show afterwards that the buff stayed off the unit standing beside
    // the caster.
    const float enemyAttack = enemy->BasicComponents.Combatant.AttackPower.CurrentValue;
    CastAndApply(buff);
    EXPECT_GT(attack.CurrentValue, 10.0f + 4.0f) << "both effects";
    EXPECT_EQ(enemy->BasicComponents.Combatant.AttackPower.CurrentValue, enemyAttack);
    MultiplayerActiveSkillGameData data;
    buff.FillActiveSkillGameData(data);
    // The 0.25 is the effect's MultiplicativeModifier, and the 30 in the second entry below is its
    // Duration.
    EXPECT_EQ(data.Multiplier, 0.25f);
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 2u);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::TOTALATT);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[1].value, 30.0f);
}

TEST_F(SelfBuffSkillsTest, TheEtherealFormTakesTheCastersCapabilitiesForItsDurationAndGivesThemBack) {
    auto& form = Arena<EtherealForm>([](EtherealForm& s) {
        s.ConstraintEffect.ConstraintsToRemove = {EntityContraint::CanTakeDamage};
        s.ConstraintEffect.Duration = 2.0f;
    });
    CastAndApply(form);
    EXPECT_EQ(caster->Flags() & EntityContraint::CanTakeDamage, 0u);
    const float health = caster->BasicComponents.Alive.Health.CurrentValue;
    Hit(*enemy, *caster, 20.0f);
    EXPECT_EQ(caster->BasicComponents.Alive.Health.CurrentValue, health) << "it cannot be hit";
    // At sixty steps a second this is 2.5 seconds, enough to outlast the 2 second effect.
    Step(150);
    EXPECT_NE(caster->Flags() & EntityContraint::CanTakeDamage, 0u) << "back after its duration";
}

TEST_F(SelfBuffSkillsTest, TheShieldHoldsItsShareOfTheHealthAtTheBakeAbsorbsAHitAndItsIdGrowsWithItsSpecificId) {
    auto& shield = Arena<ExplosionShieldSkillComponent>([](ExplosionShieldSkillComponent& s) {
        s.Shield.PercentageHealth = 10.0f;
        s.Shield.Duration = 30.0f;
        s.Shield.BaseDamage = 1.5f;
        // The type id grows by two for each specific id, so 3 gives 11020 + 6 = 11026.
        s.SpecificComponentId = 3;
    });
    // The tank of base health 1000 at league 1, level 1 has 803 (the minion curve); a tenth of it,
    // its fraction dropped, is 80.
    const float maximum = caster->BasicComponents.Alive.Health.DefaultValue;
    // Stops the test here if the minion curve changes, before the shield figures that are derived
    // from 803 fail without an obvious cause.
    ASSERT_FLOAT_EQ(maximum, 803.0f);
    constexpr std::int32_t fixed = 80;
    EXPECT_EQ(shield.ShieldEffect().BaseShieldHealth, fixed);
    EXPECT_EQ(shield.UniqueComponentTypeId(), 11020 + 2 * 3);
    // Doubled after the bake and before the cast: a shield worked out at the cast would hold a
    // tenth of 1606, which is 160, and not 80.
    caster->BasicComponents.Alive.Health.DefaultValue = maximum * 2.0f;
    CastAndApply(shield);
    EXPECT_EQ(shield.ShieldEffect().BaseShieldHealth, fixed) << "fixed at the bake";
    ASSERT_NE(caster->BasicComponents.Effects.CurrentShield, nullptr);
    const float health = caster->BasicComponents.Alive.Health.CurrentValue;
    // The shield goes from 80 to 50 and health is not touched.
    Hit(*enemy, *caster, 30.0f);
    EXPECT_EQ(caster->BasicComponents.Effects.CurrentShield->Health, fixed - 30);
    EXPECT_EQ(caster->BasicComponents.Alive.Health.CurrentValue, health) << "the shield took the whole hit, not a point less";
}

TEST_F(SelfBuffSkillsTest, TheShieldShowsItsVisualWhileItLastsAndPlaysItsBlastWhereItsHolderStandsWhenItBreaks) {
    TestSupport::RecordingEffectVisuals visuals;
    Platform::GameObject* loop = Platform::GameObject::Create("ShieldLoop");
    Platform::GameObject* blast = Platform::GameObject::Create("ShieldBlast");
    auto& shield = Arena<ExplosionShieldSkillComponent>([loop, blast](ExplosionShieldSkillComponent& s) {
        s.Shield.PercentageHealth = 10.0f;
        s.Shield.Duration = 30.0f;
        s.Shield.Range = 3.0f;
        s.Shield.ShieldGfx.Gfx = Platform::ObjectRef<Platform::GameObject>(loop);
        s.Shield.ExplodeGfx = Platform::ObjectRef<Platform::GameObject>(blast);
    });
    EXPECT_EQ(shield.ShieldEffect().ShieldGfx.Gfx.Get(), loop) << "the copy the skill applies carries the visuals";
    EXPECT_EQ(shield.ShieldEffect().ExplodeGfx.Get(), blast);
    EXPECT_TRUE(visuals.PlayingNames().empty());
    CastAndApply(shield);
    ASSERT_NE(caster->BasicComponents.Effects.CurrentShield, nullptr);
    EXPECT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"ShieldLoop"})) << "shown while it lasts, nothing blown yet";
    // Scaled after the shield is up and before it breaks, so the 2 recorded below can only have
    // been read at the moment of the blast.
    caster->GetTransform()->SetLocalScale({2, 2, 2});
    // Well above the 80 the shield holds, yet below the caster's 803 health, so the holder
    // survives even if the hit passes in full.
    Hit(*enemy, *caster, 500.0f);
    Step(2);
    EXPECT_EQ(caster->BasicComponents.Effects.CurrentShield, nullptr);
    EXPECT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"ShieldBlast@place"})) << "the loop stopped, the blast played";
    ASSERT_EQ(visuals.PlacedScales.size(), 1u);
    EXPECT_FLOAT_EQ(visuals.PlacedScales[0].x, 2.0f) << "at the holder's own scale";
}

TEST_F(SelfBuffSkillsTest, AShieldOfAHundredAbsorbsAHitOf30Point7WholeAndTheHitOf80ThatBreaksItPassesInFull) {
    // An eighth of the tank's 803 is 100 with its fraction dropped.
    auto& shield = Arena<ExplosionShieldSkillComponent>([](ExplosionShieldSkillComponent& s) {
        // 12.5 percent of 803 is 100.375, held as 100.
        s.Shield.PercentageHealth = 12.5f;
        s.Shield.Duration = 30.0f;
    });
    ASSERT_EQ(shield.ShieldEffect().BaseShieldHealth, 100);
    CastAndApply(shield);
    ASSERT_NE(caster->BasicComponents.Effects.CurrentShield, nullptr);
    auto& health = caster->BasicComponents.Alive.Health;
    const float whole = health.CurrentValue;
    Hit(*enemy, *caster, 30.7f);
    // The shield counts whole points: the hit of 30.7 takes 30 from it, leaving 70, and the
    // remaining 0.7 is not charged to health.
    EXPECT_EQ(caster->BasicComponents.Effects.CurrentShield->Health, 70);
    EXPECT_EQ(health.CurrentValue, whole) << "absorbed";
    Hit(*enemy, *caster, 80.0f);
    ASSERT_NE(caster->BasicComponents.Effects.CurrentShield, nullptr) << "it ends at the manager's next update";
    // The hit of 80 meets 70 points; the shield stops at 0 and does not go to -10.
    EXPECT_EQ(caster->BasicComponents.Effects.CurrentShield->Health, 0);
    const float breaking = whole - health.CurrentValue;
    EXPECT_GT(breaking, 0.0f);
    Step(2);
    EXPECT_EQ(caster->BasicComponents.Effects.CurrentShield, nullptr);
    const float before = health.CurrentValue;
    // The same hit with no shield up serves as the measure. Equal losses show that the breaking
    // hit was not reduced to the 10 left over from 80 - 70.
    Hit(*enemy, *caster, 80.0f);
    EXPECT_FLOAT_EQ(before - health.CurrentValue, breaking) << "the breaking hit lost nothing to the shield";
}

TEST_F(SelfBuffSkillsTest, StolenLifeHealsTheCasterOnlyWhileItsStatusLasts) {
    auto& steal = Arena<LifeStealSkillComponent>([](LifeStealSkillComponent& s) {
        s.StatusEffect.StatusToApply = Gameplay::Unit::EntityStatus::LifeStealing;
        s.StatusEffect.Duration = 2.0f;
        s.HealingRatio = 0.5f;
    });
    auto& health = caster->BasicComponents.Alive.Health;
    // Half health leaves room to heal; at full health a stolen amount could not show.
    health.CurrentValue = health.DefaultValue / 2.0f;
    float before = health.CurrentValue;
    // The control hit: the skill is loaded but not cast, so nothing may be healed.
    Hit(*caster, *enemy, 20.0f);
    EXPECT_EQ(health.CurrentValue, before) << "no status yet";
    CastAndApply(steal);
    before = health.CurrentValue;
    Hit(*caster, *enemy, 20.0f);
    // A ratio of 0.5 on a hit of 20 gives 10 back.
    EXPECT_NEAR(health.CurrentValue, before + 10.0f, 0.01f);
    Step(150);
    before = health.CurrentValue;
    Hit(*caster, *enemy, 20.0f);
    EXPECT_EQ(health.CurrentValue, before) << "its status ended";
}

TEST_F(SelfBuffSkillsTest, TheCarapaceAnswersEachAttackerOnceAndASecondCastWhileItRunsAnswersOnceToo) {
    auto& carapace = Arena<CarapaceSkillComponent>([](CarapaceSkillComponent& s) {
        s.Duration = 10.0f;
        s.EffectToApply.Duration = 3.0f;
        s.ReflectedDamageMultiplayer = 0.5f;
    });
    // Spawned after Arena returned, so its skill is the third made and the reference to the
    // caster's stays valid.
    MultiplayerUnit* second = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {-1.5f, 0, 0}, 3, Flags);
    Step(6);
    CastAndApply(carapace);
    // Without this the cooldown of 100 would still be running and the second cast would not be the
    // case tested.
    carapace.SetCurrentCooldown(0.0f);
    CastAndApply(carapace);
    ASSERT_TRUE(carapace.Active());
    const float first = enemy->BasicComponents.Alive.Health.CurrentValue;
    // Three hits of 40 would cost the enemy 60 if each were answered, and 40 if both casts
    // answered once; one answer costs 20.
    for (int i = 0; i < 3; ++i) Hit(*enemy, *caster, 40.0f);
    EXPECT_FLOAT_EQ(first - enemy->BasicComponents.Alive.Health.CurrentValue, 20.0f) << "half of one hit, once";
    EXPECT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(enemy->BasicComponents.Status, Gameplay::Unit::EntityStatus::Stunned));
    const float other = second->BasicComponents.Alive.Health.CurrentValue;
    Hit(*second, *caster, 40.0f);
    EXPECT_FLOAT_EQ(other - second->BasicComponents.Alive.Health.CurrentValue, 20.0f) << "a second attacker is answered too";
    // Eleven seconds at sixty steps each, one more than the Duration of 10.
    Step(60 * 11);
    EXPECT_FALSE(carapace.Active()) << "its own timer ended it";
}

TEST_F(SelfBuffSkillsTest, TheCarapaceAnswersItsOwnCasterHittingItselfLikeAnyAttacker) {
    auto& carapace = Arena<CarapaceSkillComponent>([](CarapaceSkillComponent& s) {
        s.Duration = 10.0f;
        s.EffectToApply.Duration = 3.0f;
        s.ReflectedDamageMultiplayer = 0.5f;
    });
    CastAndApply(carapace);
    ASSERT_TRUE(carapace.Active());
    const float before = caster->BasicComponents.Alive.Health.CurrentValue;
    Hit(*caster, *caster, 40.0f);
    // The second hit shows the once-only rule for the caster too: answering both would cost 120.
    // The total of 100 also shows that the reflected 20, itself damage to the caster, draws no
    // further answer.
    Hit(*caster, *caster, 40.0f);
    // Two hits of 40 and, once, half of the first back.
    EXPECT_FLOAT_EQ(before - caster->BasicComponents.Alive.Health.CurrentValue, 100.0f);
    EXPECT_TRUE(Gameplay::Unit::StatusUtil::HasStatus(caster->BasicComponents.Status, Gameplay::Unit::EntityStatus::Stunned));
}

}  // namespace
