/*
 * Drives a unit's per-frame routine by hand and checks what it does to skills, cooldowns and life.
 * The fixture swaps the unit's melee attack for two fake skills that count their casts and
 * cancels, and Run calls the routine once, with a flag saying whether the unit may choose a skill
 * this time. Tests write status and movement straight into the components to put the unit in the
 * state they need. The multiplayer routine heals by a timer shared between units, so its tests
 * empty that timer first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/FakeSkill.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::FakeSkill;
using TestSupport::TestMeleeUnit;

class UpdateRoutineTest : public TestSupport::UnitLevelFixture {
protected:
    void SetUp() override {
        UnitLevelFixture::SetUp();
        unit = TestSupport::MakeMeleeUnit({.Name = "Unit", .Health = 100});
        // Two skills of our own instead of the melee attack.
        Skills::SkillUtil::RemoveSkillFromCaster(unit->Components.SkillCaster, unit->Melee);
        Skills::SkillUtil::AddDynamicSkillToCaster(unit->Components.SkillCaster, first);
        Skills::SkillUtil::AddDynamicSkillToCaster(unit->Components.SkillCaster, second);
    }
    // A step of the engine sets the frame time, but the routine is called from here, so each test
    // decides how often it runs.
    void Run(bool slot) {
        auto& c = unit->Components;
        EntityUtil::RunDefaultUpdateRoutine(c.Unit, c.SkillCaster, c.Attributes, c.Status, &c.Movement, chooser, slot);
    }
    // Starts a skill directly, past the chooser, so a test can have the lower-priority one
    // running.
    void Cast(FakeSkill& skill) {
        Skills::SkillUtil::StartSkillCast(skill, unit->Components.SkillCaster);
    }

    TestMeleeUnit* unit = nullptr;
    // The last number is the priority: with both skills free, 5 wins over 3. The caster works on
    // these very objects, which is how the tests can read the counters afterwards.
    FakeSkill first{470, false, 5};
    FakeSkill second{480, false, 3};
    Skills::HighestPrioritySkillChooser chooser;
};

TEST_F(UpdateRoutineTest, ChoosesOnlyAtItsSlotAndOnlyWhenFreeToAct) {
    Run(false);
    EXPECT_EQ(first.Casts, 0) << "no slot, no choice";
    unit->Components.Movement.CurrentMoveState = Components::MovementComponent::MoveState::IteratingPath;
    Run(true);
    EXPECT_EQ(first.Casts, 0) << "a moving unit waits for its next slot";
    unit->Components.Movement.CurrentMoveState = Components::MovementComponent::MoveState::Stopped;
    unit->AddFlag(EntityContraint::CanBeStunned);
    unit->Components.Status.Status = EntityStatus::Stunned;
    Run(true);
    EXPECT_EQ(first.Casts, 0);
    unit->Components.Status.Status = 0;
    // All bars are lifted now. The count of exactly 1 also proves that none of the earlier runs
    // cast anything.
    Run(true);
    EXPECT_EQ(first.Casts, 1) << "the higher priority";
}

TEST_F(UpdateRoutineTest, RunningCastsSwitchOnlyWhenCancellableAndToAnotherSkill) {
    // The weaker skill runs while the stronger one is free, so the chooser wants to switch on
    // every slot and only CanBeCancelled decides.
    Cast(second);
    second.CanBeCancelled = false;
    Run(true);
    EXPECT_EQ(second.Cancels, 0) << "an uncancellable cast is never interrupted";
    EXPECT_EQ(first.Casts, 0);
    second.CanBeCancelled = true;
    Run(true);
    EXPECT_EQ(second.Cancels, 1);
    EXPECT_EQ(first.Casts, 1);

    Cast(first);
    // The best choice is now the skill already running. Cancelling it to start it afresh on each
    // slot would keep it from ever finishing.
    Run(true);
    EXPECT_EQ(first.Casts, 1) << "choosing the running skill changes nothing";
    EXPECT_EQ(first.Cancels, 0);
}

TEST_F(UpdateRoutineTest, CooldownsRunEveryFrameAndThePausedMultiplayerUnitFreezes) {
    first.CooldownLeft = 1.0f;
    Step(1, 0.25f);
    // Called without a slot: 1.0 less the frame's 0.25 leaves 0.75, so cooldowns do not wait for
    // the unit's turn to choose.
    Run(false);
    EXPECT_FLOAT_EQ(first.CooldownLeft, 0.75f);

    auto& c = unit->Components;
    // The timer is static and may hold time from an earlier test.
    EntityUtil::MultiplayerLifeRegenTime() = 0.0f;
    c.Status.Status = EntityStatus::Paused;
    c.Alive.LifeRegen = {10, 10};
    c.Alive.Health.CurrentValue = 50.0f;
    Step(1, 0.25f);
    EntityUtil::RunDefaultUpdateRoutineMultiplayer(c.Unit, c.SkillCaster, c.Attributes, c.Status, &c.Movement, chooser, true);
    EXPECT_FLOAT_EQ(first.CooldownLeft, 0.75f) << "paused: not even cooldowns";
    c.Status.Status = 0;
    // From an empty timer, two frames of 0.25 s fill it to half a second and the third finds it
    // full, so 10 a second heals 5, once.
    for (int i = 0; i < 3; ++i) {
        Step(1, 0.25f);
        EntityUtil::RunDefaultUpdateRoutineMultiplayer(c.Unit, c.SkillCaster, c.Attributes, c.Status, &c.Movement, chooser, false);
    }
    EXPECT_FLOAT_EQ(c.Alive.Health.CurrentValue, 55.0f) << "half a second gathered, then healed by it";
}

// One regeneration timer for every unit the routine updates: a unit that finds it short of half a
// second adds its frame, the next to find it full regenerates by it and empties it. A dead unit still
// takes its turns, and regenerates nothing by them.
TEST_F(UpdateRoutineTest, TheMultiplayerUnitsRegenerateInTurnsOfOneSharedTimer) {
    struct Case {
        const char* order;     // the units in the routine's order; a lower-case letter is dead
        const char* healed;    // per frame of an eighth of a second, who regenerated ('-' none)
    };
    // A turn adds an eighth of a second, so four turns fill the timer and every fifth one heals.
    // For "AB" the fifth turn is A's in the third frame, the tenth B's in the fifth and the
    // fifteenth A's in the eighth, which reads "--A-B--A".
    const Case cases[] = {
        {"A", "----A---"},
        {"AB", "--A-B--A"},
        {"ABC", "-B-AC-B-"},
        {"ABc", "-B-A--B-"},  // the dead unit's turn in the fifth frame goes for nothing
        {"AcB", "---AB---"},
        {"ABCD", "-ABCD-AB"},
        {"aBCd", "--BC---B"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.order);
        // Time left over from the previous row would shift every turn of this one.
        EntityUtil::MultiplayerLifeRegenTime() = 0.0f;
        std::vector<TestMeleeUnit*> units;
        for (const char* name = test.order; *name != '\0'; ++name) {
            auto* made = TestSupport::MakeMeleeUnit({.Name = std::string(1, *name), .Health = 1000});
            made->Components.Alive.LifeRegen = {10, 10};
            made->Components.Alive.Health.CurrentValue = 100.0f;
            // Only the status says dead. Health stays at 100, so a wrongly given heal would show
            // up as a gain.
            if (std::islower(static_cast<unsigned char>(*name))) made->Components.Status.Status = EntityStatus::Dead;
            units.push_back(made);
        }
        std::string healed;
        for (std::size_t frame = 0; frame < std::strlen(test.healed); ++frame) {
            Step(1, 0.125f);
            std::string thisFrame;
            for (std::size_t i = 0; i < units.size(); ++i) {
                auto& u = units[i]->Components;
                // Health is compared around each single call, so a gain belongs to the unit whose
                // turn it was.
                const float before = u.Alive.Health.CurrentValue;
                EntityUtil::RunDefaultUpdateRoutineMultiplayer(u.Unit, u.SkillCaster, u.Attributes, u.Status, &u.Movement, chooser, false);
                const float gained = u.Alive.Health.CurrentValue - before;
                if (gained == 0.0f) continue;
                EXPECT_FLOAT_EQ(gained, 5.0f) << "half a second of 10 a second";
                thisFrame += test.order[i];
            }
            // Heals lie five turns apart, so this holds for up to five units. With six, turns 25
            // and 30 would both fall in the fifth frame.
            ASSERT_LE(thisFrame.size(), 1u) << "two units regenerated in frame " << frame;
            healed += thisFrame.empty() ? "-" : thisFrame;
        }
        EXPECT_EQ(healed, test.healed);
    }
}

TEST_F(UpdateRoutineTest, StopAndDeath) {
    auto& c = unit->Components;
    c.Alive.RequestHealThreshold = 0.5f;
    // 10 of 100 health is under the threshold of one half, so the unit has cause to ask for
    // healing.
    c.Alive.Health.CurrentValue = 10.0f;
    AliveUtil::RegisterForHeal(c.Alive);
    Cast(first);
    EntityUtil::StopEntity(*unit, StopOption::Animation);
    EXPECT_EQ(first.Cancels, 0) << "animation only: the skill runs on";
    EXPECT_FALSE(c.Alive.IsRegisterForHeal) << "but the heal request goes";
    EntityUtil::StopEntity(*unit, StopOption::All);
    EXPECT_EQ(first.Cancels, 1);

    int deaths = 0;
    auto onDeath = [&deaths](Components::IUnitComponent*) { ++deaths; };
    // The event is given the address of the lambda, so onDeath has to stay in scope until the
    // death routine has run.
    c.Unit.OnDeath.Register(&onDeath);
    c.Alive.DeathAnimationName = "Death";
    // Health is still 10 here: it is the routine that makes the unit dead, not an empty health
    // bar. It also has to free the unit's grid nodes and take it out of the register.
    EntityUtil::RunDeathRoutine(c.Unit, c.Alive, &c.World, &c.Animation, &c.Effects, c.Status);
    EXPECT_TRUE(AliveUtil::IsDead(*unit));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(c.World.CurrentNodes.Count, 0);
    EXPECT_EQ(c.Animation.Animator->CurrentState(), "Death");
    EXPECT_FALSE(UnitRegister::Entities().Contains(unit->Id()));
}

}  // namespace
