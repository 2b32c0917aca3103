#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/LevelPlayReport.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/rewards/RewardInfo.h"
#include "support/ContentBundles.h"
#include "game/GameScenes.h"
#include "net/service/RequestHandler.h"
#include "platform/math/Mathf.h"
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
        if (Corvane::Level::LevelManager::CurrentLevel == &firstLevel) Corvane::Level::LevelManager::CurrentLevel = nullptr;
        LevelPlayFixture::TearDown();
        env.Stop();
        Corvane::Assets::CVAssetManager::Release();
    }

    // The shipped content loaded as the boot loads it, then its first level (1101) entered as the
    // gameplay state enters it and played until it ended, through the end wait: a won level's result
    // then waits for the server's answer to its completion.
    void PlayTheShippedFirstLevel() {
        EnterTheShippedFirstLevel();
        if (HasFatalFailure()) return;
        const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
        int frames = 0;
        for (; frames < budget && !Corvane::Game::LevelPlayReport::Current().Ended; ++frames) Step(1, RunnerDt);
        ASSERT_LT(frames, budget) << "the level did not end by itself";
        Step(Platform::Mathf::FloatToInt(2.0f / RunnerDt), RunnerDt);
    }
    // The shipped content loaded as the boot loads it, then its first level (1101) entered as the
    // gameplay state enters it, for the test to play.
    void EnterTheShippedFirstLevel() {
        Corvane::Utils::ConfigAssetHolder* holder = Corvane::Util::Alias::Holder.Get();
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        // The essential catalogues as the boot keeps them once the bundles are open: the item
        // catalogue names the pieces a reward brings.
        Corvane::Util::Alias::InitEssentialsAssetCache();
        const auto locations = holder->Get<Corvane::Level::Slots::Locations>();
        ASSERT_TRUE(locations && !locations->empty() && !locations->front().Levels.empty());
        firstLevel = locations->front().Levels.front();
        ASSERT_EQ(firstLevel.Id, 1101);
        transport->Clear();
        Corvane::Level::LevelManager::CurrentLevel = &firstLevel;
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Corvane::Game::LevelScene::SceneName));
    }
    // The server's answer to the level's one completion request, then the frames until the victory
    // screen shows.
    void AnswerTheCompletion(const POCO::RewardInfo& reward) {
        const std::vector<std::size_t> completes = SentTo("api/player/level_complete");
        ASSERT_EQ(completes.size(), 1u);
        transport->Answer(completes.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
        for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && CurrentState() != Corvane::UI::CVUIPanelType::GameplaySuccessState; ++i) {
            Step(1, RunnerDt);
        }
        ASSERT_EQ(CurrentState(), Corvane::UI::CVUIPanelType::GameplaySuccessState);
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
    Corvane::Level::Level firstLevel;
};

}  // namespace TestSupport
