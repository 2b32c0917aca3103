/*
 * Tests four support skills by casting them from a one-skill unit: a constraint buff on the
 * caster, a stunning ray, an area heal with a warm-up, and a taunt. Each test places idle allies
 * and enemies, shapes the skill's definition through Caster, then steps in hundredths of a second
 * until the effect appears or time runs out. The taunt looks for an attacked ally in the table
 * behind TankUtil::Units(), or on the world grid when that pointer is null, so tests that set the
 * pointer share global state that must be cleared afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/ApplyStatusComponent.h"
#include "units/npc/skills/CastedAreaHealComponent.h"
#include "units/npc/skills/ConstraintBuffAttackComponent.h"
#include "units/npc/skills/TankUtil.h"
#include "units/npc/skills/TauntSkillComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::Vector3;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;

// The lowest finite float. The skills report it as their priority when there is no reason to cast,
// and the area heal also as its range, so any real value beats it.
constexpr float Lowest = -3.4028235e38f;

// Common ground for the skills under test: castable from any position, with a one-second clip
// whose apply event comes halfway. The 5 is the priority the tests read back when a skill wants to
// cast.
template <class Definition>
void ShapeDefinition(Definition& d, const char* animation = "Attack") {
    d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
    d.Cast.Animation.AnimationName = animation;
    d.Cast.Animation.ClipDuration = 1.0f;
    d.Cast.Animation.Events = Timeline({{"OnSkillApply", 0.5f}});
}

class SupportAndTauntTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;
    // Adds stunning and taunting to the default melee flags, so that the enemies can receive the
    // effects these skills apply.
    static constexpr std::uint32_t Flags = TestSupport::MeleeUnitSettings{}.Flags | EntityContraint::CanBeStunned | EntityContraint::CanBeTaunted;

    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(8);
        level = std::make_unique<TestSupport::NpcLevel>();
        ApplicableEffectManager::Setup();
        gfx = Platform::GameObject::Create("Gfx");
        gfx->SetActive(false);
    }
    void TearDown() override {
        // The pointer may refer to a vector local to a test, which is gone by now if a failed
        // assertion left that test early. It is cleared before the engine is reset, so nothing
        // running during the reset can follow it.
        TankUtil::Units() = nullptr;
        Platform::Engine::Reset();
        ApplicableEffectManager::Release();
        level.reset();
        EngineFixture::TearDown();
    }

    // The huge cooldown keeps the unit from striking, so health changes come from the test or from
    // the skill. The unit is still taken in by the basic controller and so can be found as a
    // target or an ally.
    MeleeBasicUnit* Idle(const char* name, Teams team, Vector3 at, float health = 100) {
        MeleeBasicUnit* unit = MakeNpcMeleeUnit({.Name = name, .Team = team, .Position = at, .Health = health, .Flags = Flags});
        unit->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // The configure callback runs while the unit is being made, so the skill's definition is
    // complete before the controller takes the unit in and may start casting. The range of 6 is
    // what the area heal later reports as its effective range.
    template <class Skill, class Configure>
    OneSkillUnit<Skill>* Caster(Configure configure, Vector3 at = {}) {
        auto* unit = MakeNpcUnit<OneSkillUnit<Skill>>({.Name = "Caster", .Position = at, .Range = 6, .Flags = Flags},
                                                      [&](OneSkillUnit<Skill>& u) { configure(u.Held.Definition); });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    static void SetHealth(NpcUnit& unit, float value) {
        AttributeUtil::SetAttributeCurrentValue(unit.BasicComponents.Attributes, AttributeType::Health, value);
    }
    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    Platform::GameObject* gfx = nullptr;
    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(SupportAndTauntTest, TheConstraintBuffWaitsForItsHealthThresholdThenConstrainsItsOwnUnit) {
    Idle("Enemy", Teams::PlayerTeam, {2, 0, 0});
    auto* unit = Caster<ConstraintBuffAttackComponent>([](ConstraintBuffAttackDefinition& d) {
        ShapeDefinition(d);
        d.HealthThreshold = 0.5f;
        d.Range = 4.0f;
        d.ConstraintEffect.Duration = 5.0f;
    });
    auto& buff = unit->Held;
    buff.SetCurrentCooldown(1e6f);  // the table first, the cast below
    struct Case {
        float Health;
        float Priority;
    };
    // With 100 health and a threshold of 0.5 the boundary is inclusive: 51 still gives the lowest
    // priority, 50 already gives 5. No step runs inside this loop, so no cast can start between
    // the rows.
    for (const Case c : {Case{100, Lowest}, Case{51, Lowest}, Case{50, 5.0f}, Case{20, 5.0f}}) {
        SetHealth(*unit, c.Health);
        buff.SetCurrentCooldown(0.0f);
        EXPECT_EQ(buff.CalculatePriority(unit->BasicComponents.SkillCaster).Priority, c.Priority) << "health " << c.Health;
    }
    EXPECT_EQ(buff.UniqueComponentTypeId(), 220);
    const auto facing = unit->GetTransform()->Rotation();
    // Up to two seconds, twice the length of the clip. The last row left health at 20 and the
    // cooldown at zero, so the controller is free to cast by itself.
    for (int f = 0; f < 200 && unit->BasicComponents.Effects.Constraints.empty(); ++f) Step(1, Dt);
    EXPECT_EQ(unit->BasicComponents.Effects.Constraints.size(), 1u) << "on the unit itself";
    // The enemy stands off to the side along x, so a skill that faced its target would have
    // changed this rotation.
    EXPECT_EQ(unit->GetTransform()->Rotation(), facing) << "the buff does not turn to its target";
    EXPECT_GT(buff.CurrentCooldown(), 0.0f);
}

TEST_F(SupportAndTauntTest, TheApplyStatusRaysTheEnemyAndStunsIt) {
    MeleeBasicUnit* enemy = Idle("Enemy", Teams::PlayerTeam, {3, 0, 0});
    // The enemy at distance 3 is inside the range of 5, so the caster can hit it without help from
    // the test.
    auto* unit = Caster<ApplyStatusComponent>([&](ApplyStatusDefinition& d) {
        ShapeDefinition(d);
        d.Attack.Range = 5.0f;
        d.Attack.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        d.StatusToApply = {EntityStatus::Stunned, 1.0f, 2.0f, ""};
    });
    EXPECT_EQ(unit->Held.UniqueComponentTypeId(), 880);
    for (int f = 0; f < 200 && enemy->BasicComponents.Effects.Statuses.empty(); ++f) Step(1, Dt);
    ASSERT_EQ(enemy->BasicComponents.Effects.Statuses.size(), 1u);
    // Exactly one line effect is drawn, recorded under the name of the fixture's gfx object.
    EXPECT_EQ(level->Presentation.Lines, std::vector<std::string>{"Gfx"});
}

TEST_F(SupportAndTauntTest, TheAreaHealWarmsUpThenHealsEveryAllyAroundItButItself) {
    Idle("Enemy", Teams::PlayerTeam, {4, 0, 0});
    MeleeBasicUnit* near = Idle("Near", Teams::HeroesTeam, {1, 0, 0});
    MeleeBasicUnit* far = Idle("Far", Teams::HeroesTeam, {-9, 0, 0});
    auto* unit = Caster<CastedAreaHealComponent>([&](CastedAreaHealDefinition& d) {
        ShapeDefinition(d);
        d.WarmUp.Animation.AnimationName = "WarmUp";
        d.WarmUp.Gfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        d.WarmUp.HasSfx = true;
        d.WarmUp.Sfx = "Chant";
        d.Healing = {5.0f, 0.0f, 3.0f, 15.0f};
        d.WarmUpTime = 1.0f;
    });
    auto& heal = unit->Held;
    auto& caster = unit->BasicComponents.SkillCaster;
    // All allies are still at full health, so the skill offers neither a priority nor a usable
    // range.
    EXPECT_EQ(heal.CalculatePriority(caster).Priority, Lowest) << "nobody to heal";
    EXPECT_EQ(heal.EffectiveRange(), Lowest);
    // The three pointers have different types, and a braced list in a range-for needs a single
    // one, hence the casts. At 50 of 100 each unit is below its 0.9 threshold; hurting the healer
    // as well shows later that it leaves itself out.
    for (NpcUnit* u : {static_cast<NpcUnit*>(near), static_cast<NpcUnit*>(far), static_cast<NpcUnit*>(unit)}) {
        u->BasicComponents.Alive.RequestHealThreshold = 0.9f;
        SetHealth(*u, 50.0f);
    }
    EXPECT_EQ(heal.CalculatePriority(caster).Priority, 5.0f);
    EXPECT_EQ(heal.EffectiveRange(), 6.0f);
    int warmUpFrames = 0;
    // Stops on the first frame in which the near ally's health changes. Four seconds cover the
    // one-second warm-up and the cast that follows it.
    for (int f = 0; f < 400 && Health(*near) == 50.0f; ++f) {
        Step(1, Dt);
        if (heal.IsWarmingUp()) ++warmUpFrames;
    }
    // About 100 frames of 0.01 s are expected, with three frames of tolerance for where the
    // warm-up starts and ends.
    EXPECT_NEAR(warmUpFrames * Dt, 1.0f, 0.03f) << "the warm-up lasts WarmUpTime at attack speed 1";
    // 50 plus the 15 given last in Healing.
    EXPECT_FLOAT_EQ(Health(*near), 65.0f);
    EXPECT_FLOAT_EQ(Health(*far), 50.0f) << "outside the radius";
    EXPECT_FLOAT_EQ(Health(*unit), 50.0f) << "the healer is not among its own heals";
    EXPECT_EQ(level->Presentation.LoopingSounds, std::vector<std::string>{"Chant"});
    // The looping chant is faded out once, over 0.3 s, when the warm-up ends normally; the
    // cancelled cast in the next test expects the same fade.
    ASSERT_EQ(level->Presentation.Fades.size(), 1u);
    EXPECT_FLOAT_EQ(level->Presentation.Fades[0].Seconds, 0.3f);
}

TEST_F(SupportAndTauntTest, AnAreaHealCancelledDuringItsWarmUpHealsNobodyAndKeepsItsCooldown) {
    Idle("Enemy", Teams::PlayerTeam, {4, 0, 0});
    MeleeBasicUnit* near = Idle("Near", Teams::HeroesTeam, {1, 0, 0});
    near->BasicComponents.Alive.RequestHealThreshold = 0.9f;
    SetHealth(*near, 50.0f);
    auto* unit = Caster<CastedAreaHealComponent>([&](CastedAreaHealDefinition& d) {
        ShapeDefinition(d);
        d.WarmUp.Gfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        d.WarmUp.HasSfx = true;
        d.WarmUp.Sfx = "Chant";
        d.Healing = {5.0f, 0.0f, 3.0f, 15.0f};
        d.WarmUpTime = 1.0f;
    });
    for (int f = 0; f < 200 && !unit->Held.IsWarmingUp(); ++f) Step(1, Dt);
    ASSERT_TRUE(unit->Held.IsWarmingUp());
    const float cooldown = unit->Held.CurrentCooldown();
    // The cooldown is already running during the warm-up, so it starts with the cast and not with
    // the heal.
    EXPECT_GT(cooldown, 0.0f);
    unit->Held.CancelCast();
    EXPECT_FALSE(unit->Held.IsWarmingUp());
    EXPECT_FALSE(level->Presentation.StoppedGfx.empty()) << "the warm-up effect stops";
    ASSERT_EQ(level->Presentation.Fades.size(), 1u);
    EXPECT_FLOAT_EQ(level->Presentation.Fades[0].Seconds, 0.3f);
    // Without this the healer could start a second cast during the steps below, and a heal from
    // that cast would look like one from the cancelled cast.
    unit->Held.SetCurrentCooldown(1e6f);
    // Two seconds, twice the warm-up, so a timer that survived the cancel would have fired by now.
    // The pending count then shows that none is left waiting.
    Step(200, Dt);
    EXPECT_FLOAT_EQ(Health(*near), 50.0f);
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
}

TEST_F(SupportAndTauntTest, AHealerDestroyedDuringItsWarmUpIsNeverReachedByItsTimer) {
    Idle("Enemy", Teams::PlayerTeam, {4, 0, 0});
    MeleeBasicUnit* near = Idle("Near", Teams::HeroesTeam, {1, 0, 0});
    near->BasicComponents.Alive.RequestHealThreshold = 0.9f;
    SetHealth(*near, 50.0f);
    auto* unit = Caster<CastedAreaHealComponent>([&](CastedAreaHealDefinition& d) {
        ShapeDefinition(d);
        d.Healing = {5.0f, 0.0f, 3.0f, 15.0f};
        d.WarmUpTime = 1.0f;
    });
    for (int f = 0; f < 200 && !unit->Held.IsWarmingUp(); ++f) Step(1, Dt);
    ASSERT_TRUE(unit->Held.IsWarmingUp());
    Platform::Object::Destroy(unit->GetGameObject());
    // Runs well past the moment the one-second warm-up would have ended. The ally staying at 50
    // shows that the timer did not finish the heal for a destroyed caster.
    Step(200, Dt);
    EXPECT_FLOAT_EQ(Health(*near), 50.0f);
}

TEST_F(SupportAndTauntTest, WithoutAnAttackedAllyTheTauntDoesNothing) {
    Idle("Enemy", Teams::PlayerTeam, {2, 0, 0});
    auto* unit = Caster<TauntSkillComponent>([](TauntSkillDefinition& d) { ShapeDefinition(d); });
    // The enemy is near but has no target, so there is no attacker to force the unit onto. The
    // cast must be refused without costing any cooldown.
    unit->Held.Cast();
    EXPECT_FALSE(unit->Held.IsCasting()) << "nobody attacks its side";
    EXPECT_EQ(unit->Held.CurrentCooldown(), 0.0f);
}

// The attacker is found in a battle between players' unit table, and in a level, which has none,
// among the living units on the level's world grid.
TEST_F(SupportAndTauntTest, TheTauntForcesItsUnitOntoTheAttackerAndTauntsTheEnemiesAroundIt) {
    for (const bool battleTable : {true, false}) {
        SCOPED_TRACE(battleTable ? "from the battle's table" : "from the level's units");
        MeleeBasicUnit* ally = Idle("Ally", Teams::HeroesTeam, {-3, 0, 0});
        MeleeBasicUnit* attacker = Idle("Attacker", Teams::PlayerTeam, {2, 0, 0});
        MeleeBasicUnit* bystander = Idle("Bystander", Teams::PlayerTeam, {0, 0, 2});
        // An enemy with a taunt skill of its own, kept from casting by its cooldown. It stands 2
        // units from the caster, as the attacker and the bystander do, so distance cannot be why
        // it is spared.
        auto* taunter = MakeNpcUnit<OneSkillUnit<TauntSkillComponent>>({.Name = "OtherTaunter", .Team = Teams::PlayerTeam, .Position = {0, 0, -2}, .Flags = Flags},
                                                                       [](OneSkillUnit<TauntSkillComponent>& u) { u.Held.SetCurrentCooldown(1e6f); });
        BasicUnitController::Instance()->AddEntity(*taunter);
        // A recent loss of health on the ally, together with an enemy that has the ally as its
        // target, is what marks that enemy as the attacker.
        ally->BasicComponents.Attributes.Health->DeltaChange = -40.0f;
        CombatUtil::SetCurrentTarget(attacker->BasicComponents.Combatant, ally);
        const std::vector<IEntity*> table = {ally, attacker, bystander};
        // Only the address is stored, so the vector has to live until the pointer is set back to
        // null at the end of the pass.
        TankUtil::Units() = battleTable ? &table : nullptr;
        auto* unit = Caster<TauntSkillComponent>([](TauntSkillDefinition& d) {
            ShapeDefinition(d);
            d.Attack = {5.0f, 0.0f, 0.0f, 4.0f, {}};
            d.EffectToApply.Duration = 10.0f;
        });
        const std::vector<NpcUnit*> units = {ally, attacker, bystander, taunter, unit};
        // Keeps the controller from starting a cast of its own. Cast() is called directly and goes
        // ahead despite the cooldown.
        unit->Held.SetCurrentCooldown(1e6f);
        unit->Held.Cast();
        ASSERT_TRUE(unit->Held.IsCasting());
        // The caster is forced onto the attacker as soon as the cast begins, before any step. The
        // enemies are taunted only later, while the cast plays out.
        EXPECT_EQ(unit->BasicComponents.Combatant.CurrentTarget.Get(), attacker);
        EXPECT_TRUE(CombatUtil::HasForcedTarget(unit->BasicComponents.Combatant));
        for (int f = 0; f < 200 && unit->Held.IsCasting(); ++f) Step(1, Dt);
        EXPECT_NE(attacker->BasicComponents.Effects.CurrentTaunt, nullptr);
        EXPECT_NE(bystander->BasicComponents.Effects.CurrentTaunt, nullptr);
        EXPECT_EQ(bystander->BasicComponents.Combatant.CurrentTarget.Get(), unit);
        EXPECT_EQ(taunter->BasicComponents.Effects.CurrentTaunt, nullptr) << "a unit with a taunt of its own is never taunted";
        EXPECT_EQ(unit->BasicComponents.Combatant.CurrentTarget.Get(), attacker) << "the forced target stays after the cast";
        TankUtil::Units() = nullptr;
        // Every unit of this pass is removed, and two steps run, so that the search on the grid in
        // the second pass finds only its own ally and attacker.
        for (NpcUnit* gone : units) Platform::Object::Destroy(gone->GetGameObject());
        Step(2, Dt);
    }
}

// In a level the search passes over the dead: a fallen ally's last attacker is no one to taunt.
TEST_F(SupportAndTauntTest, InALevelAFallenAllysAttackerIsNotTaunted) {
    MeleeBasicUnit* ally = Idle("Ally", Teams::HeroesTeam, {-3, 0, 0});
    MeleeBasicUnit* attacker = Idle("Attacker", Teams::PlayerTeam, {2, 0, 0});
    auto* unit = Caster<TauntSkillComponent>([](TauntSkillDefinition& d) { ShapeDefinition(d); });
    // The ally is killed and two steps run before the attack is set up. Everything else matches
    // the grid case above, so the ally being dead is what makes the search come up empty.
    SetHealth(*ally, 0.0f);
    Step(2, Dt);
    ally->BasicComponents.Attributes.Health->DeltaChange = -40.0f;
    CombatUtil::SetCurrentTarget(attacker->BasicComponents.Combatant, ally);
    unit->Held.Cast();
    EXPECT_FALSE(unit->Held.IsCasting());
    EXPECT_FALSE(CombatUtil::HasForcedTarget(unit->BasicComponents.Combatant));
}

TEST_F(SupportAndTauntTest, TheTauntsEndWhenTheirTaunterDies) {
    MeleeBasicUnit* ally = Idle("Ally", Teams::HeroesTeam, {-3, 0, 0});
    MeleeBasicUnit* attacker = Idle("Attacker", Teams::PlayerTeam, {2, 0, 0});
    MeleeBasicUnit* bystander = Idle("Bystander", Teams::PlayerTeam, {0, 0, 2});
    // Left out of the table and 8 units away, so its taunt can come only from the direct call
    // further down.
    MeleeBasicUnit* elsewhere = Idle("Elsewhere", Teams::PlayerTeam, {-8, 0, 0});
    ally->BasicComponents.Attributes.Health->DeltaChange = -40.0f;
    CombatUtil::SetCurrentTarget(attacker->BasicComponents.Combatant, ally);
    const std::vector<IEntity*> table = {ally, attacker, bystander};
    TankUtil::Units() = &table;
    auto* unit = Caster<TauntSkillComponent>([](TauntSkillDefinition& d) {
        ShapeDefinition(d);
        d.Attack = {5.0f, 0.0f, 0.0f, 4.0f, {}};
        // Far longer than the roughly two seconds this test plays, so a taunt that is gone at the
        // end was ended by the death and did not run out.
        d.EffectToApply.Duration = 30.0f;
    });
    unit->Held.SetCurrentCooldown(1e6f);
    unit->Held.Cast();
    for (int f = 0; f < 200 && unit->Held.IsCasting(); ++f) Step(1, Dt);
    // Both taunts must be in place first, or finding them gone at the end would prove nothing.
    ASSERT_NE(attacker->BasicComponents.Effects.CurrentTaunt, nullptr);
    ASSERT_NE(bystander->BasicComponents.Effects.CurrentTaunt, nullptr);
    // A taunt held by another unit's taunter is not this taunter's to end.
    ApplicableEffectManager::ApplyTaunt(elsewhere->BasicComponents.Effects, ally, TauntEffect{1.0f, 30.0f, {}});
    ASSERT_NE(elsewhere->BasicComponents.Effects.CurrentTaunt, nullptr);
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    Step(2, Dt);
    EXPECT_EQ(attacker->BasicComponents.Effects.CurrentTaunt, nullptr);
    EXPECT_EQ(bystander->BasicComponents.Effects.CurrentTaunt, nullptr);
    // The status has to go along with the taunt record, otherwise the unit would still count as
    // taunted with nothing left to end it.
    EXPECT_FALSE(StatusUtil::HasStatus(bystander->BasicComponents.Status, EntityStatus::Taunted));
    EXPECT_NE(elsewhere->BasicComponents.Effects.CurrentTaunt, nullptr) << "its target is another unit";
}

}  // namespace
