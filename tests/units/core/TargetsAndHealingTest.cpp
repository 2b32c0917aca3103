/*
 * Checks how units find targets, hold them and heal one another on a small level with two opposing
 * teams. Units are placed at chosen positions and health values, the searches run over the world
 * and the register, and the tests read the chosen unit and, where it matters, its score. In the
 * target scores the lowest number wins, whereas in healing the highest does. Status and health are
 * mostly written directly, so a unit can count as dead or disabled without any fight.
 */
#include <gtest/gtest.h>

#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "platform/engine/Object.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/AIComponent.h"
#include "units/core/skills/QueryTargetCalculator.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

class TargetsTest : public TestSupport::UnitLevelFixture {
protected:
    // Making a unit is not enough for the searches: it also has to be entered in the world and in
    // the unit register, and both are done here.
    TestMeleeUnit* Unit(const char* name, Teams team, Platform::Vector3 at, float health) {
        auto* u = MakeMeleeUnit({.Name = name, .Team = team, .Position = at, .Health = health});
        World::WorldManager::AddEntity(u->Components.World);
        UnitRegister::RegisterEntity(u->Components.Unit);
        return u;
    }
};

TEST_F(TargetsTest, RangedTargetPrefersTheWeakestAndStronglyTheDisabled) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {0, 0, 0}, 100);
    auto* strong = Unit("Strong", Teams::PlayerTeam, {2, 0, 0}, 100);
    auto* weak = Unit("Weak", Teams::PlayerTeam, {0, 0, 2}, 40);
    Skills::TargetPriority t;
    // The score is the unit's current health and the lowest wins, so 40 beats 100.
    ASSERT_TRUE(CombatUtil::GetTargetInRange(*caster, {0, 0, 0}, 5.0f, t));
    EXPECT_EQ(t.Target, weak);
    EXPECT_FLOAT_EQ(t.Priority, 40.0f);
    strong->Components.Status.Status = EntityStatus::Disabled;
    ASSERT_TRUE(CombatUtil::GetTargetInRange(*caster, {0, 0, 0}, 5.0f, t));
    EXPECT_EQ(t.Target, strong);
    // Being disabled replaces the score instead of lowering it: Strong, with 100 health, gets
    // -1000 and not -900.
    EXPECT_FLOAT_EQ(t.Priority, -1000.0f);
    EXPECT_FALSE(CombatUtil::GetTargetInRange(*caster, {30, 0, 30}, 1.0f, t)) << "nobody in range";
}

TEST_F(TargetsTest, AreaTargetPrefersTheCentreOfTheDensestGroup) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {0, 0, 0}, 100);
    // With a radius of 2.5, Centre has two neighbours, each 2 away, while Left and Right are 4
    // apart and have only Centre. The two neighbours take 2000 off its 500 health, giving -1500,
    // which beats even Alone with its 50 health.
    auto* centre = Unit("Centre", Teams::PlayerTeam, {6, 0, 6}, 500);
    Unit("Left", Teams::PlayerTeam, {4, 0, 6}, 500);
    Unit("Right", Teams::PlayerTeam, {8, 0, 6}, 500);
    Unit("Alone", Teams::PlayerTeam, {-6, 0, -6}, 50);
    Skills::TargetPriority t;
    ASSERT_TRUE(CombatUtil::GetMostDamageableArea(*caster, {0, 0, 0}, 15.0f, 2.5f, t));
    EXPECT_EQ(t.Target, centre);
    EXPECT_FLOAT_EQ(t.Priority, 500.0f - 2000.0f);
}

