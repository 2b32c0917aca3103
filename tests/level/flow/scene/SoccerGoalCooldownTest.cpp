// The soccer game's goal cooldown: one at a time, and none that outlives the level's references.

#include <gtest/gtest.h>

#include "level/flow/scene/SoccerBallServices.h"
#include "level/flow/scene/SoccerReferences.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Level::SoccerBallServices;
using Corvane::Level::SoccerReferences;

// The services object is called directly and gets no reference to the level, so the cooldown
// length it uses comes from the SoccerGame set up here.
class SoccerGoalCooldownTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = Platform::GameObject::Create("SoccerLevel");
        references = level->AddComponent<SoccerReferences>();
        Step();
        ASSERT_TRUE(references->SoccerGame);
        references->SoccerGame->GoalCooldownInSeconds = 1.0f;
    }
    Platform::GameObject* level = nullptr;
    SoccerReferences* references = nullptr;
    SoccerBallServices services;
};

TEST_F(SoccerGoalCooldownTest, ANewCooldownReplacesTheRunningOne) {
    int first = 0;
    int second = 0;
    services.StartGoalCooldown([&] { ++first; });
    Step(30);
    // Thirty frames must fall short of the 1 s cooldown so that the first is still running when
    // replaced; the 90 that follow must cover a full second from the restart.
    services.StartGoalCooldown([&] { ++second; });
    Step(90);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SoccerGoalCooldownTest, TheLevelsEndStopsTheCooldownBeforeItsEnd) {
    int ended = 0;
    services.StartGoalCooldown([&] { ++ended; });
    Step(30);
    // Destroyed in mid-cooldown: the 90 frames after it would be enough for the callback to run if
    // the level's end had not stopped it.
    Platform::Object::Destroy(level);
    Step(90);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(SoccerReferences::Instance(), nullptr);
}

}  // namespace
