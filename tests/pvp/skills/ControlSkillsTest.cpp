// The skills that take control of enemies, each on a unit in a battle of its own: the shackles' stun
// held through the channel, and the taunt's choice of attacker, whom it forces and its caster's deaths.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/skills/ShacklesSkillComponent.h"
#include "pvp/skills/TauntSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillCast.h"
#include "support/SkillBattle.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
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

// Given to each unit here, casters too. The added flags let a unit be stunned, hurt by skills and
// taunted, so a missing effect in a test comes from the skill and not from the unit.
constexpr std::uint32_t ControlUnitFlags = 1581059u | EntityContraint::CanBeStunned | EntityContraint::CanTakeSkillDamage | EntityContraint::CanBeTaunted;

// The shackles, told by the test that its walk arrived: units without a model do not walk.
class WalkedShackles final : public ShacklesSkillComponent {
public:
    // Opens the arrival hook to the tests, which call it right after Cast().
    void Arrive() { OnReachTarget(); }
};

// Builds the skill that Arena names, with numbers picked so that the tests can tell an effect that
// is renewed or removed from one that merely ran out. The caller owns the skill.
struct ControlAssets final : IMinionAssets {
    // Bare pointers in the order the skills were asked for; the tests take index 0 for the skill
    // of the first unit spawned.
    std::vector<MinionSkillBase*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        std::unique_ptr<MinionSkillBase> skill;
        if (name == "Shackles") {
            auto shackles = std::make_unique<WalkedShackles>();
            // No delay and five ticks half a second apart put the first tick at 0 and the last at
            // 4 * 0.5 = 2 seconds.
            shackles->TickDefinition.InitialDelay = 0.0f;
            shackles->TickDefinition.Interval = 0.5f;
            shackles->TickDefinition.Quantity = 5;
            // Twice the interval, so each tick renews the stun well before the former one is over.
            shackles->StunEffect.Duration = 1.0f;
            shackles->BasicDefinition.Attack.Damage = 0.5f;
            shackles->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
            skill = std::move(shackles);
        } else if (name == "Taunt") {
            auto taunt = std::make_unique<TauntSkillComponent>();
            // Far longer than any test here runs: a taunt that is gone was taken away, not timed
            // out.
            taunt->EffectToApply.Duration = 30.0f;
            taunt->BasicDefinition.Cast.Animations.push_back(TestSupport::SkillCast());
            taunt->BasicDefinition.Attack.Radius = 2.0f;
            skill = std::move(taunt);
        } else {
            return nullptr;
        }
        skill->Name = std::string(name);
        skill->BasicDefinition.Basic.PositionChooserType = SkillsNs::SkillCastPositionChooserType::AnyPosition;
        // Longer than the tests last, so a skill does not come back by itself; the taunt tests set
        // the cooldown to 0 when they want it ready.
        skill->BasicDefinition.Basic.Cooldown = 100.0f;
        skill->BasicDefinition.Attack.Range = 6.0f;
        Made.push_back(skill.get());
        return skill;
    }
};

class ControlSkillsTest : public TestSupport::EngineFixture {
protected:
    // There is no SetUp beside it, because each test names its own skill and builds the battle
    // through Arena.
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    void Arena(const std::string& skill) {
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, skill);
        ASSERT_TRUE(battle->Running());
    }
    // The caller picks the id and keeps it unique within its battle.
    MultiplayerUnit* Unit(Teams team, Platform::Vector3 at, int id) { return TestSupport::SpawnBattleUnit(team, at, id, ControlUnitFlags); }
    static bool Has(MultiplayerUnit* unit, std::uint32_t status) { return Gameplay::Unit::StatusUtil::HasStatus(unit->BasicComponents.Status, status); }
    // Brings health to 0 through the attribute utility instead of writing the field; the tests
    // step at least one frame before they look at what the death changed.
    static void Kill(MultiplayerUnit& unit) {
        Gameplay::Unit::AttributeUtil::SetAttributeCurrentValue(unit.BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
    }

    ControlAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
};