TEST_F(TargetsTest, SupportTargetIsTheLastUnitTakenInListOrderNotTheLowestScore) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {1, 0, 1}, 100);
    // Both in the caster's nearest cell of enemies, Weak found first.
    auto* weak = Unit("Weak", Teams::PlayerTeam, {3, 0, 1}, 30);
    auto* sturdy = Unit("Sturdy", Teams::PlayerTeam, {3, 0, 1.2f}, 300);
    Skills::TargetPriority t;
    ASSERT_TRUE(CombatUtil::GetBestTargetToDisable(*caster, {1, 0, 1}, 10.0f, t));
    EXPECT_EQ(t.Target, sturdy) << "no comparison between candidates: Sturdy 300 is taken after Weak 30";
    // Kept so that the next check can measure the healer's bonus alone, whatever else goes into
    // the score.
    const float sturdyScore = t.Priority;
    Skills::AIComponent healer;
    healer.Bahviour = Skills::Behaviour::Healer;
    sturdy->AddEntityComponent(healer);
    ASSERT_TRUE(CombatUtil::GetBestTargetToDisable(*caster, {1, 0, 1}, 10.0f, t));
    EXPECT_EQ(t.Target, sturdy);
    EXPECT_FLOAT_EQ(t.Priority, sturdyScore - 1000.0f) << "a healer counts 1000 less";
    // Taken off so that the rest of the test runs without the healer's bonus, and before the local
    // component goes out of scope.
    sturdy->RemoveEntityComponent(EntityComponentIds::AIComponent);
    sturdy->Components.Status.Status = EntityStatus::Disabled;
    ASSERT_TRUE(CombatUtil::GetBestTargetToDisable(*caster, {1, 0, 1}, 10.0f, t));
    EXPECT_EQ(t.Target, weak) << "a disabled unit is not taken, so the one before it stays";
    weak->Components.Status.Status = EntityStatus::Disabled;
    // The answer is filled with a stale unit on purpose: a search that finds nobody must reset the
    // target to null and not only return false.
    t = Skills::TargetPriority{caster, 7.0f};
    EXPECT_FALSE(CombatUtil::GetBestTargetToDisable(*caster, {1, 0, 1}, 10.0f, t)) << "disabled units are not taken";
    EXPECT_EQ(t.Target, nullptr) << "the caller's previous answer is not reused";
}

TEST_F(TargetsTest, MeleeTargetIsTheLastLivingUnitInListOrder) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {1, 0, 1}, 100);
    auto* weak = Unit("Weak", Teams::PlayerTeam, {3, 0, 1}, 30);
    auto* sturdy = Unit("Sturdy", Teams::PlayerTeam, {3, 0, 1.2f}, 300);
    Skills::MeleeDPSTargetCalculator melee;
    // The calculator is used in a fixed order: Setup, then the options, then any number of
    // calculations, and Release at the end.
    melee.Setup();
    melee.Options.PositionToStartQuery = {1, 0, 1};
    // The option is a diameter, so 20 searches 10 around the start position.
    melee.Options.Diameter = 20.0f;
    Skills::TargetPriority answer[1];
    // There is room for one answer, and each living unit found overwrites the one before it, which
    // is why the last stays.
    ASSERT_TRUE(melee.CalculatePossibleTargets(*caster, answer, 1));
    EXPECT_EQ(answer[0].Target, sturdy) << "the last one taken, not the weakest";
    sturdy->Components.Status.Status = EntityStatus::Dead;
    ASSERT_TRUE(melee.CalculatePossibleTargets(*caster, answer, 1));
    EXPECT_EQ(answer[0].Target, weak) << "a dead unit is skipped";
    melee.Release();
}

TEST_F(TargetsTest, CurrentTargetCountsAttackersForcedTargetsStickAndDeathClearsFirst) {
    auto* a = Unit("A", Teams::HeroesTeam, {0, 0, 0}, 100);
    auto* b = Unit("B", Teams::PlayerTeam, {2, 0, 0}, 100);
    auto* c = Unit("C", Teams::PlayerTeam, {4, 0, 0}, 100);
    auto& combatant = a->Components.Combatant;
    CombatUtil::SetCurrentTarget(combatant, b);
    EXPECT_EQ(b->Components.Combatant.CurrentAttackers, 1);
    // Setting a target always lets go of the old one first. For the same unit the count goes from
    // 1 to 0 and back to 1, so repeated calls do not pile up attackers.
    CombatUtil::SetCurrentTarget(combatant, b);
    EXPECT_EQ(b->Components.Combatant.CurrentAttackers, 1) << "the same target again: down then up";
    // Forcing a target moves the attacker count from b to c. After that an ordinary
    // SetCurrentTarget is ignored until the force is lifted, here by the death of c.
    CombatUtil::SetForcedTarget(combatant, c);
    EXPECT_EQ(b->Components.Combatant.CurrentAttackers, 0);
    EXPECT_EQ(c->Components.Combatant.CurrentAttackers, 1);
    CombatUtil::SetCurrentTarget(combatant, b);
    EXPECT_EQ(CombatUtil::GetCurrentTarget(combatant), c) << "a forced target is kept";

    bool clearedBeforeCallback = false;
    auto onDeath = [&](Components::CombatantComponent* who) {
        // Read inside the callback, because the order matters: a listener that picks a new target
        // here would be refused if the dead one were still held as forced.
        clearedBeforeCallback = CombatUtil::GetCurrentTarget(*who) == nullptr && !who->IsCurrentTargetForced;
    };
    combatant.OnTargetDeathCallback.Register(&onDeath);
    // The death event is called directly; c's health and status are untouched, so only the watch
    // on this event can clear the target.
    c->Components.Unit.OnDeath.Call(&c->Components.Unit);
    EXPECT_TRUE(clearedBeforeCallback);
    EXPECT_EQ(c->Components.Combatant.CurrentAttackers, 0);
    combatant.OnTargetDeathCallback.Unregister(&onDeath);

    // A released combatant lets go of its target.
    CombatUtil::SetCurrentTarget(combatant, b);
    CombatUtil::ReleaseCombatantComponent(combatant);
    EXPECT_EQ(b->Components.Combatant.CurrentAttackers, 0);
    // An action built from the same object and method equals the one registered when the target
    // was set, so it can be used to ask whether that watch is still there.
    EXPECT_FALSE(b->Components.Unit.OnDeath.IsRegisterd(Corvane::Gameplay::Callbacks::Action<Components::IUnitComponent*>(
        &combatant, &Components::CombatantComponent::OnTargetDie)))
        << "no death watch left behind";
}

