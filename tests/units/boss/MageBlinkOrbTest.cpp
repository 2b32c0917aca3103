/*
 * Tests the blink, which turns the boss's next moves into instant jumps, and the orb ring, which
 * hurts units around the boss for a set time. Moves go through static hooks on the controllers,
 * shared by all bosses; SetUp fills them with a recorder, so a walk adds an entry to walks and
 * leaves the boss where it is, whereas a blink changes its position. Both skills leave something
 * running after the cast, so the tests also destroy the boss midway and check that nothing reaches
 * the released skill.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BossSkillTestFixture.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/skills/mage/BossMageMoveBlinkComponent.h"
#include "units/boss/skills/mage/BossMageOrbSummonComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMageMoveBlinkComponent;
using BossSkills::BossMageOrbSummonComponent;

class MageBlinkOrbTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        // The controllers' walking hooks, recorded: a walk is a call here.
        auto walk = [this](Bosses::Boss&, Platform::Vector3 to) { walks.push_back(to); };
        // The original and the current hook get the same recorder, so a walk is counted whichever
        // of the two it goes through.
        Controllers::BossController::GoToPositionOriginalMethod() = walk;
        Controllers::BossController::GoToPositionMethod() = walk;
        Controllers::AIBossController::GoToPositionOriginalMethod() = walk;
        Controllers::AIBossController::GoToPositionMethod() = walk;
    }
    void TearDown() override {
        // The base goes first, so the hooks can still be called while it tears down.
        BossSkillTestFixture::TearDown();
        Controllers::BossController::GoToPositionOriginalMethod() = nullptr;
        Controllers::BossController::GoToPositionMethod() = nullptr;
        Controllers::AIBossController::GoToPositionOriginalMethod() = nullptr;
        Controllers::AIBossController::GoToPositionMethod() = nullptr;
    }
    template <class T>
    T* Make(const char* asset, int id, Bosses::BossController controller = Bosses::BossController::Player) {
        auto skill = LoadSkill<T>(asset, "boss/mage", id);
        T* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller}, List(std::move(skill)));
        return s;
    }
    // A floor tap as the player's controller answers it.
    void Tap(Platform::Vector3 to) { Controllers::BossController::GoToPositionMethod()(*boss, to); }
    Platform::Vector3 BossAt() const { return boss->GetTransform()->Position(); }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }

    std::vector<Platform::Vector3> walks;
    TestSupport::TestBoss* boss = nullptr;
};

// Three blinks are granted at the apply event, not at the cast, so a tap in between still walks.
// After the third blink the count is 0, carrying is unlocked and the next tap is recorded as a
// walk.
TEST_F(MageBlinkOrbTest, ThreeBlinksMakeTheNextThreeMovesInstantThenWalkingAndCarryingComeBack) {
    auto* s = Make<BossMageMoveBlinkComponent>("BossMageMoveBlink", 530);
    EXPECT_EQ(s->UniqueComponentTypeId(), 530);
    s->Cast();
    EXPECT_TRUE(boss->CarrierComponent.Locked) << "locked from the start of the body";
    Tap({0, 0, 5});
    EXPECT_EQ(walks.size(), 1u) << "before the apply event the boss still walks";
    Step(60, 0.01f);
    ASSERT_EQ(s->BlinksLeft(), 3);
    const Platform::Vector3 taps[] = {{4, 0, 0}, {4, 0, 6}, {-3, 0, 6}};
    for (int i = 0; i < 3; ++i) {
        // Read before the tap, because each blink pushes the next auto attack to 1.5 s after the
        // moment of the jump.
        const float before = Platform::Time::time();
        Tap(taps[i]);
        EXPECT_NEAR((BossAt() - taps[i]).magnitude(), 0.0f, 1e-4f) << "blink " << i;
        EXPECT_NEAR(boss->NextAutoAttackTime, before + 1.5f, 1e-4f) << "blink " << i;
        // Still locked after blinks 0 and 1, free again with the last one.
        EXPECT_EQ(boss->CarrierComponent.Locked, i < 2) << "blink " << i;
    }
    EXPECT_EQ(s->BlinksLeft(), 0);
    EXPECT_EQ(walks.size(), 1u);
    Tap({0, 0, 0});
    EXPECT_EQ(walks.size(), 2u) << "the fourth move walks";
    // The recorder moves nobody, so the boss still stands where the third blink put it.
    EXPECT_NEAR((BossAt() - taps[2]).magnitude(), 0.0f, 1e-4f);
    ASSERT_FALSE(services->Played.empty());
    EXPECT_EQ(services->Played.back().GfxId, 7201);
}

// Each case starts with a new boss at the origin and three blinks. A counted blink leaves 2, an
// uncounted one leaves 3.
TEST_F(MageBlinkOrbTest, BlinkDestinationsByLevelKindAndBlinksThatAreNotCounted) {
    struct Case {
        const char* name;
        bool ranked;
        Platform::Vector3 tap;
        Platform::Vector3 landing;
        bool counted;
    } cases[] = {
        {"ranked: the last walkable point on the straight line", true, {0, 0, 10}, {0, 0, 6}, true},
        {"ranked: a tap on the boss itself stays", true, {0, 0, 0}, {0, 0, 0}, false},
        {"other levels: the walkable point nearest the tap", false, {3, 0, 4}, {3, 0, 4}, true},
        {"within the minimum distance: moved, not counted", false, {0.2f, 0, 0}, {0.2f, 0, 0}, false},
    };
    // Caps the straight line at 6, so the ranked tap at z = 10 lands at z = 6. The other cases
    // stay within it.
    services->StraightLineReach = 6.0f;
    for (const auto& c : cases) {
        auto* s = Make<BossMageMoveBlinkComponent>("BossMageMoveBlink", 530);
        services->Ranked = c.ranked;
        // Both fields are set so that they agree. A tap 0.2 away has a squared distance of 0.04,
        // below 0.25: the boss moves, but no blink is used up.
        boss->MovementComponent.MinDistance = 0.5f;
        boss->MovementComponent.MinDistanceSqr = 0.25f;
        s->Cast();
        Step(60, 0.01f);
        ASSERT_EQ(s->BlinksLeft(), 3) << c.name;
        Tap(c.tap);
        EXPECT_NEAR((BossAt() - c.landing).magnitude(), 0.0f, 1e-3f) << c.name;
        EXPECT_EQ(s->BlinksLeft(), c.counted ? 2 : 3) << c.name;
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

TEST_F(MageBlinkOrbTest, TwoCastsAddUpAndACancelBeforeTheApplyLeavesCarryingFree) {
    auto* s = Make<BossMageMoveBlinkComponent>("BossMageMoveBlink", 530);
    s->Cast();
    Step(20, 0.01f);
    // 0.2 s into the cast is before the apply, so there are no blinks to keep and the lock taken
    // at the start must be given back.
    s->CancelCast();
    EXPECT_FALSE(boss->CarrierComponent.Locked) << "nothing was granted, nothing holds carrying off";
    EXPECT_EQ(s->BlinksLeft(), 0);
    Tap({0, 0, 5});
    EXPECT_EQ(walks.size(), 1u);

    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(150, 0.01f);
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(20, 0.01f);
    s->CancelCast();
    // The same early cancel as above, but three blinks from the finished cast remain, so this time
    // the lock has to stay.
    EXPECT_TRUE(boss->CarrierComponent.Locked) << "blinks of the first cast are still pending";
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(150, 0.01f);
    // Two completed casts of three each; the two cancelled ones added nothing.
    EXPECT_EQ(s->BlinksLeft(), 6);
}

// Player and AI bosses have separate hooks, so both must be put back when the boss goes away with
// three blinks unused.
TEST_F(MageBlinkOrbTest, ReleasingTheBossWithBlinksPendingPutsTheWalkBack) {
    for (auto controller : {Bosses::BossController::Player, Bosses::BossController::AI}) {
        walks.clear();
        auto* s = Make<BossMageMoveBlinkComponent>("BossMageMoveBlink", 530, controller);
        s->Cast();
        // The AI cast waits for its pre-caster, while the player's starts by itself.
        if (controller == Bosses::BossController::AI) LastPreCaster()->Complete();
        Step(60, 0.01f);
        ASSERT_EQ(s->BlinksLeft(), 3);
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
        // Under the sanitizer: the hook no longer reaches the released skill.
        auto* other = TestSupport::MakeTestBoss({.Name = "Other", .Controller = controller}, {});
        auto& hook = controller == Bosses::BossController::AI ? Controllers::AIBossController::GoToPositionMethod()
                                                              : Controllers::BossController::GoToPositionMethod();
        // The hook is shared, so another boss without skills can call it. Exactly one recorded
        // walk shows that the recorder is back in place.
        hook(*other, {0, 0, 4});
        EXPECT_EQ(walks.size(), 1u);
        Platform::Object::Destroy(other->GetGameObject());
        Step(1, 0.01f);
    }
}

// One check every 20 frames over 1000 frames gives about 50 hits of 12, or some 600 health. The
// unit at distance 2 takes them and the one at 5 stays out of reach.
TEST_F(MageBlinkOrbTest, TheOrbsHurtAroundTheChestAboutEveryTwentyFramesForTheirLifetime) {
    auto* s = Make<BossMageOrbSummonComponent>("BossMageOrbSummon", 700);
    EXPECT_EQ(s->UniqueComponentTypeId(), 700);
    auto* near = Hero("Near", {2, 0, 0}, 10000.0f);
    auto* far = Hero("Far", {5, 0, 0}, 10000.0f);
    s->Cast();
    Step(60, 0.01f);
    ASSERT_EQ(services->OrbHoldersUsed.size(), 1u);
    EXPECT_EQ(services->OrbHoldersUsed[0], 7301);
    EXPECT_EQ(s->RunningRings(), 1);
    // The ring is already running, so the cancel must not end it.
    s->CancelCast();
    // 10 s at 100 frames a second: a check every 20 frames, the first within 10 frames.
    Step(1000, 0.01f);
    // Turns lost health back into a number of hits. One either way is allowed, as the first check
    // may fall anywhere in its first 10 frames.
    const float hits = (10000.0f - Health(near)) / 12.0f;
    EXPECT_GE(hits, 49.0f);
    EXPECT_LE(hits, 51.0f);
    EXPECT_FLOAT_EQ(Health(far), 10000.0f);
    EXPECT_EQ(s->RunningRings(), 0) << "the lifetime is over";
    const float after = Health(near);
    Step(100, 0.01f);
    EXPECT_FLOAT_EQ(Health(near), after);
}

TEST_F(MageBlinkOrbTest, ReleasingTheBossEndsItsOrbsSoNoneCallsTheReleasedSkill) {
    auto* s = Make<BossMageOrbSummonComponent>("BossMageOrbSummon", 700);
    auto* near = Hero("Near", {1, 0, 0}, 10000.0f);
    s->Cast();
    Step(100, 0.01f);
    ASSERT_EQ(s->RunningRings(), 1);
    // About a second into a lifetime of ten, so the ring would have plenty of checks left.
    Platform::Object::Destroy(boss->GetGameObject());
    Step(1, 0.01f);
    // Read after the release, so earlier hits do not count. The 300 frames that follow would hold
    // about 15 more checks.
    const float after = Health(near);
    Step(300, 0.01f);
    EXPECT_FLOAT_EQ(Health(near), after);
}

}  // namespace
}  // namespace BossTests
