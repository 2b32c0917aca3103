// The skills that change how damage flows, each on a unit in a battle of its own: the widened strike
// in front, the double edge's one self-hit, the return that never bounces and runs once at a time, and
// the ward on the nearest ally or the caster.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/DoubleEdgeSkillComponent.h"
#include "pvp/skills/RepelSkillComponent.h"
#include "pvp/skills/ReturnSkillComponent.h"
#include "pvp/skills/SuperCritSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillCast.h"
#include "support/SkillBattle.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
using Gameplay::Unit::EntityContraint;
namespace SkillsNs = Gameplay::Unit::Skills;

// Checks four skills that change who takes damage or how much, each in a battle whose skill the
// test configures. Arena stores a builder in assets and starts the battle; each request for
// "Strike" then gets a new skill from that builder, which GetSkill completes with a cast, a search
// and a cooldown and notes in Made. Made keeps the order of the requests, so index 0 is the first
// unit's skill. Arena therefore comes before the units, and Step(6) before the first use of Made.
struct StrikeSkillAssets final : IMinionAssets {
    std::function<std::unique_ptr<DefaultSkillBase>()> Make;
    std::vector<DefaultSkillBase*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        // Make is empty until Arena has run, and calling an empty std::function would throw.
        if (name != "Strike" || !Make) return nullptr;
        auto skill = Make();
        skill->Name = "Strike";
        skill->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
        // Only a CUSTOM search set by the test is kept. Whatever else is there, a value left
        // untouched included, becomes SELF, so the cast needs no enemy to aim at.
        if (skill->BasicDefinition.FindTargetType != Gameplay::Unit::FindTargetType::CUSTOM) {
            skill->BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::SELF;
        }
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // The longest wait after a cast is about 12 seconds, so no cooldown runs out during a
        // test.
        skill->BasicDefinition.Basic.Cooldown = 100.0f;
        Made.push_back(skill.get());
        return skill;
    }
};

class StrikeSkillsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    template <class Skill>
    void Arena(std::function<void(Skill&)> configure) {
        // The builder is kept in assets and runs after Arena has returned, so it holds its own
        // copy of configure and not a reference to it.
        assets.Make = [configure] {
            auto skill = std::make_unique<Skill>();
            configure(*skill);
            return skill;
        };
        // The new battle is built before the one held here would be let go. A test that loops
        // therefore resets battle itself before it calls Arena again.
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Strike");
    }
    MultiplayerUnit* Unit(Teams team, Platform::Vector3 at, int id, std::uint32_t flags = 1581059u) {
        return TestSupport::SpawnBattleUnit(team, at, id, flags);
    }
    static float Health(MultiplayerUnit* unit) { return unit->BasicComponents.Alive.Health.CurrentValue; }
    static void Attack(MultiplayerUnit* unit, float attack) {
        unit->BasicComponents.Combatant.AttackPower.DefaultValue = unit->BasicComponents.Combatant.AttackPower.CurrentValue = attack;
    }
    static void Hit(MultiplayerUnit& from, MultiplayerUnit& on, float damage) {
        Gameplay::Unit::DamageOptions options;
        options.Damage = damage;
        // With multipliers off, the 40 a test asks for is the 40 that arrives, which lets the
        // expected losses be written as plain numbers.
        options.DisableDamageMultiplier = true;
        Gameplay::Unit::CombatUtil::DoDamage(from.BasicComponents.Combatant, on.BasicComponents.Alive, options);
    }
    template <class Skill>
    Skill& Made(std::size_t i = 0) {
        // The caller names the type it gave to Arena; nothing checks the cast. An index without a
        // skill makes at() throw.
        return *static_cast<Skill*>(assets.Made.at(i));
    }

    StrikeSkillAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(StrikeSkillsTest, TheSuperCritStrikesEveryEnemyWithinItsWidenedRadiusOfThePointInFront) {
    Arena<SuperCritSkillComponent>([](SuperCritSkillComponent& s) {
        s.BasicDefinition.Attack.Range = 2.0f;
        s.BasicDefinition.Attack.Radius = 1.5f;
        s.BasicDefinition.Attack.Damage = 1.25f;
    });
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    // 2.6 of the point 2 ahead reaches 4.6 ahead; the one at 5 stands outside.
    MultiplayerUnit* inside = Unit(Teams::HeroesTeam, {0, 0, 4.5f}, 2);
    MultiplayerUnit* outside = Unit(Teams::HeroesTeam, {0, 0, 5.0f}, 3);
    Step(6);
    // Set once the unit has set itself up. 10 times the skill's 1.25 gives the 12.5 that the check
    // below rounds up.
    Attack(caster, 10.0f);
    const float in = Health(inside), out = Health(outside);
    Made<SuperCritSkillComponent>().Cast();
    Step(30);
    EXPECT_FLOAT_EQ(in - Health(inside), 13.0f) << "12.5 rounded up";
    EXPECT_FLOAT_EQ(out - Health(outside), 0.0f);
}