TEST_F(TargetsTest, AttackSpeedAndTeamDispatch) {
    auto* a = Unit("A", Teams::HeroesTeam, {0, 0, 0}, 100);
    a->Components.Combatant.AttackSpeed = {80, 80};
    // 1 + 80 / (0.5 (80 + 80)) = 2, halved while slowed.
    EXPECT_FLOAT_EQ(CombatUtil::GetCurrentAttackSpeed(a->Components.Attributes, 1, &a->Components.Status), 2.0f);
    a->Components.Status.Status = EntityStatus::Slowed;
    EXPECT_FLOAT_EQ(CombatUtil::GetCurrentAttackSpeed(a->Components.Attributes, 1, &a->Components.Status), 1.0f);
    // This variant ignores the status, so the slowed unit still reads 2.
    EXPECT_FLOAT_EQ(CombatUtil::GetCurrentAttackSpeedWithoutEffects(a->Components.Attributes, 1), 2.0f);
    // The multiplayer variant takes no level and works on the raw value: 80, halved by the slow,
    // is 40.
    EXPECT_FLOAT_EQ(CombatUtil::GetCurrentAttackSpeedMultiplayer(a->Components.Attributes, &a->Components.Status), 40.0f);

    // Only the search for itself can succeed here, since the unit is alone in the world.
    EXPECT_TRUE(CombatUtil::FindTarget(*a, FindTargetType::SELF, Teams::HeroesTeam, a->Components.Combatant, {}, 1.0f));
    EXPECT_FALSE(CombatUtil::FindTarget(*a, FindTargetType::IN_RANGE, Teams::PlayerTeam, a->Components.Combatant, {}, 1.0f));
    EXPECT_FALSE(CombatUtil::FindTarget(*a, FindTargetType::CUSTOM, Teams::HeroesTeam, a->Components.Combatant, {}, 1.0f));
}

