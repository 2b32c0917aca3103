/*
 * Drives the GameManager's server status poll against a fake HTTP transport, with time advanced by
 * hand. Each test starts the heartbeat, lets Step move the clock and then reads the number of
 * requests sent, the maintenance flag or the time scale. Answers come either from a responder or,
 * where a request must stay open for a while, from an explicit Answer call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/server/ServerStatusModel.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::App::GameManager;

class HeartBeatTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        // This value is the poll interval in seconds that the step counts in the tests rely on.
        env.Config().NewsCoolDownIdle = 30.0f;
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        manager = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        // The engine objects, the manager among them, go before the service and the network
        // environment they use. The time scale is restored at the end because declaring
        // maintenance sets it to zero.
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        EngineFixture::TearDown();
        Platform::Time::timeScale = 1.0f;
    }
    // Builds a successful HTTP answer whose body is the serialized status record, the form the
    // client decodes.
    static Platform::FakeHttpAnswer Status(POCO::Server::ServerStatus status) {
        POCO::Server::ServerStatusModel model;
        model.Status = status;
        return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(model));
    }
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    GameManager* manager = nullptr;
};

TEST_F(HeartBeatTest, ThePollAsksAtOnceThenEveryIntervalUntilStopped) {
    transport->SetResponder([](const Platform::HttpRequestData&) { return Status(POCO::Server::ServerStatus::OnLine); });
    manager->StartHeartBeat();
    EXPECT_EQ(transport->SentCount(), 1u);
    // 29 steps of one second stay below the 30 second interval, so the count remains 1; two more
    // make 31 seconds and bring the second request.
    Step(29, 1.0f);
    EXPECT_EQ(transport->SentCount(), 1u);
    Step(2, 1.0f);
    EXPECT_EQ(transport->SentCount(), 2u);
    manager->StopHeartBeat();
    // Sixty seconds would hold two more intervals, so an unchanged count shows that the poll has
    // ended and is not just waiting.
    Step(60, 1.0f);
    EXPECT_EQ(transport->SentCount(), 2u);
    EXPECT_FALSE(manager->IsOnMaintenance());
}

TEST_F(HeartBeatTest, AnAnswerOfMaintenanceDeclaresItAndEndsThePoll) {
    transport->SetResponder([](const Platform::HttpRequestData&) { return Status(POCO::Server::ServerStatus::OnMaintenance); });
    manager->StartHeartBeat();
    Step(2);
    EXPECT_TRUE(manager->IsOnMaintenance());
    EXPECT_FALSE(manager->HeartBeatRunning());
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.0f);
}

TEST_F(HeartBeatTest, AManagerDestroyedWhileItsStatusRequestIsOutIsNotReached) {
    // No responder is set, so the request stays pending until Answer is called below, after the
    // manager has been destroyed.
    manager->StartHeartBeat();
    Platform::Object::Destroy(manager->GetGameObject());
    Step();
    ASSERT_EQ(transport->SentCount(), 1u);
    transport->Answer(0, Status(POCO::Server::ServerStatus::OnMaintenance));
    Step(3);
    EXPECT_EQ(transport->PendingCount(), 0u) << "the answer was delivered";
    // Reached, the manager would have declared the maintenance and paused the game.
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
    // Its poll went with it: no second status request.
    Step(60, 1.0f);
    EXPECT_EQ(transport->SentCount(), 1u);
}

}  // namespace
