/*
 * Tests a skill that marks three spots around the boss when it applies and brings a summoned unit
 * to each after a delay. The delay runs on WaitForSecondsManager, which the fixture sets up for
 * each test, while PendingSummons tells how many units are marked but not yet there. The fake
 * services record the effects played, the summon positions and the expiry times. Cancelling or
 * releasing the skill between mark and arrival must drop the waiting units.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BossSkillTestFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "units/boss/skills/shared/BossSummonAttackComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossSummonAttackComponent;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;

class SharedSummonTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        WaitForSecondsManager::Setup();
    }
    // The engine is reset while the timer manager still exists, so bosses and skills torn down by
    // it can still reach their timers; the base fixture goes last.
    void TearDown() override {
        Platform::Engine::Reset();
        WaitForSecondsManager::Release();
        BossSkillTestFixture::TearDown();
    }
    // Level 6 and health 1000 are values the summons are later measured against: they take the
    // boss's level and half its health.
    BossSummonAttackComponent* Make(Bosses::BossController controller, float scale = 1.0f) {
        auto skill = LoadSkill<BossSummonAttackComponent>("BossSummonAttack", "boss/any", 410);
        auto* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller, .Team = Teams::PlayerTeam, .Scale = scale, .Level = 6, .Health = 1000.0f},
                                         List(std::move(skill)));
        return s;
    }
    // Picks the mark effect out of everything played, in the order it was played, so that mark i
    // can be compared with summon i.
    std::vector<Platform::Vector3> SpawnEffects() const {
        std::vector<Platform::Vector3> at;
        for (const auto& p : services->Played) {
            if (p.GfxId == 4103) at.push_back(p.Position);
        }
        return at;
    }
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(SharedSummonTest, ThreeSummonsAreMarkedAtTheApplyAndAppearADelayLaterBesideWhereTheBossThenStands) {
    // Large enough that points up to 4 from the boss stay on walkable ground before and after its
    // move to x = 5; a spawn point shifted back inside would spoil the comparison.
    services->WalkableHalfSize = 30.0f;
    auto* s = Make(Bosses::BossController::Player, 1.5f);
    EXPECT_EQ(s->UniqueComponentTypeId(), 410);
    EXPECT_EQ(s->PreCaster(), nullptr);
    EXPECT_NE(std::find(services->Calls.begin(), services->Calls.end(), "BakeEntity SummonedMinion 3"), services->Calls.end());
    EXPECT_NE(std::find(services->Baked.begin(), services->Baked.end(), std::pair<int, int>{4103, 1}), services->Baked.end());
    s->Cast();
    EXPECT_FLOAT_EQ(s->CurrentCooldown(), 20.0f);
    Step(60, 0.01f);
    const auto marks = SpawnEffects();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NE(marks[0], marks[1]);
    EXPECT_NE(marks[1], marks[2]);
    for (const auto& m : marks) EXPECT_LE(m.magnitude(), 4.0f + 1e-4f) << "within the spawn radius";
    EXPECT_EQ(s->PendingSummons(), 3);
    EXPECT_TRUE(services->Summoned.empty());

    // Moved between mark and arrival: the summons keep their offsets but follow the boss, so a
    // mark at (1, 0, 2) brings a unit at (6, 0, 2).
    boss->GetTransform()->SetPosition({5, 0, 0});
    Step(110, 0.01f);
    ASSERT_EQ(services->Summoned.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LT((services->Summoned[i] - Platform::Vector3(5, 0, 0) - marks[i]).magnitude(), 1e-4f) << "summon " << i;
    }
    auto* unit = services->SummonedUnits[0];
    auto* attributes = unit->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    ASSERT_NE(attributes, nullptr);
    ASSERT_NE(attributes->Health, nullptr);
    EXPECT_FLOAT_EQ(attributes->Health->CurrentValue, 500.0f) << "half the boss's default health";
    EXPECT_FLOAT_EQ(attributes->Health->DefaultValue, 500.0f);
    EXPECT_FLOAT_EQ(unit->GetTransform()->LocalScale().x, 1.5f);
    EXPECT_EQ(unit->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)->GetLevel(), 6);
    EXPECT_EQ(services->Expiries, std::vector<float>(3, 15.0f));
}

TEST_F(SharedSummonTest, ACancelDropsEveryPendingSummonAndAReleaseLeavesNothingToCome) {
    auto* s = Make(Bosses::BossController::Player);
    s->Cast();
    Step(60, 0.01f);
    ASSERT_EQ(s->PendingSummons(), 3);
    s->CancelCast();
    EXPECT_EQ(s->PendingSummons(), 0);
    // Runs well past the delay, so a timer that survived the cancel would have produced its unit
    // by now.
    Step(150, 0.01f);
    EXPECT_TRUE(services->Summoned.empty());

    // The first cast started a 20 second cooldown, which would stand in the way of the second.
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(60, 0.01f);
    ASSERT_EQ(s->PendingSummons(), 3);
    // Same point in the cast as before, but the skills are released instead of cancelled.
    boss->ReleaseSkills();
    Step(150, 0.01f);
    EXPECT_TRUE(services->Summoned.empty());
}

TEST_F(SharedSummonTest, WithoutATimerToWaitOnTheSummonsComeAtTheApply) {
    auto* s = Make(Bosses::BossController::Player);
    // The timer manager is gone: a delayed summon gets no timer (id 0) and must not wait forever.
    WaitForSecondsManager::Release();
    s->Cast();
    Step(60, 0.01f);
    EXPECT_EQ(s->PendingSummons(), 0);
    EXPECT_EQ(services->Summoned.size(), 3u);
    // The units are already there, so neither the cancel nor the release may add to them.
    s->CancelCast();
    boss->ReleaseSkills();
    EXPECT_EQ(services->Summoned.size(), 3u);
}

TEST_F(SharedSummonTest, TheAIBossWalksToItsDiameterFirst) {
    auto* s = Make(Bosses::BossController::AI);
    auto* pre = static_cast<TestSupport::FakePreCaster*>(s->PreCaster());
    ASSERT_NE(pre, nullptr);
    EXPECT_FLOAT_EQ(pre->Range, boss->WorldEntityComponent.Diameter);
    s->Cast();
    // The AI's cast only begins the walk; the boss counts as casting once the pre-caster reports
    // its arrival.
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    pre->Complete();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
}

}  // namespace
}  // namespace BossTests