TEST_F(StrikeSkillsTest, TheDoubleEdgeCostsItsCasterOneShareOfTheStrikeHoweverManyItHitAndNothingWhenItHitsNobody) {
    for (bool anyone : {true, false}) {
        Arena<DoubleEdgeSkillComponent>([](DoubleEdgeSkillComponent& s) {
            s.BasicDefinition.Attack.Radius = 2.0f;
            s.BasicDefinition.Attack.Damage = 1.0f;
            // An attack of 100 times 1.0 times 0.2 is 20. Paid for each of the three enemies hit
            // it would be 60.
            s.SelfDamageMultiplier = 0.2f;
        });
        MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
        // At 2 the three stand within the strike, at 9 far outside it, so the second round tests a
        // strike that hits nobody.
        const float z = anyone ? 2.0f : 9.0f;
        std::vector<MultiplayerUnit*> enemies{Unit(Teams::HeroesTeam, {0, 0, z}, 2), Unit(Teams::HeroesTeam, {0.5f, 0, z}, 3),
                                              Unit(Teams::HeroesTeam, {-0.5f, 0, z}, 4)};
        Step(6);
        Attack(caster, 100.0f);
        const float before = Health(caster);
        Made<DoubleEdgeSkillComponent>().Cast();
        Step(30);
        EXPECT_FLOAT_EQ(before - Health(caster), anyone ? 20.0f : 0.0f) << anyone;
        // The next round reads Made at index 0 again, so the old battle's skills have to leave the
        // list or it would name one of them.
        battle.reset();
        assets.Made.clear();
    }
}

TEST_F(StrikeSkillsTest, TwoReturnersHitEachOtherOnceWithoutABounceAndASecondCastRunsTheReturnOnce) {
    Arena<ReturnSkillComponent>([](ReturnSkillComponent& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.Definition.Duration = 10.0f;
        s.Definition.DamageReturnRatio = 0.5f;
    });
    MultiplayerUnit* first = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* second = Unit(Teams::HeroesTeam, {0, 0, 2}, 2);
    Step(6);
    auto& mine = Made<ReturnSkillComponent>(0);
    auto& theirs = Made<ReturnSkillComponent>(1);
    mine.Cast();
    theirs.Cast();
    Step(30);
    ASSERT_TRUE(mine.Returning() && theirs.Returning());
    // Cast again while it runs: the running return ends first, so a hit is returned once.
    mine.SetCurrentCooldown(0.0f);
    mine.Cast();
    Step(30);
    const float a = Health(first), b = Health(second);
    // Of 40, half comes back: 20. A bounce would cost the first unit 10 more, and a return left
    // over from the first cast would cost the second unit 40.
    Hit(*second, *first, 40.0f);
    EXPECT_FLOAT_EQ(a - Health(first), 40.0f);
    EXPECT_FLOAT_EQ(b - Health(second), 20.0f) << "half back, once, and not bounced";
    // Eleven seconds are more than the 10 of the return, counted from the second cast.
    Step(60 * 11);
    EXPECT_FALSE(mine.Returning()) << "its own timer ended it";
}

TEST_F(StrikeSkillsTest, AReturnerGoneWhileItsReturnRunsIsReachedByNeitherTheTimerNorAHit) {
    Arena<ReturnSkillComponent>([](ReturnSkillComponent& s) {
        s.BasicDefinition.FindTargetType = Gameplay::Unit::FindTargetType::CUSTOM;
        s.Definition.Duration = 2.0f;
        s.Definition.DamageReturnRatio = 0.5f;
    });
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* enemy = Unit(Teams::HeroesTeam, {0, 0, 2}, 2);
    Step(6);
    Made<ReturnSkillComponent>(0).Cast();
    Step(30);
    ASSERT_TRUE(Made<ReturnSkillComponent>(0).Returning());
    Platform::Object::Destroy(caster->GetGameObject());
    // 200 frames are 3.3 seconds, past the 2 second timer, so it comes due with the returner gone.
    // The skill is not read after the unit is destroyed.
    Step(200);
    EXPECT_GT(Health(enemy), 0.0f);
}

TEST_F(StrikeSkillsTest, TheWardGoesOnTheNearestAllyOrOnItsCasterWithoutOneAndASelfWardOnItsCaster) {
    // otherWarded tells where the ward must be: true for the other unit, false for the caster. The
    // two checks at the end of the loop are opposites, so exactly one of them carries it.
    struct Case {
        const char* name;
        Gameplay::Unit::FindTargetType search;
        bool ally;
        bool otherWarded;
    };
    const Case cases[] = {
        {"the nearest ally", Gameplay::Unit::FindTargetType::CUSTOM, true, true},
        // Without an ally the other unit is an enemy, which a ward never reaches.
        {"no ally near: the caster", Gameplay::Unit::FindTargetType::CUSTOM, false, false},
        // A search that names nobody still wards its caster, an ally beside it or not.
        {"a self ward beside an ally", Gameplay::Unit::FindTargetType::SELF, true, false},
    };
    for (const Case& c : cases) {
        const Gameplay::Unit::FindTargetType search = c.search;
        Arena<RepelSkillComponent>([search](RepelSkillComponent& s) {
            s.BasicDefinition.FindTargetType = search;
            s.BasicDefinition.Attack.Radius = 4.0f;
            // The ward works by taking this flag away, so a unit without it is a warded one. Its
            // 10 seconds outlast the 30 frames before the check.
            s.EffectToApply.ConstraintsToRemove = {EntityContraint::CanTakeDamage};
            s.EffectToApply.Duration = 10.0f;
        });
        MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
        MultiplayerUnit* other = Unit(c.ally ? Teams::PlayerTeam : Teams::HeroesTeam, {2.0f, 0, 0}, 2);
        Step(6);
        Made<RepelSkillComponent>(0).Cast();
        Step(30);
        EXPECT_EQ((other->Flags() & EntityContraint::CanTakeDamage) == 0u, c.otherWarded) << c.name;
        EXPECT_EQ((caster->Flags() & EntityContraint::CanTakeDamage) == 0u, !c.otherWarded) << c.name;
        battle.reset();
        assets.Made.clear();
    }
}

}  // namespace