// The searches a skill asks by kind: an enemy by the definition's search (a self or custom target finds
// none and leaves the current one), an ally by its behaviour (the first in the area's order, not the
// nearest) or by a flag (the nearest); each found one becomes the current target, none found keeps it.
TEST_F(TargetsTest, TheSkillSearchesByKindSetTheTargetTheyFindAndKeepItWhenTheyFindNone) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {0, 0, 0}, 100);
    auto* nearEnemy = Unit("NearEnemy", Teams::PlayerTeam, {2, 0, 0}, 100);
    Unit("FarEnemy", Teams::PlayerTeam, {4, 0, 0}, 100);
    auto& combatant = caster->Components.Combatant;
    // Both enemies are within 10, at distances 2 and 4, so the nearer one is the only right
    // answer.
    ASSERT_TRUE(Skills::SkillUtil::FindEnemyTarget(FindTargetType::NEAREST, *caster, combatant, {0, 0, 0}, 10.0f));
    EXPECT_EQ(CombatUtil::GetCurrentTarget(combatant), nearEnemy);
    // The target found above is the marker: a search that fails must return false without clearing
    // it.
    for (FindTargetType none : {FindTargetType::SELF, FindTargetType::CUSTOM}) {
        EXPECT_FALSE(Skills::SkillUtil::FindEnemyTarget(none, *caster, combatant, {0, 0, 0}, 10.0f));
        EXPECT_EQ(CombatUtil::GetCurrentTarget(combatant), nearEnemy) << "the current target stays";
    }
    EXPECT_TRUE(Skills::SkillUtil::FindEnemyTarget(FindTargetType::IN_RANGE, *caster, combatant, {0, 0, 0}, 10.0f));

    auto* healer = Unit("Healer", Teams::HeroesTeam, {3, 0, 0}, 100);
    auto* tank = Unit("Tank", Teams::HeroesTeam, {1, 0, 0}, 100);
    Skills::AIComponent heals;
    heals.Bahviour = Skills::Behaviour::Healer;
    healer->AddEntityComponent(heals);
    ASSERT_TRUE(Skills::SkillUtil::FindNearestAllyWithBehaviour(*caster, combatant, {Skills::Behaviour::Healer}, {0, 0, 0}, 10.0f));
    EXPECT_EQ(CombatUtil::GetCurrentTarget(combatant), healer);
    EXPECT_FALSE(Skills::SkillUtil::FindNearestAllyWithBehaviour(*caster, combatant, {Skills::Behaviour::RangedSupport}, {0, 0, 0}, 10.0f));
    EXPECT_EQ(CombatUtil::GetCurrentTarget(combatant), healer) << "none found: the target stays";

    // No ally carries the flag yet, so the search fails although two allies are in range.
    EXPECT_FALSE(Skills::SkillUtil::FindNearestAllyWithConstraint(*caster, combatant, {0, 0, 0}, EntityContraint::CanBeCarried, 10.0f));
    healer->AddFlag(EntityContraint::CanBeCarried);
    tank->AddFlag(EntityContraint::CanBeCarried);
    // Both allies are now flagged; Tank at distance 1 wins over Healer at 3, even though Healer
    // was made first and is the current target.
    ASSERT_TRUE(Skills::SkillUtil::FindNearestAllyWithConstraint(*caster, combatant, {0, 0, 0}, EntityContraint::CanBeCarried, 10.0f));
    EXPECT_EQ(CombatUtil::GetCurrentTarget(combatant), tank) << "the nearest flagged ally";
    // The component is a local of this test, so it is taken off while it still exists.
    healer->RemoveEntityComponent(EntityComponentIds::AIComponent);
}

TEST_F(TargetsTest, AUnitDestroyedWithoutDyingLeavesTheRegisterTheGridAndTheHealTable) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {0, 0, 0}, 100);
    auto* gone = Unit("Gone", Teams::PlayerTeam, {1, 0, 0}, 100);
    // Health of 10 out of 100 is below the threshold of one half, so the unit belongs in the heal
    // table, and its absence after the destruction means something.
    gone->Components.Alive.RequestHealThreshold = 0.5f;
    gone->Components.Alive.Health.CurrentValue = 10.0f;
    AliveUtil::RegisterForHeal(gone->Components.Alive);
    CombatUtil::SetCurrentTarget(caster->Components.Combatant, gone);
    // The id is read first, because the unit must not be touched once its game object has been
    // destroyed.
    const int id = gone->Id();
    // No death event is raised on this path, so each table has to be left as part of the
    // destruction itself. An entry left behind would point to a unit that no longer exists.
    Platform::Object::DestroyImmediate(gone->GetGameObject());
    EXPECT_FALSE(UnitRegister::Entities().Contains(id));
    EXPECT_FALSE(AliveUtil::NeedingHeal()->Contains(id));
    EXPECT_TRUE(TeamUtil::GetEnemyEntities(caster->Components.Unit).empty());
    EXPECT_EQ(CombatUtil::GetCurrentTarget(caster->Components.Combatant), nullptr) << "the weak target reads as gone";
    Queries::QueryResult<IEntity*> found(4);
    CombatUtil::GetEnemiesInArea(*caster, {0, 0, 0}, 5.0f, found);
    EXPECT_EQ(found.Data.Count, 0);
    CombatUtil::SetCurrentTarget(caster->Components.Combatant, nullptr);  // letting go of a vanished target is safe
}