TEST_F(ControlSkillsTest, ShacklesKeepTheTargetStunnedThroughTheChannelAndAboutASecondAfterItsLastTick) {
    Arena("Shackles");
    Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* target = Unit(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
    Step(6);
    // at(0) throws if no skill was made, and the cast is right because Arena was given "Shackles".
    auto& shackles = *static_cast<WalkedShackles*>(assets.Made.at(0));
    const float health = target->BasicComponents.Alive.Health.CurrentValue;
    shackles.Cast();
    shackles.Arrive();
    // The clock starts with the arrival, which is where the channel begins, not with the spawn.
    const float start = Platform::Time::time();
    // Ticks at 0, 0.5, 1, 1.5 and 2 seconds, each stunning for a second from then.
    std::vector<std::pair<float, bool>> seen;
    // Samples after every single frame until 3.6 seconds, past the expected end at 3, so that even
    // a one-frame gap in the stun is recorded.
    while (Platform::Time::time() - start < 3.6f) {
        Step(1);
        seen.push_back({Platform::Time::time() - start, Has(target, EntityStatus::Stunned)});
    }
    for (const auto& [at, stunned] : seen) {
        // The last tick at 2 seconds plus a stun of 1 gives an end at 3. The first tenth of a
        // second and the time from 2.9 to 3.2 are left unasserted, because ticks and expiry fall
        // on frames and not on exact times.
        if (at > 0.1f && at < 2.9f) {
            EXPECT_TRUE(stunned) << at;
        }
        if (at > 3.2f) {
            EXPECT_FALSE(stunned) << at;
        }
    }
    EXPECT_LT(target->BasicComponents.Alive.Health.CurrentValue, health) << "struck at its ticks";
}

TEST_F(ControlSkillsTest, AShackledTargetThatDiesGetsNoFurtherStun) {
    Arena("Shackles");
    Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* target = Unit(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
    Step(6);
    auto& shackles = *static_cast<WalkedShackles*>(assets.Made.at(0));
    shackles.Cast();
    shackles.Arrive();
    // Ten frames are enough for the first tick but leave most of the channel to come, so ticks are
    // still due after the death.
    Step(10);
    ASSERT_TRUE(Has(target, EntityStatus::Stunned));
    Kill(*target);
    // Long enough for the stun already given to run out; a stun from a later tick would still be
    // seen.
    Step(90);
    EXPECT_FALSE(Has(target, EntityStatus::Stunned)) << "the stun of a corpse is not renewed";
}

TEST_F(ControlSkillsTest, TheTauntGoesForTheWoundedAllysAttackerAndForcesEveryEnemyAroundOntoItsCaster) {
    Arena("Taunt");
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {-3, 0, 0}, 2);
    // About 1.41 from the caster, inside the radius of 2, as is the next one. That one attacks
    // nobody's ally and is there to show that the taunt takes the whole area, while the one at 12
    // shows where it stops.
    MultiplayerUnit* attacker = Unit(Teams::HeroesTeam, {1, 0, 1}, 3);
    MultiplayerUnit* other = Unit(Teams::HeroesTeam, {-1, 0, 1}, 4);
    MultiplayerUnit* far = Unit(Teams::HeroesTeam, {0, 0, 12}, 5);
    Step(6);
    auto& taunt = *static_cast<TauntSkillComponent*>(assets.Made.at(0));
    // With the cooldown out of the way, the refusal that follows can only be for want of a target.
    taunt.SetCurrentCooldown(0.0f);
    EXPECT_FALSE(taunt.IsAvailable()) << "nobody attacks an ally";
    // The choice needs both halves: an ally that is losing health and an enemy that has this ally
    // as its target. The change is written directly, so no real blow has to be struck.
    ally->BasicComponents.Alive.Health.DeltaChange = -50.0f;
    Gameplay::Unit::CombatUtil::SetCurrentTarget(attacker->BasicComponents.Combatant, ally);
    ASSERT_TRUE(taunt.IsAvailable());
    // Asked before Cast(), so the attacker is already chosen when the taunt is found available.
    EXPECT_EQ(taunt.CachedTarget(), attacker);
    taunt.Cast();
    Step(40);
    for (MultiplayerUnit* enemy : {attacker, other}) {
        EXPECT_TRUE(Has(enemy, EntityStatus::Taunted));
        // The attacker had the ally as its target before, so this shows the taunt replacing a
        // choice already made.
        EXPECT_EQ(Gameplay::Unit::CombatUtil::GetCurrentTarget(enemy->BasicComponents.Combatant), caster);
    }
    EXPECT_FALSE(Has(far, EntityStatus::Taunted));
    EXPECT_FALSE(caster->BasicComponents.Combatant.IsCurrentTargetForced) << "free to choose again after its apply";
}

TEST_F(ControlSkillsTest, EveryDeathOfTheTaunterFreesThoseItTauntedARevivedOnesToo) {
    Arena("Taunt");
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {-3, 0, 0}, 2);
    MultiplayerUnit* enemy = Unit(Teams::HeroesTeam, {1, 0, 1}, 3);
    Step(6);
    auto& taunt = *static_cast<TauntSkillComponent*>(assets.Made.at(0));
    // The second round is the point of the test: freeing the taunted must work again after a
    // revival and not just for the first death.
    for (int life = 0; life < 2; ++life) {
        // Set up anew in each life, since the taunt of the first one turned the enemy from the
        // ally to the caster.
        ally->BasicComponents.Alive.Health.DeltaChange = -50.0f;
        Gameplay::Unit::CombatUtil::SetCurrentTarget(enemy->BasicComponents.Combatant, ally);
        // The cast of the life before left a cooldown of 100 seconds.
        taunt.SetCurrentCooldown(0.0f);
        ASSERT_TRUE(taunt.IsAvailable()) << life;
        taunt.Cast();
        Step(40);
        ASSERT_TRUE(Has(enemy, EntityStatus::Taunted)) << life;
        Kill(*caster);
        // One frame, against a taunt of 30 seconds: the death has to lift it at once.
        Step(1);
        EXPECT_FALSE(Has(enemy, EntityStatus::Taunted)) << "freed at death " << life;
        // Back on its feet and in the battle, as a revival leaves it.
        Gameplay::Unit::StatusUtil::RemoveStatus(caster->BasicComponents.Status, EntityStatus::Dead);
        caster->BasicComponents.Alive.Health.CurrentValue = caster->BasicComponents.Alive.Health.DefaultValue;
        // Puts the caster back among the units the controller keeps, so that the next life can
        // cast, taunt and die like the first.
        MultiplayerUnitController::Instance()->AddEntity(*caster);
    }
}

}  // namespace
