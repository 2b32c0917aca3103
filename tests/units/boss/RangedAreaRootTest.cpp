/*
 * Checks a skill that places lasting areas, which hurt and root the units inside them at a fixed
 * interval. PlaceArea runs a cast until its area appears and returns that moment, from which ticks
 * and end are measured. An area belongs to the skill and not to the cast: it survives a cancel and
 * runs beside later ones, but ends with its effect when the skill is released. The skill stays in
 * the frame loop while it has areas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RangedSkillTestFixture.h"
#include "platform/engine/Time.h"
#include "units/boss/skills/ranged/BossRangedAoEContinuousRootAttackComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossRangedAoEContinuousRootAttackComponent;

// The attack-speed attribute that makes a level 1 boss attack at twice the speed.
constexpr float AreaRootTwiceTheSpeed = 80.0f;

class RangedAreaRootTest : public RangedSkillTestFixture {
protected:
    BossRangedAoEContinuousRootAttackComponent* MakeRoot(Bosses::BossController controller = Bosses::BossController::Player, float speed = 0.0f) {
        return MakeAs<BossRangedAoEContinuousRootAttackComponent>("BossRangedAoEContinuousRootAttack", controller, speed);
    }
    // Steps until the skill's first area is placed; its placing time.
    float PlaceArea(BossRangedAoEContinuousRootAttackComponent* s, Platform::Vector3 at) {
        // Counting from the current size lets this work while an earlier area is still running.
        const std::size_t before = s->Areas().size();
        s->Cast();
        LastPreCaster()->Target = at;
        LastPreCaster()->Complete();
        for (int frame = 0; frame < 300 && s->Areas().size() == before; ++frame) Step(1, 0.01f);
        EXPECT_EQ(s->Areas().size(), before + 1);
        return Platform::Time::time();
    }
};

TEST_F(RangedAreaRootTest, AnAreaTicksEveryIntervalAfterItIsPlacedAndItsEndBeatsATickInTheSameFrame) {
    // Duration 5 and interval 1 in the asset, both divided by the attack speed.
    struct Case {
        const char* name;
        float attackSpeed;
        // At speed 1 a fifth tick would fall at 5 s, the same moment as the end, and is dropped;
        // at speed 2 the same holds at 2.5 s. Hence four ticks in both cases.
        std::vector<float> ticks;  // seconds after the area was placed
        float end;
    } cases[] = {
        {"attack speed 1", 0.0f, {1.0f, 2.0f, 3.0f, 4.0f}, 5.0f},
        {"attack speed 2", AreaRootTwiceTheSpeed, {0.5f, 1.0f, 1.5f, 2.0f}, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = MakeRoot(Bosses::BossController::Player, c.attackSpeed);
        EXPECT_EQ(s->UniqueComponentTypeId(), 440);
        EXPECT_EQ(LastPreCaster()->Gizmo, BossSkills::GizmoType::Gauge);
        auto* tough = Enemy("Tough", {0, 0, 6}, 1000.0f);
        const float placed = PlaceArea(s, {0, 0, 6});
        EXPECT_TRUE(s->RegisteredOnUpdate());
        EXPECT_FLOAT_EQ(Health(tough), 1000.0f) << "placing hurts nothing";
        std::vector<float> ticks;
        float ended = -1.0f;
        float last = Health(tough);
        // Runs until the area is gone, or for 8 s at most if it does not end. The negative value
        // of ended means that no end was seen.
        for (int frame = 0; frame < 800 && ended < 0.0f; ++frame) {
            Step(1, 0.01f);
            // A tick is recognised by the loss of health, measured against the value after the
            // previous tick.
            if (Health(tough) < last) {
                ticks.push_back(Platform::Time::time() - placed);
                last = Health(tough);
            }
            if (s->Areas().empty()) ended = Platform::Time::time() - placed;
        }
        ASSERT_EQ(ticks.size(), c.ticks.size());
        // Ticks fall on whole frames, so a small delay can add up from one to the next. The
        // tolerance grows by one frame per tick, from 0.015 to 0.045 s.
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 0.015f + 0.01f * static_cast<float>(i)) << i;
        EXPECT_NEAR(ended, c.end, 0.05f);
        EXPECT_FLOAT_EQ(Health(tough), 1000.0f - 10.0f * static_cast<float>(c.ticks.size()));
        Step(1, 0.01f);
        EXPECT_FALSE(Registered(s)) << "the skill leaves the frame loop when its last area ends";
        ASSERT_FALSE(services->Stopped.empty()) << "the area's effect stops with it";
        // The next case puts its own unit on the same spot, so boss and unit are removed first.
        DestroyBoss();
        Platform::Object::Destroy(tough->GetGameObject());
        Step(1, 0.01f);
    }
}

TEST_F(RangedAreaRootTest, ATickRootsItsSurvivorsUntilTheAreaEndsAndNotTheUnitsItKills) {
    auto* s = MakeRoot();
    auto* tough = Enemy("Tough", {0, 0, 6});
    auto* weak = Enemy("Weak", {1, 0, 6}, 5.0f);
    PlaceArea(s, {0, 0, 6});
    // 1.1 s holds just the first tick. It takes 10, which leaves Tough at 190 and kills Weak, who
    // has 5.
    Step(110, 0.01f);
    EXPECT_FLOAT_EQ(Health(tough), 190.0f);
    EXPECT_TRUE(Has(tough, EntityStatus::Rooted));
    EXPECT_LE(Health(weak), 0.0f);
    EXPECT_FALSE(Has(weak, EntityStatus::Rooted));
    // The root of the first tick lasts the area's four seconds left; after the area it is gone.
    Step(300, 0.01f);
    EXPECT_TRUE(Has(tough, EntityStatus::Rooted));
    // The total is now 5.6 s, past the area's end at 5 s.
    Step(150, 0.01f);
    EXPECT_TRUE(s->Areas().empty());
    EXPECT_FALSE(Has(tough, EntityStatus::Rooted));
}

TEST_F(RangedAreaRootTest, AreasOfTwoCastsRunSideBySideAndOutliveACancel) {
    auto* s = MakeRoot();
    auto* first = Enemy("First", {0, 0, 6});
    auto* second = Enemy("Second", {8, 0, 0});
    PlaceArea(s, {0, 0, 6});
    s->CancelCast();
    Step(100, 0.01f);
    // The first cast's cooldown is cleared so that the second area can be placed while the first
    // still runs.
    s->SetCurrentCooldown(0.0f);
    PlaceArea(s, {8, 0, 0});
    EXPECT_EQ(s->Areas().size(), 2u);
    EXPECT_LT(Health(first), 200.0f) << "the first area ticks after its cast was cancelled";
    EXPECT_FLOAT_EQ(Health(second), 200.0f);
    // Long enough for one tick of the second area, which is counted from its own placing.
    Step(105, 0.01f);
    EXPECT_FLOAT_EQ(Health(second), 190.0f);
    std::size_t played = 0;
    // Counts by effect id, so other effects played during the casts do not change the result.
    for (const auto& p : services->Played) played += p.GfxId == 7616 ? 1 : 0;
    EXPECT_EQ(played, 2u) << "each area has its own effect";
}

TEST_F(RangedAreaRootTest, ReleasingTheSkillEndsItsAreasTheirEffectsAndItsFrameLoopCalls) {
    auto* s = MakeRoot(Bosses::BossController::AI);
    auto* target = Enemy("Target", {0, 0, 6});
    PlaceArea(s, {0, 0, 6});
    ASSERT_TRUE(s->RegisteredOnUpdate());
    // The count is taken just before the release, so the one extra stop belongs to the live area.
    const std::size_t stoppedBefore = services->Stopped.size();
    DestroyBoss();
    EXPECT_EQ(services->Stopped.size(), stoppedBefore + 1) << "the live area's effect was stopped";
    // Three seconds would hold several ticks of an area that lives for 5 s, so full health shows
    // that it ended.
    Step(300, 0.01f);
    EXPECT_FLOAT_EQ(Health(target), 200.0f) << "no tick after the release";
}

}  // namespace
}  // namespace BossTests
