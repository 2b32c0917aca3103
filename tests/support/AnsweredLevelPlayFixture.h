#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/assets/CVAssetManager.h"
#include "game/GameScenes.h"
#include "net/service/RequestHandler.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/tasks/TaskScheduler.h"
#include "support/LevelPlayFixture.h"
#include "support/PipelineEnvironment.h"

namespace TestSupport {

// A shipped level played in the game's own level scene, its requests answered by the test: the
// transport scripted, requests going to "http://game.test/", the bundle system set up as the start-up
// sets it up (a reward is applied once the bundles it needs are loaded, and popups come from theirs),
// the player's first boss current and the level scene built as the game builds it, with its result
// screens and the content's display.
class AnsweredLevelPlayFixture : public LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::CVAssetManager::Setup());
        for (int i = 0; i < 60 && !Corvane::Assets::CVAssetManager::LoadedCorrectly; ++i) Step(1);
        ASSERT_TRUE(Corvane::Assets::CVAssetManager::LoadedCorrectly) << "the content's bundles did not set up";
        handler->Player->Id = "p-1";
        handler->Player->SetCurrentBoss(handler->Player->Bosses.front());
        Corvane::Game::GameScenes::Register();
    }
    void TearDown() override {
        LevelPlayFixture::TearDown();
        env.Stop();
        Corvane::Assets::CVAssetManager::Release();
    }

    // The requests sent to that route so far.
    std::vector<std::size_t> SentTo(const std::string& route) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + route) found.push_back(i);
        }
        return found;
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    PipelineEnvironment env;
};

}  // namespace TestSupport
