#pragma once

#include <memory>

#include "core/registry/IServerClock.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Component.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/time/DateTime.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"

namespace TestSupport {

// A server clock that stands still at the time the test sets.
class FixedServerClock : public Platform::Component, public Corvane::Util::IServerClock {
public:
    Platform::DateTime Now{2026, 12, 24, 10, 0, 0};
    Platform::DateTime ServerDateSkewed() const override { return Now; }
};

// A clean engine with the request pipeline on a scripted transport, requests going to
// "http://game.test/". Tear-down resets the engine before the services its tasks hold go.
class ServicePipelineFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
    }
    void TearDown() override {
        Platform::Engine::Reset();
        ::Assets::Scripts::Service::PlayerService::ResetInstance();
        env.Stop();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    PipelineEnvironment env;
};

}  // namespace TestSupport
