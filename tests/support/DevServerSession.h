#pragma once

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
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
        env.Config().SecondsToTimeout = 10;
        Corvane::Network::Service::RequestHandler::UrlPrefix = server.BaseUrl();
        return true;
    }
    void Stop() {
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
    }
    // Runs frames until `done` holds; between frames waits on the transport's sockets, not a timer.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            Platform::Engine::Step(1.0f / 60.0f);
            curl_multi_poll(static_cast<CURLM*>(transport->NativeMultiHandle()), nullptr, 0, 10, nullptr);
        }
        return done();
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
