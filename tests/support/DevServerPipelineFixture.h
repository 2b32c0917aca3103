#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/PipelineEnvironment.h"

namespace TestSupport {

// The request pipeline over loopback HTTP to a development server the test starts for itself. A
// server that does not start fails SetUp fatally; a fixture deriving from this one returns from its
// own SetUp on HasFatalFailure(), as the test's body is then skipped.
class DevServerPipelineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start(ServerArgs())) << server.Problem();
        Platform::Engine::Reset();
        transport = std::make_shared<Platform::CurlHttpTransport>();
        env.Start(transport);
        env.Config().SecondsToTimeout = TestSupport::ServerAnswerSeconds;
        Corvane::Network::Service::RequestHandler::UrlPrefix = server.BaseUrl();
    }
    // What the server starts with beyond its defaults (a clock on a set day, for a test that pins gold).
    virtual std::vector<std::string> ServerArgs() const { return {}; }
    void TearDown() override {
        Platform::Engine::Reset();
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
    }
    // Runs frames until `done` holds; each frame's exchanges end before the next frame, however long they take.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        if (transport == nullptr) {
            ADD_FAILURE() << "no requests can run: the development server did not start";
            return false;
        }
        return TestSupport::RunFramesUntil(*transport, done, maxFrames);
    }

    // The device's player as the server answers it (a record without an id when it has none).
    std::shared_ptr<POCO::PlayerModel> LoadPlayer(const std::string& device) {
        std::shared_ptr<POCO::PlayerModel> loaded;
        bool answered = false;
        ::Assets::Scripts::Service::PlayerService::Instance()->RetrieveByUniqueDeviceId(
            device,
            [&](const std::shared_ptr<POCO::PlayerModel>& player) {
                loaded = player;
                answered = true;
            },
            nullptr);
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return loaded;
    }
    DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    PipelineEnvironment env;
};

}  // namespace TestSupport
