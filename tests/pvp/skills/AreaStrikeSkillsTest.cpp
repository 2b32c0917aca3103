// The area strikes on a unit in a battle of their own: where each one's circle lies, whom it strikes
// and with what, which struck units get its effect, when its cast ends, and its description.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/AttributeApplierSkillComponent.h"
#include "pvp/skills/PrimalStunSkillComponent.h"
#include "pvp/skills/RemoveConstraintsSkillComponent.h"
#include "pvp/skills/RootSkillComponent.h"
#include "pvp/skills/SilenceSquallComponent.h"
#include "pvp/skills/StatusApplierSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillCast.h"
#include "support/SkillBattle.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
using Gameplay::Unit::EntityContraint;
using Gameplay::Unit::EntityStatus;
namespace SkillsNs = Gameplay::Unit::Skills;

// Casts each area strike in a fixed layout of four units and compares who lost health and who got
// the effect. Arena takes a maker for the skill, builds a new battle over StrikeAssets and spawns
// the units; GetSkill gives each made skill a common definition and notes a pointer to it, which
// Skill() reads. A test may change that definition after Arena, then calls Cast itself and steps
// past the moment the strike applies. The flags let units be stunned, silenced and hurt by skills,
// so unless a test takes one away, a missing effect comes from the strike.
constexpr std::uint32_t StrikeUnitFlags = 1581059u | EntityContraint::CanBeStunned | EntityContraint::CanTakeSkillDamage | EntityContraint::CanBeSilenced;

// "Strike" is the skill the test made, cast where its unit stands; a self target keeps it facing +z.
struct StrikeAssets final : IMinionAssets {
    // Set by Arena before the battle is built; while it is empty, GetSkill makes nothing.
    std::function<std::unique_ptr<AreaStrikeSkillBase>()> Make;
    // These pointers own nothing: GetSkill gives each skill away to its caller. They are good only
    // while the battle that uses the skills lives, so Arena clears them once the old battle is
    // gone.
    std::vector<AreaStrikeSkillBase*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    // Runs the maker anew for each request, so no two callers share a skill object. The pointer is
    // noted before the return moves the ownership out.
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Strike" || !Make) return nullptr;
        auto skill = Make();
        skill->Name = "Strike";
        auto& definition = skill->BasicDefinition;
        definition.Cast.Animations.push_back(TestSupport::SkillCast());
        definition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        definition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // Long enough that a skill cast once is not ready again within the few dozen frames a test
        // steps.
        definition.Basic.Cooldown = 100.0f;
        definition.Attack.Range = 3.0f;
        definition.Attack.Radius = 1.0f;
        definition.Attack.Damage = 1.25f;
        Made.push_back(skill.get());
        return skill;
    }
};

class AreaStrikeSkillsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The battle's objects have to go while the engine is still up, so this comes before the
        // base class's TearDown.
        battle.reset();
        EngineFixture::TearDown();
    }
    // The caster at the origin facing +z with attack 10, an enemy beside it, one 3 ahead and one far off.
    void Arena(std::function<std::unique_ptr<AreaStrikeSkillBase>()> make) {
        // The old battle was built over the address of assets, so it goes before the skill list
        // and the maker change. Tests that loop call Arena once per pass.
        battle.reset();
        assets.Made.clear();
        assets.Make = std::move(make);
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Strike");
        caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1, StrikeUnitFlags);
        beside = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {1.5f, 0, 0}, 2, StrikeUnitFlags);
        ahead = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 3}, 3, StrikeUnitFlags);
        far = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 12}, 4, StrikeUnitFlags);
        Step(6);
        // The default and the current value both become 10, the attack that the expected damage in
        // the tests rests on.
        caster->BasicComponents.Combatant.AttackPower.CurrentValue = caster->BasicComponents.Combatant.AttackPower.DefaultValue = 10.0f;
        for (MultiplayerUnit* unit : {beside, ahead, far}) before.push_back(unit->BasicComponents.Alive.Health.CurrentValue);
    }
    // Takes the first skill made, and Arena spawns the caster before the enemies. When no skill
    // was made, at() throws instead of giving a reference to nothing. The reference is stale after
    // the next Arena.
    AreaStrikeSkillBase& Skill() { return *assets.Made.at(0); }
    // Knows only the three enemies: for another unit, the caster included, it gives 0, so it
    // cannot show that the caster was hurt.
    float Lost(MultiplayerUnit* unit) const {
        const std::vector<MultiplayerUnit*> all{beside, ahead, far};
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == unit) return before[i] - unit->BasicComponents.Alive.Health.CurrentValue;
        }
        return 0.0f;
    }
    static bool Stunned(MultiplayerUnit* unit) { return Gameplay::Unit::StatusUtil::HasStatus(unit->BasicComponents.Status, EntityStatus::Stunned); }
    static bool Silenced(MultiplayerUnit* unit) { return Gameplay::Unit::StatusUtil::HasStatus(unit->BasicComponents.Status, EntityStatus::Silenced); }

    // Declared before battle, so it is destroyed after it: members go in reverse order, and the
    // battle holds its address.
    StrikeAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* caster = nullptr;
    MultiplayerUnit* beside = nullptr;
    MultiplayerUnit* ahead = nullptr;
    MultiplayerUnit* far = nullptr;
    std::vector<float> before;
};

