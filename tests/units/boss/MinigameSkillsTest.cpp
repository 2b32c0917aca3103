/*
 * Checks three skills that report to a minigame: a shot that reports rings, a hammer that strikes
 * holes, and a kick that sends off a ball. A recording minigame, created as a local object, notes
 * what it is told, and units are tied to its rings or holes by their ids. The shots are recorded
 * too, and CheckAt tests a chosen point of a chosen launch, so no projectile has to fly. The
 * minigame object has to exist before the skill reports, and it lasts until the end of its scope.
 */
#include <gtest/gtest.h>

#include "RangedSkillTestFixture.h"
#include "support/RecordingMinigames.h"
#include "units/boss/skills/minigame/BossSoccerKickComponent.h"
#include "units/boss/skills/minigame/MinionGeniusComponent.h"
#include "units/boss/skills/minigame/MinionHammerTimeComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossSoccerKickComponent;
using BossSkills::MinionGeniusComponent;
using BossSkills::MinionHammerTimeComponent;
using Mole = TestSupport::RecordingHammerTimeMinigame::Mole;

class MinigameSkillsTest : public RangedSkillTestFixture {
protected:
    // The base class is set up first, so that the folder chosen here is the one in force when the
    // tests load their skills.
    void SetUp() override {
        RangedSkillTestFixture::SetUp();
        folder = "boss/any";
    }
    MinionGeniusComponent* MakeGenius(bool withEndEvent = true) {
        auto* s = MakeAs<MinionGeniusComponent>("MinionGenius", Bosses::BossController::Player);
        if (withEndEvent) {
            AddClip(Platform::AnimationClip{"Shoot", 1.0f, false, {{"OnSkillApply", 0.3f}, {"OnEndApply", 0.6f}}});
        } else {
            AddClip(Platform::AnimationClip{"Shoot", 1.0f, false, {{"OnSkillApply", 0.3f}}});
        }
        // The clip is added after the boss was made, so Bake comes last to let the skill take in
        // the clip's events.
        s->Bake();
        return s;
    }
    // One Genius shot aimed straight ahead, up to the end of its clip.
    void Shoot(MinionGeniusComponent* s) {
        // A finished shot opens the aim again by itself, so Cast is needed only when no aim is
        // running.
        if (!LastPreCaster()->Running) s->Cast();
        LastPreCaster()->Target = {0, 0, 10};
        LastPreCaster()->Complete();
        Step(110, 0.01f);
    }
};

TEST_F(MinigameSkillsTest, TheGeniusShotReportsEachRingOncePerShotAndAimsAgainAtOnce) {
    TestSupport::RecordingGeniusMinigame genius;
    auto* s = MakeGenius();
    EXPECT_EQ(s->UniqueComponentTypeId(), 1010);
    auto* pre = LastPreCaster();
    ASSERT_NE(pre, nullptr);
    EXPECT_TRUE(pre->IsGizmo);
    EXPECT_EQ(pre->Gizmo, BossSkills::GizmoType::Gauge);
    EXPECT_FLOAT_EQ(pre->Range, 12.0f);
    EXPECT_FLOAT_EQ(pre->Radius, 1.0f);
    auto* red = Hero("Red", {0, 0, 5});
    auto* blue = Hero("Blue", {0, 0, 8});
    genius.Rings[red->Id()] = 3;
    genius.Rings[blue->Id()] = 7;

    Shoot(s);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_FLOAT_EQ(projectiles->Launches[0].Range, 12.0f);
    EXPECT_GT(s->CurrentCooldown(), 0.0f);
    // One start comes from Cast and the second from the shot itself.
    EXPECT_EQ(pre->Starts, 2) << "the aiming circle is offered again right after the shot, cooldown or not";
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);

    // The circle lies half a radius behind the shot.
    EXPECT_TRUE(projectiles->CheckAt(0, {0, 0, 5.3f}));
    // With a radius of 1 the circle for 5.5 is centred at 5.0, right on Red. Only the shot's
    // memory of reported rings can make this false.
    EXPECT_FALSE(projectiles->CheckAt(0, {0, 0, 5.5f})) << "already reported by this shot";
    EXPECT_TRUE(projectiles->CheckAt(0, {0, 0, 8.4f}));
    EXPECT_EQ(genius.Hits, (std::vector<int>{3, 7}));

    Shoot(s);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    EXPECT_TRUE(projectiles->CheckAt(1, {0, 0, 5.3f})) << "a second shot reports the ring again";
    EXPECT_EQ(genius.Hits, (std::vector<int>{3, 7, 3}));
}