// An area's hit list makes room for every unit of the world at its first query, so a later, bigger
// crowd under the same area (a lasting area in a shifting fight) never grows it again.
TEST_F(TargetsTest, AnAreaListMakesRoomForTheWholeWorldOnceAndABiggerCrowdLaterFitsInIt) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {0, 0, 0}, 100);
    for (int i = 0; i < 3; ++i) Unit("Near", Teams::PlayerTeam, {static_cast<float>(i) * 0.5f, 0, 1}, 100);
    for (int i = 0; i < 9; ++i) Unit("Far", Teams::PlayerTeam, {12.0f + static_cast<float>(i) * 0.5f, 0, 1}, 100);
    const int world = World::WorldManager::AllEntities()->Count();
    ASSERT_EQ(world, 13);
    // Room for 2 is less than the 3 units of the first query, so that query is bound to grow the
    // list.
    Queries::QueryResult<IEntity*> found(2);
    CombatUtil::GetEnemiesInArea(*caster, {0, 0, 0}, 5.0f, found);
    EXPECT_EQ(found.Data.Count, 3);
    const int room = found.Data.Capacity();
    EXPECT_GE(room, world) << "room made once, for every unit of the world";
    // Clearing resets the count but keeps the room, which is what the capacity check below relies
    // on.
    found.Data.Clear();
    CombatUtil::GetEnemiesInArea(*caster, {14, 0, 0}, 5.0f, found);
    // The Far units stand at x from 12 to 16, so all nine are within 5 of 14, and the Near ones at
    // x up to 1 are not.
    EXPECT_EQ(found.Data.Count, 9);
    EXPECT_EQ(found.Data.Capacity(), room) << "the bigger crowd fits without growing";
    // Units coming in one by one, as a level's waves do, fit in the same room.
    for (int i = 0; i < 20; ++i) Unit("Wave", Teams::PlayerTeam, {12.0f + static_cast<float>(i % 9) * 0.5f, 0, 2}, 100);
    found.Data.Clear();
    CombatUtil::GetEnemiesInArea(*caster, {14, 0, 0}, 5.0f, found);
    // 9 from before plus 20 new ones are found. The world had 13 units when the room was made, so
    // that first query must have reserved well beyond the world's size at the time.
    EXPECT_EQ(found.Data.Count, 29);
    EXPECT_EQ(found.Data.Capacity(), room) << "a world grown by the waves fits without growing";
}

// Takes over the fixture's unit maker unchanged and only groups the healing tests under a name of
// their own.
class HealingTest : public TargetsTest {};