TEST_F(AreaStrikeSkillsTest, EachStrikeHitsItsCircleWithTheRoundedUpDamageAndGivesItsEffect) {
    // Both effects last 5 seconds, far longer than the 40 frames stepped, so they are still on
    // when checked. The makers capture them by reference, which holds because the rows live in the
    // same scope.
    Gameplay::Unit::StunEffect stun;
    stun.Duration = 5.0f;
    Gameplay::Unit::StatusEffect silence;
    silence.StatusToApply = EntityStatus::Silenced;
    silence.Duration = 5.0f;
    struct Row {
        const char* name;
        std::function<std::unique_ptr<AreaStrikeSkillBase>()> make;
        // Whether the unit beside the caster and the one ahead are struck and given the effect.
        bool besideHit, aheadHit;
        // Reads the status the strike should leave. It is asked of all four units, so a strike
        // that also caught its caster would show.
        std::function<bool(MultiplayerUnit*)> effect;
    };
    // The unit beside stands 1.5 from the caster and the one ahead stands 3. The two strikes
    // around the caster must reach the first and not the second, and the squall, with its range of
    // 3, the reverse.
    const Row rows[] = {
        {"primal stun around the caster",
         [&] {
             auto s = std::make_unique<PrimalStunSkillComponent>();
             s->StunEffect = stun;
             return s;
         },
         true, false, Stunned},
        {"root around the caster",
         [&] {
             auto s = std::make_unique<RootSkillComponent>();
             s->StunEffect = stun;
             return s;
         },
         true, false, Stunned},
        {"silence squall in front",
         [&] {
             auto s = std::make_unique<SilenceSquallComponent>();
             s->ConstraintCheck = EntityContraint::CanBeSilenced;
             s->StatusEffect = silence;
             return s;
         },
         false, true, Silenced},
    };
    for (const Row& row : rows) {
        // Each row gets new units, so no status from an earlier strike carries over.
        Arena(row.make);
        Skill().Cast();
        Step(40);
        // 10 attack times 1.25 is 12.5, rounded up.
        EXPECT_FLOAT_EQ(Lost(beside), row.besideHit ? 13.0f : 0.0f) << row.name;
        EXPECT_FLOAT_EQ(Lost(ahead), row.aheadHit ? 13.0f : 0.0f) << row.name;
        EXPECT_FLOAT_EQ(Lost(far), 0.0f) << row.name;
        EXPECT_EQ(row.effect(beside), row.besideHit) << row.name;
        EXPECT_EQ(row.effect(ahead), row.aheadHit) << row.name;
        EXPECT_FALSE(row.effect(far)) << row.name;
        EXPECT_FALSE(row.effect(caster)) << row.name;
    }
}

TEST_F(AreaStrikeSkillsTest, TheStatusStrikeCentresOnItsTargetStrikesOnlyWithDamageAndSkipsAUnitLackingTheCapability) {
    // The same cast with and without damage: 10 * 1.25 = 12.5 costs 13 health, and a factor of 0
    // must cost none.
    for (float damage : {1.25f, 0.0f}) {
        Arena([] {
            auto s = std::make_unique<StatusApplierSkillComponent>();
            s->ConstraintCheck = EntityContraint::CanBeSilenced;
            s->StatusEffect.StatusToApply = EntityStatus::Silenced;
            s->StatusEffect.Duration = 5.0f;
            return s;
        });
        // Replaces the self target that GetSkill set, which works because the cast has not begun.
        // Of the enemies at 1.5, 3 and 12, the one beside is nearest.
        Skill().BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::NEAREST;
        Skill().BasicDefinition.Attack.Damage = damage;
        // The unit ahead is about 3.4 from the one beside, so a circle of 0.5 around the target
        // leaves it out.
        Skill().BasicDefinition.Attack.Radius = 0.5f;
        // The flag is taken from the very unit that is struck, so its damage and its status can be
        // seen to be decided apart.
        beside->SetFlags(StrikeUnitFlags & ~EntityContraint::CanBeSilenced);
        // The nearest enemy, beside the caster, is the target; the circle is around it.
        Skill().Cast();
        Step(40);
        EXPECT_FLOAT_EQ(Lost(beside), damage > 0.0f ? 13.0f : 0.0f) << damage;
        EXPECT_FALSE(Silenced(beside)) << "struck, but it cannot be silenced";
        EXPECT_FLOAT_EQ(Lost(ahead), 0.0f) << "outside the target's circle";
    }
}

