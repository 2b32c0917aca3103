#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/PipelineEnvironment.h"

namespace TestSupport {

// The request pipeline over loopback HTTP to a development server of its own, as a member for
// fixtures that already derive from a screen fixture (DevServerPipelineFixture is the same as a base).
class DevServerSession {
public:
    // Starts the server and points the pipeline at it; false (with the reason) when it did not start.
    bool Start() {
        if (!server.Start()) return false;
        transport = std::make_shared<Platform::CurlHttpTransport>();
        env.Start(transport);
        env.Config().SecondsToTimeout = TestSupport::ServerAnswerSeconds;
        Corvane::Network::Service::RequestHandler::UrlPrefix = server.BaseUrl();
        return true;
    }
    void Stop() {
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
    }
    // Runs frames until `done` holds; each frame's exchanges end before the next frame, however long they take.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return TestSupport::RunFramesUntil(*transport, done, maxFrames);
    }
    // The device's player as the server stores it.
    std::shared_ptr<POCO::PlayerModel> LoadPlayer(const std::string& device) {
        std::shared_ptr<POCO::PlayerModel> loaded;
        ::Assets::Scripts::Service::PlayerService::Instance()->RetrieveByUniqueDeviceId(
            device, [&](const std::shared_ptr<POCO::PlayerModel>& p) { loaded = p; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return loaded != nullptr; }));
        return loaded;
    }

    DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    PipelineEnvironment env;
};

}  // namespace TestSupport
