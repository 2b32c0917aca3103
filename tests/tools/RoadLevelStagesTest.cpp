// The road's level stages, told the level's start and end as the level scene's host tells them: a
// lost level fails the road naming the level, a won one moves on and waits for the success panel,
// whose absence within its budget fails the road naming it.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Road.h"
#include "RoadLog.h"
#include "RoadScripts.h"
#include "game/LevelPlayReport.h"

namespace {

using Corvane::Game::LevelPlayReport;

class RoadLevelStagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = std::fopen("/dev/null", "w");
        log = std::make_unique<RoadLog>(sink);
        LevelPlayReport::Reset();
    }
    void TearDown() override {
        LevelPlayReport::Reset();
        std::fclose(sink);
    }
    // Steps the road `frames` times or until it is over; the frames it took.
    int Run(Road& road, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            log->SetFrame(frame, frame / 60.0);
            if (!road.Step()) return frame;
        }
        return frames;
    }
    std::FILE* sink = nullptr;
    std::unique_ptr<RoadLog> log;
};

TEST_F(RoadLevelStagesTest, TheLevelsEndDecidesTheRoad) {
    struct Case {
        const char* name;
        bool victory;
        const char* failure;
        const char* stageAtTheEnd;
    };
    const Case cases[] = {
        {"a lost level", false, "stage 'the boss wins the level under the auto-fight': the level 1101 was lost",
         "the boss wins the level under the auto-fight"},
        {"a won level without a success panel", true,
         "stage 'the victory reports the level, its chests open and the success panel opens': not done within its "
         "budget of 3600 frames, waiting for the success panel (after \"level_complete\" is answered and applied)",
         "the victory reports the level, its chests open and the success panel opens"},
    };
    for (const Case& c : cases) {
        LevelPlayReport::Reset();
        Road road("returning", *log);
        RoadScripts::AddLevelResults(road);
        LevelPlayReport::LevelSetUp(1101);
        LevelPlayReport::LevelStarted();
        Run(road, 10);
        EXPECT_FALSE(road.Failed()) << c.name << ": the level still runs";
        EXPECT_EQ(road.CurrentStage(), "the boss wins the level under the auto-fight") << c.name;
        LevelPlayReport::LevelEnded(c.victory);
        const int frames = Run(road, 5000);
        EXPECT_LT(frames, 5000) << c.name << ": the road never ended";
        EXPECT_TRUE(road.Failed()) << c.name;
        EXPECT_EQ(road.Failure(), c.failure) << c.name;
        EXPECT_EQ(road.CurrentStage(), c.stageAtTheEnd) << c.name;
    }
}

// The replay road needs a loss: a won level ends it at once, naming the win, rather than running
// out the loss's ten-minute budget.
TEST_F(RoadLevelStagesTest, AReplayRoadWhoseLevelIsWonFailsAtOnce) {
    Road road("replay", *log);
    RoadScripts::AddLostLevelReplay(road);
    LevelPlayReport::LevelSetUp(1101);
    LevelPlayReport::LevelStarted();
    Run(road, 10);
    EXPECT_FALSE(road.Failed());
    LevelPlayReport::LevelEnded(true);
    const int frames = Run(road, 100);
    EXPECT_LT(frames, 5);
    EXPECT_TRUE(road.Failed());
    EXPECT_EQ(road.Failure(),
              "stage 'the boss loses the level and the defeat panel reports it': the level 1101 was won, so there is "
              "no loss to replay");
}

}  // namespace
