#include "game/LevelSceneHost.h"

#include <gtest/gtest.h>

#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Game::LevelSceneHost;
using Corvane::Gameplay::Cutscenes::CutsceneHandler;
using Corvane::Gameplay::Cutscenes::CutsceneStage;

class LevelSceneHostTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Gameplay::Cutscenes::CutsceneManager::LevelHandler = nullptr;
        handler = Platform::GameObject::Create("Cutscenes")->AddComponent<CutsceneHandler>();
    }
    void TearDown() override {
        host.StopLevelTasks();
        EngineFixture::TearDown();
    }
    LevelSceneHost host;
    CutsceneHandler* handler = nullptr;
    int finished = 0;
};

TEST_F(LevelSceneHostTest, TheLevelsCutsceneHandlerSaysWhichCutscenesItHasAndItsEndIsHeardOnce) {
    EXPECT_EQ(LevelSceneHost::Cutscenes(), handler) << "the scene's handler when the manager names none";
    EXPECT_FALSE(host.HasStartCutscene());
    EXPECT_FALSE(host.HasEndCutscene());
    handler->Cutscenes.push_back({});
    handler->Cutscenes.back().playOnEnd = true;
    EXPECT_FALSE(host.HasStartCutscene());
    EXPECT_TRUE(host.HasEndCutscene());

    // No start cutscene: the handler reports its end at once.
    host.PlayStartCutscene([this] { ++finished; });
    EXPECT_EQ(finished, 1);
    // Only the end of a cutscene answers, and only once.
    host.PlayEndCutscene([this] { ++finished; });
    finished = 0;
    for (CutsceneStage stage : {CutsceneStage::Preparing, CutsceneStage::Started, CutsceneStage::Paused}) handler->onCutsceneEvent.Call(stage);
    EXPECT_EQ(finished, 0);
    handler->onCutsceneEvent.Call(CutsceneStage::Finished);
    handler->onCutsceneEvent.Call(CutsceneStage::Finished);
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelSceneHostTest, ACutsceneThatEndsAfterTheLevelsReleaseOrLosesItsHandlerAnswersNothing) {
    handler->Cutscenes.push_back({});
    handler->Cutscenes.back().playOnEnd = true;
    host.PlayEndCutscene([this] { ++finished; });
    host.StopLevelTasks();
    handler->onCutsceneEvent.Call(CutsceneStage::Finished);
    EXPECT_EQ(finished, 0) << "released first";

    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    handler = Platform::GameObject::Create("Cutscenes")->AddComponent<CutsceneHandler>();
    handler->Cutscenes.push_back({});
    handler->Cutscenes.back().playOnEnd = true;
    host.PlayEndCutscene([this] { ++finished; });
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    host.StopLevelTasks();
    EXPECT_EQ(finished, 0) << "the handler went first";

    // Without a handler the level goes on at once.
    host.PlayEndCutscene([this] { ++finished; });
    EXPECT_EQ(finished, 1);
}

}  // namespace
