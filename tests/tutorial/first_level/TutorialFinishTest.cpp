// The first level's end: the tutorial's player handler stands in for the real one while the level
// plays and goes however the level ends; the release records the tutorial once, for the real player.

#include <gtest/gtest.h>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/first_level/IngameTutorialGameInitialization.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::IngameTutorialManager;
using Corvane::Tutorials::InitialTutorialPlayerHandler;

class TutorialFinishTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        real = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        real->Player->Id = "me";
        PlayerHandler::SetInstance(real);
    }
    void TearDown() override {
        // Restore comes before the instance is cleared, because it puts the real handler back as
        // the instance. The other way round, that handler would stay installed after the test.
        InitialTutorialPlayerHandler::Restore();
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }
    // Queues a default package as the next answer, which the client takes as success.
    void Answer() {
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    }
    PlayerHandler* real = nullptr;
};

TEST_F(TutorialFinishTest, TheStandInSpeaksForTheRealPlayerAndTheRealOneComesBack) {
    InitialTutorialPlayerHandler* standIn = InitialTutorialPlayerHandler::StandIn();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(PlayerHandler::Instance(), standIn);
    EXPECT_EQ(InitialTutorialPlayerHandler::OriginalInstance(), real);
    EXPECT_EQ(standIn->Player->Id, "me");
    EXPECT_EQ(InitialTutorialPlayerHandler::StandIn(), standIn) << "one stand-in at a time";
    InitialTutorialPlayerHandler::Restore();
    EXPECT_EQ(PlayerHandler::Instance(), real);
    Step();
    EXPECT_EQ(Platform::GameObject::Find("InitialTutorialPlayerHandler"), nullptr);
    // Without a stand-in a restore changes nothing.
    InitialTutorialPlayerHandler::Restore();
    EXPECT_EQ(PlayerHandler::Instance(), real);
}

TEST_F(TutorialFinishTest, TheRealHandlerComesBackWhenTheLevelSceneGoesUnfinished) {
    Platform::GameObject* scene = Platform::GameObject::Create("Tutorial");
    scene->AddComponent<Corvane::Tutorials::IngameTutorialGameInitialization>();
    Step();
    ASSERT_TRUE(InitialTutorialPlayerHandler::StandsIn());
    ASSERT_NE(PlayerHandler::Instance(), real);
    // Nothing calls Restore or FinishTutorial here, so the scene's destruction alone must bring
    // the real handler back.
    Platform::Object::Destroy(scene);
    Step();
    EXPECT_FALSE(InitialTutorialPlayerHandler::StandsIn());
    EXPECT_EQ(PlayerHandler::Instance(), real);
}

TEST_F(TutorialFinishTest, TheReleaseRecordsTheTutorialOnceForTheRealPlayer) {
    InitialTutorialPlayerHandler::StandIn();
    auto* manager = Platform::GameObject::Create("Script")->AddComponent<IngameTutorialManager>();
    Answer();
    manager->FinishTutorial();
    manager->FinishTutorial();
    // The handler is checked after two steps; the four that follow let the request go out and its
    // answer return.
    Step(2);
    EXPECT_EQ(PlayerHandler::Instance(), real) << "the real handler is back before the request";
    for (int i = 0; i < 4; ++i) Step();
    ASSERT_EQ(transport->SentCount(), 1u) << "pressed twice, sent once";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/finish_initial_tutorial");
    EXPECT_TRUE(real->Player->FinishedInitialTutorial);
}

TEST_F(TutorialFinishTest, AnUnansweredRecordLeavesTheTutorialUnfinished) {
    InitialTutorialPlayerHandler::StandIn();
    auto* manager = Platform::GameObject::Create("Script")->AddComponent<IngameTutorialManager>();
    transport->Enqueue(Platform::FakeHttpAnswer::NeverAnswer());
    manager->FinishTutorial();
    // As many steps as the answered case takes in all (2 + 4), so the flag is not false merely
    // because the test looked too early.
    for (int i = 0; i < 6; ++i) Step();
    // Shows that the request did go out, so the unset flag comes from the absent answer.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_FALSE(real->Player->FinishedInitialTutorial);
}

}  // namespace
