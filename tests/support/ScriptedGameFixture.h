#pragma once

#include <memory>

#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"

namespace TestSupport {

// The whole game installed, its preferences in memory and the request pipeline on a scripted
// transport, requests going to "http://game.test/". Tear-down resets the engine first.
class ScriptedGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
    }
    void TearDown() override {
        Platform::Engine::Reset();
        env.Stop();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    PipelineEnvironment env;
};

}  // namespace TestSupport