TEST_F(MinigameSkillsTest, TheGeniusShotReportsOnlyRingsAndNothingWithoutItsMinigame) {
    auto* s = MakeGenius();
    auto* ring = Hero("Ring", {0, 0, 5});
    Shoot(s);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    // The unit lies in the circle, centred at 4.8, but there is nobody to report to until the
    // recorder is created below.
    EXPECT_FALSE(projectiles->CheckAt(0, {0, 0, 5.3f})) << "no minigame is running";

    TestSupport::RecordingGeniusMinigame genius;
    genius.Rings[ring->Id()] = 2;
    Hero("NotARing", {0, 0, 9});
    Shoot(s);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    // The circle is centred at 8.8 and does cover the unit at 9, so the answer is false because
    // its id is missing from Rings, not because the shot missed.
    EXPECT_FALSE(projectiles->CheckAt(1, {0, 0, 9.3f})) << "a unit that is not a ring";
    EXPECT_TRUE(genius.Hits.empty());
    EXPECT_TRUE(projectiles->CheckAt(1, {0, 0, 5.3f}));
    EXPECT_EQ(genius.Hits, (std::vector<int>{2}));
}

TEST_F(MinigameSkillsTest, AGeniusClipWithoutItsEndEventEndsTheShotWithTheClipAndACancelStopsTheLoop) {
    TestSupport::RecordingGeniusMinigame genius;
    auto* s = MakeGenius(false);
    Shoot(s);
    Step(50, 0.01f);
    EXPECT_EQ(projectiles->Launches.size(), 1u);
    EXPECT_EQ(LastPreCaster()->Starts, 2) << "ended with the clip and aiming again";

    // The cancel has to close the reopened aim as well. Two seconds later the count of starts is
    // still 2, so the loop has not begun again.
    s->CancelCast();
    EXPECT_FALSE(LastPreCaster()->Running);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    Step(200, 0.01f);
    EXPECT_EQ(LastPreCaster()->Starts, 2);
}

