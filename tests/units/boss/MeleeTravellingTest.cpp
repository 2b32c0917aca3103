/*
 * Checks three boss skills that go on over many frames after their release: a wave that runs along
 * a line, a charge that ends with its distance or its clip, and a spin that hits at intervals.
 * Make adds the clips before the boss is set up, AimAndRelease takes a cast through its aim, and
 * Step moves time on. Registered then tells whether a skill still sits in the frame loop, which it
 * has to leave when its work ends or when it is released. Damage is read from the health of units
 * placed at chosen points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "units/boss/skills/melee/BossMeleeLineRangeComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveLineComponent.h"
#include "units/core/combat/CombatUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleeLineRangeComponent;
using BossSkills::BossMeleeMoveDamageIntervalComponent;
using BossSkills::BossMeleeMoveLineComponent;
using Corvane::Gameplay::GameLoop::GameLoopManager;

class MeleeTravellingTest : public BossSkillTestFixture {
protected:
    // Hands the skill to a new boss and returns a raw pointer that is good while the boss keeps
    // it. The clips have to be in place before SetUpNow, and they carry no events, so the charge
    // and the spin cannot depend on one.
    template <class T>
    T* Make(std::unique_ptr<T> skill, Bosses::BossController controller, float attackSpeed = 0.0f) {
        auto* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed, .SetUp = false}, List(std::move(skill)));
        auto* animator = boss->GetGameObject()->GetComponent<Platform::Animator>();
        animator->AddClip(Platform::AnimationClip{"Charge", 1.0f, false, {}});
        animator->AddClip(Platform::AnimationClip{"Spin", 1.0f, false, {}});
        boss->SetUpNow();
        return s;
    }
    static nlohmann::json Wave(float duration, float interval) {
        return nlohmann::json{
            {"Kind", "BossMeleeLineRange"},
            {"Definition",
             {{"BasicBossSkillSettings", {{"Cooldown", 8.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}}},
              {"DamageSettings", {{"AttackRange", 12.0}, {"Damage", 50.0}, {"DamageRadius", 1.5}, {"DamageOptions", {{"CanKill", true}}}}},
              {"Duration", duration},
              {"CheckCollisionInterval", interval}}}};
    }
    BossMeleeLineRangeComponent* MakeWave(float duration, float interval) {
        auto skill = FromJson(Wave(duration, interval), 600);
        // FromJson gives a pointer to a base type, so ownership is released, cast to the wave type
        // and wrapped again for Make, which deduces its return type from it.
        return Make(std::unique_ptr<BossMeleeLineRangeComponent>(dynamic_cast<BossMeleeLineRangeComponent*>(skill.release())),
                    Bosses::BossController::Player);
    }
    // Cast has to come first, because it opens the aim that Complete then finishes. A failed
    // ASSERT_NE leaves this helper only, not the calling test, and it requires the helper to
    // return void.
    template <class S>
    void AimAndRelease(S* s, Platform::Vector3 at) {
        s->Cast();
        auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
        ASSERT_NE(pre, nullptr);
        pre->Target = at;
        pre->Complete();
    }
    // Takes the frame loop's interface, so the one helper serves all three skills; the list is
    // searched by address.
    bool Registered(Corvane::Gameplay::GameLoop::IUpdatable* s) const {
        const auto& list = GameLoopManager::Updatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MeleeTravellingTest, AWaveChecksAtItsStartAndThenEveryIntervalAndMissesWhatStandsOnlyAtItsEnd) {
    // Duration 1, interval 0.25, length 12: the checks are centred near 0, 3, 6 and 9, radius 1.5.
    struct Case {
        const char* name;
        Platform::Vector3 at;
        // The distance to the nearest check centre decides. The unit at x = 2 is 2 away from the
        // centre at 6, and the one at 11.5 is 2.5 away from the centre at 9, both more than the
        // radius of 1.5.
        bool hit;
    } cases[] = {
        {"at the first check", {0, 0, 1}, true},
        {"at a later check", {0, 0, 6}, true},
        {"beside the line", {2, 0, 6}, false},
        {"only at the far end", {0, 0, 11.5f}, false},
    };
    auto* s = MakeWave(1.0f, 0.25f);
    EXPECT_EQ(s->UniqueComponentTypeId(), 600);
    std::vector<TestSupport::TestMeleeUnit*> units;
    for (const auto& c : cases) units.push_back(Hero(c.name, c.at, 200.0f));
    AimAndRelease(s, {0, 0, 12});
    // Two seconds leave room for the clip to release the wave and for the wave's own second.
    Step(200, 0.01f);
    for (std::size_t i = 0; i < units.size(); ++i) EXPECT_EQ(Health(units[i]) < 200.0f, cases[i].hit) << cases[i].name;
    EXPECT_EQ(s->RunningWaves(), 0);
    EXPECT_FALSE(Registered(s));
}

TEST_F(MeleeTravellingTest, EachWaveHurtsAUnitOnceAndOutlivesACancelledCast) {
    // With an interval of one frame, the circle covers the unit at z = 4 while its centre goes
    // from 2.5 to 5.5. At 12 units a second that is about 25 checks, which would be deadly if each
    // one hurt.
    auto* s = MakeWave(1.0f, 0.01f);
    auto* inPath = Hero("InPath", {0, 0, 4}, 200.0f);
    AimAndRelease(s, {0, 0, 12});
    // The wave has just started and is still near the boss, so the damage expected below can only
    // come after the cancel.
    Step(52, 0.01f);
    ASSERT_EQ(s->RunningWaves(), 1);
    s->CancelCast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    Step(150, 0.01f);
    EXPECT_FLOAT_EQ(Health(inPath), 150.0f) << "inside at many checks, hurt once, after the cast was cancelled";
    // The wave's cooldown of 8 s is still running after these two seconds, so it is cleared by
    // hand to allow the second cast.
    s->SetCurrentCooldown(0.0f);
    AimAndRelease(s, {0, 0, 12});
    Step(200, 0.01f);
    EXPECT_FLOAT_EQ(Health(inPath), 100.0f) << "a second wave hurts it once more";
}

TEST_F(MeleeTravellingTest, AWaveWithoutDurationEndsAtItsFirstUpdate) {
    // With a duration of zero the end is found before the first check, so even a unit at z = 1,
    // which a longer wave hits at its start, keeps its 200.
    auto* s = MakeWave(0.0f, 0.25f);
    auto* near = Hero("Near", {0, 0, 1}, 200.0f);
    AimAndRelease(s, {0, 0, 12});
    Step(200, 0.01f);
    EXPECT_EQ(s->RunningWaves(), 0);
    EXPECT_FALSE(Registered(s));
    EXPECT_FLOAT_EQ(Health(near), 200.0f);
}

TEST_F(MeleeTravellingTest, TheChargeRunsToTheLastWalkablePointAndHurtsEachEnemyOnce) {
    // Straight-line walking stops after 6 units, which cuts the aim at 20 down to a charge of 6.
    services->StraightLineReach = 6.0f;
    auto* s = Make(LoadSkill<BossMeleeMoveLineComponent>("BossMeleeMoveLine", "boss/warrior", 590), Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 590);
    auto* beside = Hero("Beside", {1, 0, 1}, 200.0f);
    AimAndRelease(s, {0, 0, 20});
    EXPECT_FLOAT_EQ(s->DistanceToMove(), 6.0f);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 12.0f);
    // The charge clip would carry the boss; here it walks by hand, slower than the clip's second.
    for (int i = 0; i < 10; ++i) Step(1, 0.01f);
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_FLOAT_EQ(Health(beside), 145.0f) << "beside the boss at ten checks, hurt once";
    // Puts the boss at the end of the distance. About 0.1 s of the one-second clip has passed, so
    // it is the distance and not the clip that ends the charge.
    boss->GetTransform()->SetPosition({0, 0, 6});
    Step(1, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_FALSE(Registered(s));
}

TEST_F(MeleeTravellingTest, AChargeAimedAtTheBossOrHeldInPlaceEnds) {
    auto* s = Make(LoadSkill<BossMeleeMoveLineComponent>("BossMeleeMoveLine", "boss/warrior", 590), Bosses::BossController::Player);
    auto* beside = Hero("Beside", {1, 0, 0}, 200.0f);
    // Aiming at the boss's own place gives a direction of zero length. Turning to it must not put
    // NaN into the rotation, hence the check below.
    AimAndRelease(s, {0, 0, 0});
    EXPECT_FLOAT_EQ(s->DistanceToMove(), 0.0f);
    EXPECT_FALSE(std::isnan(boss->GetTransform()->Rotation().x));
    Step(1, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "no length: it ends at its first update";
    EXPECT_FLOAT_EQ(Health(beside), 200.0f);

    s->SetCurrentCooldown(0.0f);
    AimAndRelease(s, {0, 0, 8});
    // 0.9 s is still within the clip's second; the 20 frames after it bring the total to 1.1 s and
    // past the end.
    Step(90, 0.01f);
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    Step(20, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "held in place, it ends once the charge clip's second is over";
}

TEST_F(MeleeTravellingTest, TheSpinLastsItsDurationOverTheAttackSpeedAndCoolsDownOnEveryEnd) {
    auto* s = Make(LoadSkill<BossMeleeMoveDamageIntervalComponent>("BossMeleeMoveDamageInterval", "boss/warrior", 380),
                   Bosses::BossController::Player, 5000.0f);
    EXPECT_EQ(s->UniqueComponentTypeId(), 380);
    EXPECT_EQ(s->PreCaster(), nullptr);
    // The speed is read back instead of being worked out from the attribute, and the frame counts
    // below are derived from it.
    const float speed = s->AttackSpeed();
    ASSERT_GT(speed, 1.5f);
    auto* near = Hero("Near", {1, 0, 0}, 1000.0f);
    const float defense = boss->CombatantComponent.Defense.CurrentValue;
    s->Cast();
    EXPECT_LE(s->CurrentCooldown(), 0.0f) << "no cooldown while it spins";
    Step(2, 0.01f);
    EXPECT_TRUE(Registered(s));
    EXPECT_GT(boss->CombatantComponent.Defense.CurrentValue, defense) << "the attribute effects are on";
    // The spin lasts 3 s at speed 1, so at speed 2 this gives 150 frames. Two have run and 144
    // follow, which stops four frames short of the end; the ten after that go past it.
    const int lasting = Platform::Mathf::FloatToInt(3.0f / speed * 100.0f);
    Step(lasting - 6, 0.01f);
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    // One hit costs 15, so a fall from 1000 to 925 counts as 5 hits. Rounding first takes out the
    // float error.
    const int hits = Platform::Mathf::FloatToInt(std::round((1000.0f - Health(near)) / 15.0f));
    EXPECT_GE(hits, 5) << "a hit every half interval at twice the speed";
    Step(10, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 15.0f);
    EXPECT_FALSE(Registered(s));
    EXPECT_GT(boss->CombatantComponent.Defense.CurrentValue, defense) << "the effects outlive the spin";
}

TEST_F(MeleeTravellingTest, AnAISpinTakesTheNextTargetWhenOneDiesAndEndsWithoutOne) {
    auto* s = Make(LoadSkill<BossMeleeMoveDamageIntervalComponent>("BossMeleeMoveDamageInterval", "boss/warrior", 380),
                   Bosses::BossController::AI);
    auto* first = Hero("First", {2, 0, 0}, 1000.0f);
    auto* second = Hero("Second", {0, 0, 3}, 1000.0f);
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, first);
    s->Cast();
    s->CancelCast();
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 15.0f) << "cancelled during the approach, it still cools down";

    // The cancel above started the full 15 s, so the cooldown is cleared before casting again.
    s->SetCurrentCooldown(0.0f);
    CombatUtil::SetCurrentTarget(boss->CombatantComponent, first);
    s->Cast();
    static_cast<TestSupport::FakePreCaster*>(s->PreCaster())->Complete();
    Step(5, 0.01f);
    // A dying unit leaves the world grid and tells of its death (its controller's work, done here by hand).
    auto kill = [](TestSupport::TestMeleeUnit* unit) {
        // The unit leaves the grid before its death is told, so a search for the next target that
        // follows the callback cannot find the dead one.
        World::WorldManager::RemoveEntity(unit->Components.World);
        unit->Components.Unit.GetOnDeathCallback().Call(&unit->Components.Unit);
    };
    kill(first);
    Step(1, 0.01f);
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    ASSERT_NE(CombatUtil::GetCurrentTarget(boss->CombatantComponent), nullptr);
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent)->GetGOName(), "Second");
    kill(second);
    Step(1, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "no enemy left in range";
    EXPECT_FALSE(Registered(s));
}

TEST_F(MeleeTravellingTest, ReleasedTravellingSkillsLeaveTheFrameLoop) {
    auto* wave = MakeWave(5.0f, 0.1f);
    AimAndRelease(wave, {0, 0, 12});
    Step(60, 0.01f);
    ASSERT_TRUE(Registered(wave));
    boss->ReleaseSkills();
    EXPECT_FALSE(Registered(wave));
    // Nothing is expected after this point: the steps would show a leftover call into the released
    // skill as a crash.
    Platform::Object::Destroy(boss->GetGameObject());
    Step(10, 0.01f);
}

}  // namespace
}  // namespace BossTests