TEST_F(HealingTest, RequestsScoresAndAmounts) {
    auto* healer = Unit("Healer", Teams::HeroesTeam, {0, 0, 0}, 100);
    auto* near = Unit("Near", Teams::HeroesTeam, {2, 0, 0}, 100);
    auto* farther = Unit("Farther", Teams::HeroesTeam, {6, 0, 0}, 100);
    auto* enemy = Unit("Enemy", Teams::PlayerTeam, {1, 0, 0}, 100);
    for (auto* u : {healer, near, farther, enemy}) u->Components.Alive.RequestHealThreshold = 0.5f;

    near->Components.Alive.Health.CurrentValue = 40.0f;
    // One call works both ways. With a threshold of 0.5 and full health of 100 the line is at 50:
    // at 40 the unit is registered, and at 60 the same call takes it off again.
    AliveUtil::RegisterToHealIfNeeded(near->Components.Alive);
    EXPECT_TRUE(near->Components.Alive.IsRegisterForHeal);
    near->Components.Alive.Health.CurrentValue = 60.0f;
    AliveUtil::RegisterToHealIfNeeded(near->Components.Alive);
    EXPECT_FALSE(near->Components.Alive.IsRegisterForHeal);

    // Equal health for all four leaves distance, healers already at work, team and identity as the
    // only grounds for the choice.
    for (auto* u : {healer, near, farther, enemy}) {
        u->Components.Alive.Health.CurrentValue = 40.0f;
        AliveUtil::RegisterForHeal(u->Components.Alive);
    }
    EXPECT_EQ(AliveUtil::ChooseBestUnitToHeal(healer->Components.Unit, {0, 0, 0}, Teams::HeroesTeam), &near->Components.Alive)
        << "not itself, not the enemy; the nearer of equals";
    // One healer costs 50 points, far more than the distance between the two allies is worth: Near
    // drops to about 70 while Farther stays above 100.
    near->Components.Alive.CurrentHealers = 1;
    EXPECT_EQ(AliveUtil::ChooseBestUnitToHeal(healer->Components.Unit, {0, 0, 0}, Teams::HeroesTeam), &farther->Components.Alive)
        << "a healer already on a unit costs it 50";
    // Farther, at distance 6, is outside the range of 3, so Near is chosen in spite of its lower
    // score.
    EXPECT_EQ(AliveUtil::ChooseBestUnitToHealWithinRange(healer->Components.Unit, {0, 0, 0}, 3.0f, Teams::HeroesTeam), &near->Components.Alive);
    // (1 - 40/100) 200 - 0.1 x 4 - 50 x 1
    EXPECT_FLOAT_EQ(AliveUtil::CalculateHealingScore(4.0f, near->Components.Alive), 120.0f - 0.4f - 50.0f);

    near->Components.Unit.Team = Teams::None;
    EXPECT_FALSE(AliveUtil::CanHeal(near->Components.Alive, healer->Components.Unit)) << "a unit without a team is everyone's enemy";
    // Set back so that the unit has a team again for the rest of the test.
    near->Components.Unit.Team = Teams::HeroesTeam;

    struct Case {
        const char* name;
        // The number picks the heal function: 0 for DoHeal, 1 for MultiplayerDoHeal and 2 for
        // DoUnscaledHeal, which needs no healer and is given null.
        int op;
        float amount;
        float expected;
    } cases[] = {
        {"single-player heal scaled by attack power 0", 0, 10.0f, 50.0f},
        {"negative single-player heal adds nothing", 0, -10.0f, 40.0f},
        {"multiplayer heal may lower health", 1, -10.0f, 30.0f},
        {"unscaled heal", 2, 5.0f, 45.0f},
    };
    for (const auto& c : cases) {
        // Each case starts from 40, so the expected values do not build on one another: 40 + 10 =
        // 50, while -10 leaves 40 in single player but gives 30 in multiplayer.
        farther->Components.Alive.Health.CurrentValue = 40.0f;
        if (c.op == 0) AliveUtil::DoHeal(*healer, farther->Components.Alive, c.amount);
        if (c.op == 1) AliveUtil::MultiplayerDoHeal(*healer, farther->Components.Alive, c.amount);
        if (c.op == 2) AliveUtil::DoUnscaledHeal(nullptr, farther->Components.Alive, c.amount);
        EXPECT_FLOAT_EQ(farther->Components.Alive.Health.CurrentValue, c.expected) << c.name;
    }
    farther->Components.Status.Status = EntityStatus::Dead;
    farther->Components.Alive.Health.CurrentValue = 40.0f;
    AliveUtil::DoHeal(*healer, farther->Components.Alive, 10.0f);
    EXPECT_FLOAT_EQ(farther->Components.Alive.Health.CurrentValue, 40.0f) << "the dead are not healed";
}

TEST_F(HealingTest, AreaHealNeverHealsTheCasterItself) {
    auto* caster = Unit("Caster", Teams::HeroesTeam, {0, 0, 0}, 100);
    caster->Components.Alive.Health.CurrentValue = 10.0f;
    Queries::QueryResult<IEntity*> found(4);
    // The wrapper holds a pointer to the result list, not a copy, and serves both calls below.
    HealInAreaWrapper wrapper{caster, {0, 0, 0}, 3.0f, &found, &caster->Components.Combatant, nullptr, 20.0f};
    // The caster stands in the middle of the area and is badly hurt, but it is skipped, and with
    // nobody else there the call reports that it healed no one.
    EXPECT_FALSE(AliveUtil::DoAreaHeal(wrapper));
    EXPECT_FLOAT_EQ(caster->Components.Alive.Health.CurrentValue, 10.0f);
    auto* ally = Unit("Ally", Teams::HeroesTeam, {1, 0, 0}, 100);
    ally->Components.Alive.Health.CurrentValue = 10.0f;
    EXPECT_TRUE(AliveUtil::DoAreaHeal(wrapper));
    // Now the ally gets the wrapper's full 20, from 10 to 30.
    EXPECT_FLOAT_EQ(ally->Components.Alive.Health.CurrentValue, 30.0f);
    // The shared list is left empty after the call, so the next use of the wrapper does not start
    // with units from this one.
    EXPECT_EQ(found.Data.Count, 0);
}

}  // namespace
