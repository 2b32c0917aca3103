// Fixed simulation steps: how many a run of frames makes, the cap of a long frame, and an owner
// destroyed while its step function is registered.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/FixedStep.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Platform::FixedStep;

class FixedStepTest : public TestSupport::EngineFixture {};

TEST_F(FixedStepTest, FramesAreCutIntoStepsOfTheirGameTime) {
    const struct {
        float FrameSeconds;
        int Frames;
        int Steps;
    } cases[] = {{1.0f / 60.0f, 60, 50}, {0.02f, 10, 10}, {0.05f, 4, 10}, {1.0f, 1, FixedStep::MostPerFrame}};
    for (const auto& c : cases) {
        Platform::Engine::Reset();
        auto* owner = Platform::GameObject::Create("Owner");
        int steps = 0;
        FixedStep::Add(owner, [&steps](float seconds) {
            EXPECT_FLOAT_EQ(seconds, FixedStep::Seconds);
            ++steps;
        });
        Step(c.Frames, c.FrameSeconds);
        EXPECT_NEAR(steps, c.Steps, 1) << c.FrameSeconds << " s frames";
    }
}

TEST_F(FixedStepTest, AGoneOwnersStepNeverRuns) {
    auto* owner = Platform::GameObject::Create("Owner");
    int steps = 0;
    FixedStep::Add(owner, [&steps](float) { ++steps; });
    Step(5, 0.02f);
    const int before = steps;
    EXPECT_GT(before, 0);
    Platform::Object::DestroyImmediate(owner);
    Step(5, 0.02f);
    EXPECT_EQ(steps, before);
}

}  // namespace