TEST_F(AreaStrikeSkillsTest, AStatusStrikeWithoutATargetAtItsApplyEndsThereAndStrikesNothing) {
    Arena([] { return std::make_unique<StatusApplierSkillComponent>(); });
    Skill().BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
    Skill().Cast();
    // Without this check, the false expected below could also mean that the cast never began.
    ASSERT_TRUE(Skill().IsCasting());
    // The target is taken away after the cast began and before it applies, which leaves the strike
    // no unit to centre on.
    Gameplay::Unit::CombatUtil::SetCurrentTarget(caster->BasicComponents.Combatant, nullptr);
    Step(30);
    EXPECT_FALSE(Skill().IsCasting()) << "ended at the apply, before the animation's end";
    EXPECT_FLOAT_EQ(Lost(beside) + Lost(ahead) + Lost(far), 0.0f);
}

TEST_F(AreaStrikeSkillsTest, TheAttributeStrikeOnItselfChangesOnlyItsCasterAndEndsAtItsApply) {
    Arena([] {
        auto s = std::make_unique<AttributeApplierSkillComponent>();
        Gameplay::Unit::AttributeEffect effect;
        effect.Type = Units::AttributeType::AttackPower;
        effect.AdditiveModifier = 5.0f;
        effect.Duration = 30.0f;
        // Two equal effects of +5, so that stacking can be told from one replacing the other:
        // attack goes from 10 to 20 and not to 15.
        s->Effects = {effect, effect};
        return s;
    });
    Skill().BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
    const float attack = caster->BasicComponents.Combatant.AttackPower.CurrentValue;
    Skill().Cast();
    Step(27);
    EXPECT_FALSE(Skill().IsCasting()) << "the apply ends the cast";
    // Attack is read two frames after the cast was seen to have ended, so the test does not ask
    // for the change in the very frame of the apply.
    Step(2);
    EXPECT_FLOAT_EQ(caster->BasicComponents.Combatant.AttackPower.CurrentValue, attack + 10.0f) << "both effects, stacked";
    EXPECT_FLOAT_EQ(Lost(beside) + Lost(ahead), 0.0f) << "nobody struck";
}

TEST_F(AreaStrikeSkillsTest, TheRemovalOfConstraintsOnItselfClearsItsDebuffsAndStrikesNobody) {
    Arena([] {
        auto s = std::make_unique<RemoveConstraintsSkillComponent>();
        s->ConstraintEffect.WillRemoveAllDebuffs = true;
        s->ConstraintEffect.Duration = 5.0f;
        return s;
    });
    Skill().BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
    Gameplay::Unit::StunEffect stun;
    // 30 seconds, so the stun cannot run out within the 40 frames stepped and its absence is owed
    // to the skill.
    stun.Duration = 30.0f;
    Gameplay::Unit::ApplicableEffectManager::ApplyStun(caster->BasicComponents.Effects, stun);
    ASSERT_TRUE(Stunned(caster));
    // The stun holds the caster: the skill is cast through the test, as a cast already under way would be.
    Gameplay::Unit::StatusUtil::RemoveStatus(caster->BasicComponents.Status, EntityStatus::Stunned);
    // Only the Stunned status was taken off by hand; the check after the cast looks at
    // CurrentStun, the effect itself.
    Skill().Cast();
    Step(40);
    EXPECT_EQ(caster->BasicComponents.Effects.CurrentStun, nullptr) << "its debuffs went";
    EXPECT_FLOAT_EQ(Lost(beside) + Lost(ahead), 0.0f);
}

TEST_F(AreaStrikeSkillsTest, TheAttributeStrikesDescriptionReadsItsFirstTwoEffectsAndOneEffectIsNoFault) {
    // Needs no battle and no unit: the description is filled from the component's Effects alone.
    AttributeApplierSkillComponent skill;
    Gameplay::Unit::AttributeEffect first;
    first.Duration = 4.0f;
    first.AdditiveModifier = 0.3f;
    Gameplay::Unit::AttributeEffect second;
    second.AdditiveModifier = 7.0f;
    skill.Effects = {first, second};
    MultiplayerActiveSkillGameData data;
    skill.FillActiveSkillGameData(data);
    // The order is part of the check: PUREVALUE 7 comes from the second effect, then DURATION 4
    // and CHANCE 0.3 from the first. The differing numbers show which effect each entry was read
    // from.
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 3u);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::PUREVALUE);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[0].value, 7.0f);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[1].informationType, SkillExtraInformation::DURATION);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[1].value, 4.0f);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[2].informationType, SkillExtraInformation::CHANCE);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[2].value, 0.3f);

    // With one effect the list shrinks from three entries to two.
    skill.Effects = {first};
    MultiplayerActiveSkillGameData one;
    skill.FillActiveSkillGameData(one);
    EXPECT_EQ(one.ActiveSkillAditionalInformation.size(), 2u) << "no second effect to read";
}

}  // namespace
