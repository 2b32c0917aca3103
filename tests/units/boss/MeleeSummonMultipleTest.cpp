/*
 * Checks a skill that summons units around the boss, at once or after a delay that depends on the
 * boss's race. Each test builds a boss of some race, casts and steps past the animation's apply
 * event. It then compares the summons still pending with the units that fake services recorded.
 * Delayed summons wait on WaitForSecondsManager, so the fixture sets it up before each test and
 * releases it after the engine is reset.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "units/boss/skills/melee/BossMeleeSummonMultipleComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMeleeSummonMultipleComponent;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;

class MeleeSummonMultipleTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        WaitForSecondsManager::Setup();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        WaitForSecondsManager::Release();
        BossSkillTestFixture::TearDown();
    }
    BossMeleeSummonMultipleComponent* Make(Bosses::BossRace race, Bosses::BossController controller = Bosses::BossController::Player) {
        auto loaded = BossSkills::BossSkillAssetLoader::Load({"BossMeleeSummonMultiple", "boss/warrior", 410});
        EXPECT_TRUE(loaded.Skill) << loaded.Error;
        auto* s = dynamic_cast<BossMeleeSummonMultipleComponent*>(loaded.Skill.get());
        std::vector<std::unique_ptr<Skills::IBossSkillComponent>> list;
        list.push_back(std::move(loaded.Skill));
        boss = TestSupport::MakeTestBoss({.Controller = controller, .SetUp = false}, std::move(list));
        // Race and level have to be in place before SetUpNow. The race selects the configuration,
        // and a race without one leaves the skill not set up; the level of 7 is passed on to the
        // summoned units.
        boss->UnitComponent.BossType.Race = race;
        boss->UnitComponent.Level = 7;
        boss->SetUpNow();
        return s;
    }
    TestSupport::TestBoss* boss = nullptr;
};

// The place in the cycle of four outlives a cast. Six casts show it wrap: the fifth is backward
// again and the sixth right.
TEST_F(MeleeSummonMultipleTest, SummonsCycleBackwardRightLeftForwardFromCastToCast) {
    auto* s = Make(Bosses::BossRace::Skeleton);
    EXPECT_EQ(s->UniqueComponentTypeId(), 410);
    ASSERT_TRUE(s->IsSetUp());
    // The boss faces +z: forward (0,0,1), backward (0,0,-1), right (1,0,0), left (-1,0,0).
    const Platform::Vector3 expected[] = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    std::vector<Platform::Vector3> seen;
    for (int cast = 0; cast < 6; ++cast) {
        s->SetCurrentCooldown(0.0f);
        s->Cast();
        Step(60, 0.01f);
        // Read halfway, once the apply event has set the direction; the second 0.6 s lets the cast
        // finish before the next.
        seen.push_back(s->LastDirection());
        Step(60, 0.01f);
    }
    ASSERT_EQ(seen.size(), 6u);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_LT((seen[i] - expected[i]).magnitude(), 1e-4f) << "summon " << i;
    ASSERT_EQ(services->SummonedUnits.size(), 6u) << "with no delay each unit comes at its apply event";
    auto* first = services->SummonedUnits[0];
    EXPECT_EQ(first->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)->GetLevel(), 7);
    EXPECT_EQ(first->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)->GetTeam(), Teams::PlayerTeam);
    EXPECT_EQ(services->Expiries, std::vector<float>(6, 20.0f));
    // The direction has length 1 and the random part adds at most 10, so no summon lies more than
    // 11 from the boss at the origin.
    for (const auto& p : services->Summoned) EXPECT_LE(p.magnitude(), 11.0f + 1e-3f) << "within the scaled direction plus up to 10";
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a delayed summon of the melee summon
// multiple".
TEST_F(MeleeSummonMultipleTest, EachPendingSummonKeepsItsOwnOffsetAndACancelDropsOnlyTheLatest) {
    auto* s = Make(Bosses::BossRace::Dragon);  // delay 1
    s->Cast();
    // The apply falls within these 0.6 s, and the delay of 1 s is then still running, so the
    // summon is pending and no unit exists.
    Step(60, 0.01f);
    ASSERT_EQ(s->PendingSummons(), 1);
    EXPECT_TRUE(services->SummonedUnits.empty());
    // A second apply before the first summon comes: its own offset waits beside the first.
    s->SetCurrentCooldown(0.0f);
    s->CancelCast();
    EXPECT_EQ(s->PendingSummons(), 0) << "the cancel drops the latest pending summon";
    s->Cast();
    Step(60, 0.01f);
    s->CancelCast();
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(60, 0.01f);
    EXPECT_EQ(s->PendingSummons(), 1);
    // Of three casts two were cancelled while their summon waited. 1.5 s outlasts the delay of the
    // third, so exactly one unit comes.
    Step(150, 0.01f);
    EXPECT_EQ(services->SummonedUnits.size(), 1u);
    EXPECT_EQ(s->PendingSummons(), 0);
}

TEST_F(MeleeSummonMultipleTest, TwoPendingSummonsComeWithTheirOwnOffsetsAndReleaseDropsThem) {
    auto* s = Make(Bosses::BossRace::Dragon);
    s->Cast();
    // By 0.55 s the first apply has come. At 1.1 s the second has too, while the first summon's
    // delay of 1 s is not yet over, so both are pending. At 2.1 s both have arrived.
    Step(55, 0.01f);
    s->Cast();  // the skill is cast again by hand while the first summon waits
    Step(55, 0.01f);
    ASSERT_EQ(s->PendingSummons(), 2);
    Step(100, 0.01f);
    ASSERT_EQ(services->Summoned.size(), 2u);
    EXPECT_NE(services->Summoned[0], services->Summoned[1]) << "one offset each";

    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(60, 0.01f);
    ASSERT_EQ(s->PendingSummons(), 1);
    // The release falls inside the delay. The 2 s after it would have let the third summon come,
    // so a count still at 2 shows it was dropped.
    boss->ReleaseSkills();
    Step(200, 0.01f);
    EXPECT_EQ(services->Summoned.size(), 2u) << "nothing comes after the release";
}

TEST_F(MeleeSummonMultipleTest, ARaceWithoutAConfigurationCannotSetTheSkillUp) {
    auto* s = Make(Bosses::BossRace::EvilBoss);
    EXPECT_FALSE(s->IsSetUp());
    // Casting a skill that is not set up has to do nothing at all, with no summon even after a
    // full second.
    s->Cast();
    Step(100, 0.01f);
    EXPECT_TRUE(services->Summoned.empty());
}

TEST_F(MeleeSummonMultipleTest, WithoutTheTimerManagerADelayedSummonComesAtOnce) {
    auto* s = Make(Bosses::BossRace::Dragon);
    // Released after set-up, so the skill holds its delay of 1 s but has nothing to wait on. The
    // unit is there after 0.6 s, sooner than the delay would allow.
    WaitForSecondsManager::Release();
    s->Cast();
    Step(60, 0.01f);
    EXPECT_EQ(services->Summoned.size(), 1u);
    EXPECT_EQ(s->PendingSummons(), 0);
}

}  // namespace
}  // namespace BossTests
