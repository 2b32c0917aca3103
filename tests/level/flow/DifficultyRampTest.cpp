/*
 * Checks how UnitLevelController arrives at the level for spawned units in two modes: a fixed
 * target worked out from boss strength and difficulty tiers, and a ramp that raises the target as
 * the game loop counts frames. Both are read back through TargetLevelToSpawn, which gives -1 once
 * the mode is released. The controller's state is static, so the tier tests end with a release,
 * and scoped slots put back what the tier rule and the warning receiver held before. The ramp
 * tests step the loop in frames of one fixed length, so elapsed seconds follow from the frame
 * number.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/registry/ScopedSlot.h"
#include "level/flow/spawn/DifficultyRamperConfig.h"
#include "level/flow/spawn/IDifficultyWarning.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "support/SpawnLevelFixture.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Unit::Teams;

// The tier rule the game installs from above the level (a tenth of the level, at least 1); the level's
// own tests stand it in.
int TenthAtLeastOne(int experienceLevel) { return experienceLevel < 10 ? 1 : experienceLevel / 10; }

// The expected numbers work out as six per experience level plus the items, times the multiplier
// of the tier: 35 and 120 give 6 x 35 + 120 = 330, and tier 3 picks 1.25. A tier past the end of
// the list grows on from the last entry: xp 70 is tier 7, index 6, so 6 x 1.5 / 5 = 1.8 and 420 x
// 1.8 = 756.
TEST(RelativeDifficultyTest, WorkedExamples) {
    Corvane::Util::ScopedSlot<int (*)(int)> tierRule(UnitLevelController::FindDesiredTier.Get(), &TenthAtLeastOne);
    const std::vector<float> three{1.0f, 1.1f, 1.25f};
    const std::vector<float> two{1.0f, 1.1f};
    const std::vector<float> five{1.0f, 1.1f, 1.2f, 1.3f, 1.5f};
    struct Case {
        const char* name;
        DifficultyBossStrength boss;
        bool hasHired;
        DifficultyBossStrength hired;
        const std::vector<float>* tiers;
        int target;
    } cases[] = {
        {"xp 35, items 120: 330 x 1.25 = 412.5 to the even 412", {35, 120}, false, {}, &three, 412},
        {"two entries: index 2 extends to 2 x 1.1 / 2", {35, 120}, false, {}, &two, 363},
        {"xp 9 is tier 1: the first entry", {9, 100}, false, {}, &three, 154},
        {"xp 45 against five entries: the fourth", {45, 0}, false, {}, &five, 351},
        {"xp 70: index 6 extends to 6 x 1.5 / 5", {70, 0}, false, {}, &five, 756},
        {"xp from the hired boss, items from the player's", {30, 200}, true, {40, 50}, &five, 572},
    };
    for (const auto& c : cases) {
        // A null pointer means no hired boss. With one, its experience decides both the base and
        // the tier while the items stay the player's: 6 x 40 + 200 = 440 at tier 4 gives 440 x 1.3
        // = 572.
        UnitLevelController::SetupRelativeDifficulty(c.boss, c.hasHired ? &c.hired : nullptr, *c.tiers);
        EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), c.target) << c.name;
        UnitLevelController::ReleaseRelativeDifficulty();
        // Back to -1 after each case, so a target left from one case cannot satisfy the next.
        EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), -1);
    }
}

// A missing rule is survivable: the set-up logs an error and uses the first multiplier, 6 x 35 x
// 1.0 = 210. The inner scope ends before the second rule is installed, so the two slot holders do
// not overlap.
TEST(RelativeDifficultyTest, TheTierIsTheInstalledRulesAndWithoutOneTheFirstWithAnError) {
    const std::vector<float> tiers{1.0f, 1.5f, 2.0f};
    // xp 35, items 0: 210 at the first tier, 420 at the third.
    {
        Corvane::Util::ScopedSlot<int (*)(int)> none(UnitLevelController::FindDesiredTier.Get(), nullptr);
        // Emptied first, so the error found below comes from this set-up.
        Platform::LogSink::Clear();
        UnitLevelController::SetupRelativeDifficulty({35, 0}, nullptr, tiers);
        EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 210);
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no difficulty tier rule"));
        UnitLevelController::ReleaseRelativeDifficulty();
    }
    // Tiers count from 1, so a rule answering 3 picks the entry at index 2: 210 x 2.0 = 420.
    Corvane::Util::ScopedSlot<int (*)(int)> third(UnitLevelController::FindDesiredTier.Get(), [](int) { return 3; });
    UnitLevelController::SetupRelativeDifficulty({35, 0}, nullptr, tiers);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 420);
    UnitLevelController::ReleaseRelativeDifficulty();
}

// An empty list still yields a usable target, 6 x 20 + 100 = 220 at multiplier 1, instead of
// reading past the list.
TEST(RelativeDifficultyTest, NoTiersGiveMultiplierOneAndAnError) {
    Platform::LogSink::Clear();
    UnitLevelController::SetupRelativeDifficulty({20, 100}, nullptr, {});
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 220);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no difficulty tiers"));
    UnitLevelController::ReleaseRelativeDifficulty();
}

// Keeps the levels in the order they were announced, and the last text key. The display time is
// checked inside the call, so a wrong one fails at every warning shown.
struct RecordingRampWarning final : IDifficultyWarning {
    std::vector<int> levels;
    std::string key;
    void ShowWarning(std::string_view textKey, int newLevel, float seconds) override {
        // Copied, because a string_view does not own its text and the test reads the key long
        // after the call.
        key = std::string(textKey);
        levels.push_back(newLevel);
        EXPECT_FLOAT_EQ(seconds, 3.0f);
    }
};

class DifficultyRampTest : public TestSupport::SpawnLevelFixture {
protected:
    static constexpr float Dt = 1.0f / 12.0f;  // 600 frames are 50 s
    // The frame is an absolute count, not a number of frames to add; asking for one already
    // reached does nothing.
    void StepToFrame(std::uint32_t frame) {
        while (GameLoopManager::FrameCount() < frame) Step(1, Dt);
    }
    // Leaves the step interval and the curve at their defaults, so the ramp tests depend on 600
    // frames and the smooth rise checked in DifficultyRamperConfigTest.
    DifficultyRamperConfig Ramp(bool warn = false) {
        DifficultyRamperConfig config;
        config.MinimumLevel = 10;
        config.MaximumLevel = 20;
        config.DurationUntilMaxLevel = 100.0f;
        config.ShowWarning = warn;
        return config;
    }
};

// The ramp's settings as the level data writes them when it says nothing: levels 0 to 0 over no time,
// a step every 600 frames, no warning, along two flat-tangent keys (0, 0) and (1, 1) whose Hermite
// rise is the smooth step 3t^2 - 2t^3, held at its ends outside them. The ramp below leans on these.
TEST(DifficultyRamperConfigTest, TheDefaultsStepEvery600FramesAlongTheSmoothRiseFromZeroToOne) {
    const DifficultyRamperConfig config;
    EXPECT_EQ(config.MinimumLevel, 0);
    EXPECT_EQ(config.MaximumLevel, 0);
    EXPECT_EQ(config.DurationUntilMaxLevel, 0.0f);
    EXPECT_EQ(config.UpdateFrameInterval, 600u);
    EXPECT_FALSE(config.ShowWarning);
    const auto& keys = config.DifficultyCurve.keys();
    // Fatal on purpose: the lines below index both keys.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].time, 0.0f);
    EXPECT_EQ(keys[0].value, 0.0f);
    EXPECT_EQ(keys[1].time, 1.0f);
    EXPECT_EQ(keys[1].value, 1.0f);
    for (const auto& key : keys) {
        EXPECT_EQ(key.inTangent, 0.0f);
        EXPECT_EQ(key.outTangent, 0.0f);
    }
    // At 0.25 the rise is 3 x 0.0625 - 2 x 0.015625 = 0.15625. The times -1 and 2 lie outside the
    // keys and must give the end values, which the ramp relies on once its duration has passed.
    for (const auto& [t, rise] : {std::pair{0.25f, 0.15625f}, std::pair{0.5f, 0.5f}, std::pair{0.75f, 0.84375f},
                                  std::pair{-1.0f, 0.0f}, std::pair{2.0f, 1.0f}}) {
        EXPECT_NEAR(config.DifficultyCurve.Evaluate(t), rise, 1e-5f) << t;
    }
}

// Traces the whole ramp. Frame 600 is 50 s of 100, so the curve is read at 0.5 and gives 10 + 10 x
// 0.5 = 15; frame 1200 reads it at 1 and gives 20; frame 1800 would be 1.5 and stays at 20, so the
// third step raises nothing and shows no warning.
TEST_F(DifficultyRampTest, TenToTwentyOverAHundredSecondsStepsEvery600Frames) {
    RecordingRampWarning warning;
    Corvane::Util::ScopedSlot warningSlot(IDifficultyWarning::Current, &warning);
    UnitLevelController::SetupDifficultyRamp(Ramp(true));
    auto* point = MakePoint("Heroes", heroTemplate);
    SpawnPointUtil::TrySpawn(*point);
    auto* hero = Last();
    auto* minion = MakePoint("Minions", minionTemplate);
    SpawnPointUtil::TrySpawn(*minion);
    auto* ally = Last();
    EXPECT_EQ(hero->Components.Unit.GetLevel(), 10) << "spawned at the minimum";
    // Wounded to half before the first step, so that a step which refilled the unit would show up
    // as a share of 1.
    hero->Components.Alive.Health.CurrentValue = hero->Components.Alive.Health.DefaultValue / 2.0f;

    StepToFrame(599);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 10) << "no step before frame 600";
    StepToFrame(600);
    EXPECT_NEAR(Platform::Time::time(), 50.0f, 0.01f);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 15) << "the default curve at 0.5 gives 10 + 5";
    EXPECT_EQ(hero->Components.Unit.GetLevel(), 15) << "the living hero grows";
    EXPECT_EQ(ally->Components.Unit.GetLevel(), 10) << "the player's team is left alone";
    const auto& health = hero->Components.Alive.Health;
    EXPECT_FLOAT_EQ(health.CurrentValue / health.DefaultValue, 0.5f) << "a step keeps the unit's share of health";

    StepToFrame(1200);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 20);
    StepToFrame(1800);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 20) << "after the duration the curve holds its end";
    EXPECT_EQ(warning.levels, (std::vector<int>{15, 20})) << "a warning only on a rise";
    EXPECT_EQ(warning.key, "WarningDifficultyChanged");
    warningSlot.Restore();

    // Stopping freezes the target where it stands, unlike a release, which takes it back to -1.
    UnitLevelController::Stop();
    StepToFrame(2400);
    SpawnPointUtil::TrySpawn(*point);
    EXPECT_EQ(Last()->Components.Unit.GetLevel(), 20) << "stopped: new units spawn at the last target";
}

// Frame 1300 lies beyond two step frames, 600 and 1200, and neither may move the target. The 10 is
// there from the set-up itself, before any step.
TEST_F(DifficultyRampTest, StoppedRampNoLongerChangesLevels) {
    UnitLevelController::SetupDifficultyRamp(Ramp());
    UnitLevelController::Stop();
    StepToFrame(1300);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 10);
}

// Zero over zero has no value to look up on the curve, so a ramp without a duration has to count
// as finished: 10 + 10 x 1 = 20 after one frame.
TEST_F(DifficultyRampTest, NoDurationReadsTheCurvesEndFromTheFirstStep) {
    auto config = Ramp();
    config.DurationUntilMaxLevel = 0.0f;
    config.UpdateFrameInterval = 0;  // the first step runs at no elapsed time (0 / 0)
    UnitLevelController::SetupDifficultyRamp(config);
    Step(1, Dt);
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), 20);
}

TEST_F(DifficultyRampTest, ASecondSetUpEndsTheFirstAndReleaseWithoutARampDoesNothing) {
    UnitLevelController::ReleaseDifficultyRamp();
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), -1);

    UnitLevelController::SetupDifficultyRamp(Ramp());
    // If the first ramp's handler stayed registered, the one hero spawned below would be recorded
    // twice.
    UnitLevelController::SetupDifficultyRamp(Ramp());
    auto* point = MakePoint("Heroes", heroTemplate);
    SpawnPointUtil::TrySpawn(*point);
    EXPECT_EQ(UnitLevelController::TrackedCount(), 1u) << "one handler, one record per unit";
    // A dead unit must leave the records, or a later step would still reach it.
    TestSupport::RecordingSpawnController::Kill(*Last());
    EXPECT_EQ(UnitLevelController::TrackedCount(), 0u);
    UnitLevelController::ReleaseDifficultyRamp();
    EXPECT_FALSE(UnitLevelController::IsRamping());
    EXPECT_EQ(UnitLevelController::TargetLevelToSpawn(), -1);
}

}  // namespace