TEST_F(MinigameSkillsTest, TheHammerStrikesTheHoleInReachAtDoubleSpeedAndReportsOnlyAMole) {
    struct Case {
        const char* name;
        bool inReach;
        Mole mole;
        bool reported;
    } cases[] = {
        {"a hole with a voucher", true, Mole::VOUCHER, true},
        {"a hole with time taken away", true, Mole::TIME_MINUS, true},
        {"an empty hole", true, Mole::NONE, false},
        {"no hole in reach", false, Mole::VOUCHER, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts with an empty Struck list.
        TestSupport::RecordingHammerTimeMinigame hammer;
        auto* s = MakeAs<MinionHammerTimeComponent>("MinionHammerTime", Bosses::BossController::AI);
        EXPECT_EQ(s->UniqueComponentTypeId(), 1000);
        EXPECT_FLOAT_EQ(s->Range, 2.5f);
        EXPECT_EQ(s->PreCaster(), nullptr);
        auto* hole = Hero("Hole", c.inReach ? Platform::Vector3{2, 0, 0} : Platform::Vector3{6, 0, 0});
        hammer.Holes[hole->Id()] = c.mole;
        s->Cast();
        // With the hole at 6 and a range of 2.5 there is nothing to strike, and a cast without a
        // target costs no cooldown.
        if (!c.inReach) {
            EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "the cast ends at once";
            EXPECT_FLOAT_EQ(s->CurrentCooldown(), 0.0f);
        } else {
            EXPECT_GT(s->CurrentCooldown(), 0.0f);
            EXPECT_GT(boss->GetTransform()->Forward().x, 0.99f) << "the boss turns to the hole";
        }
        // The "Skill" clip applies at 0.5 s; the strike runs at speed 2 whatever the boss's speed.
        Step(30, 0.01f);
        // At speed 2 the event at 0.5 s comes after 0.25 s, inside these 30 frames. At speed 1 it
        // would still be ahead and the reported cases would fail.
        EXPECT_EQ(hammer.Struck.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(s->GetCurrentCancelationType(), Skills::BossSkillCancelationType::Nothing);
        Step(50, 0.01f);
        EXPECT_FALSE(boss->SkillCasterComponent.Casting);
        // Boss and hole are removed before the next case; otherwise an old hole at x = 2 would
        // stand in reach of the next boss.
        DestroyBoss();
        Platform::Object::Destroy(hole->GetGameObject());
        Step(1, 0.01f);
    }
}

TEST_F(MinigameSkillsTest, ACancelledStrikeForgetsItsHole) {
    TestSupport::RecordingHammerTimeMinigame hammer;
    auto* s = MakeAs<MinionHammerTimeComponent>("MinionHammerTime", Bosses::BossController::AI);
    auto* hole = Hero("Hole", {2, 0, 0});
    hammer.Holes[hole->Id()] = Mole::TIME_PLUS;
    s->Cast();
    Step(5, 0.01f);
    // Cancelled at 0.05 s, well before the strike at 0.25 s.
    s->CancelCast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    // At 8 the hole is beyond the range of 2.5, so a strike in the second cast could only come
    // from a hole remembered from the first.
    hole->GetTransform()->SetPosition({8, 0, 0});
    Step(1, 0.01f);
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(100, 0.01f);
    EXPECT_TRUE(hammer.Struck.empty()) << "the hole out of reach now is not struck";
}

TEST_F(MinigameSkillsTest, TheKickSendsTheBallAlongTheFacingAndKnocksTheOthersInItsCircle) {
    TestSupport::RecordingBallController balls;
    auto* s = MakeAs<BossSoccerKickComponent>("BossSoccerKick", Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 850);
    ASSERT_NE(LastPreCaster(), nullptr);
    EXPECT_EQ(LastPreCaster()->Gizmo, BossSkills::GizmoType::Line);
    EXPECT_FLOAT_EQ(LastPreCaster()->Range, 4.0f);
    EXPECT_FLOAT_EQ(LastPreCaster()->Radius, 4.0f);
    auto* ball = Hero("Ball", {1, 0, 3});
    // This is the one unit given a Specific value, and the one that is kicked and not hurt.
    ball->Components.Unit.Specific = 150;
    auto* behind = Hero("Behind", {0, 0, -1.5f});
    auto* outside = Hero("Outside", {0, 0, 7});
    CastAndApply(s, {0, 0, 5}, 110);
    ASSERT_EQ(balls.Kicks.size(), 1u);
    EXPECT_EQ(balls.Kicks[0].BallId, ball->Id());
    // The ball stands at (1, 0, 3), so a kick away from the boss would lean towards x. The
    // expected direction has no x part.
    EXPECT_NEAR((balls.Kicks[0].Direction - Platform::Vector3{0, 0, 1}).magnitude(), 0.0f, 1e-4f) << "along the facing";
    EXPECT_FLOAT_EQ(balls.Kicks[0].Strength, 12.0f);
    EXPECT_FLOAT_EQ(Health(ball), 100.0f) << "the ball is never hurt";
    EXPECT_FLOAT_EQ(Health(behind), 99.0f) << "the circle of radius 4 centred 2 ahead reaches 1.5 behind";
    // The circle ends at 2 + 4 = 6 ahead of the boss, so a unit at 7 is out of it.
    EXPECT_FLOAT_EQ(Health(outside), 100.0f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

}  // namespace
}  // namespace BossTests
