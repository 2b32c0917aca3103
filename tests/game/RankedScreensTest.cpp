// The lair's ranked screens as the game adds them: the ranked screen asks the first ranked level's
// ranking, and its play button opens the ranked level panel, whose play button reaches the world
// map's power-up popup through the game's installed view.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "game/RankedScreens.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/IRankedLevelView.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"
#include "support/RecordingLevelEntryPopups.h"
#include "support/UiStateTree.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

class RankedScreensTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "me";
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 3;
        players->Player->Bosses = {boss};
        players->Player->SetCurrentBoss(boss);
        auto config = std::make_shared<Corvane::Configuration::RankedConfigurationAsset>();
        Corvane::Configuration::RankedLevelConfig ranked;
        ranked.Location = std::make_shared<Corvane::Level::LocationAsset>();
        Corvane::Level::Level level;
        level.Id = 100001;
        ranked.Location->Levels = {level};
        config->LevelsConfig.push_back(ranked);
        Corvane::Util::Alias::Set<Corvane::Configuration::RankedConfigurationAsset>(config);
        lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
        TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
        Corvane::Game::RankedScreens::BuildInLair(lair);
        lair->EnterState(nullptr);
        Step(2);
    }
    void TearDown() override {
        Platform::UI::TouchDriver::Reset();
        Platform::Engine::Reset();
        env.Stop();
        Platform::Tweening::Tweens::Release();
        CVUIState::ResetStatics();
        Corvane::GUI::Entry::ILevelEntryPopups::Current = nullptr;
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        Corvane::Util::Alias::Set<Corvane::Configuration::RankedConfigurationAsset>(nullptr);
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::Players::PlayerHandler* players = nullptr;
    CVUIState* lair = nullptr;
};

TEST_F(RankedScreensTest, TheRankedScreensPlayButtonOpensTheRankedLevelWhosePlayAsksForPowerUps) {
    ASSERT_TRUE(lair->OpenSubstate(CVUIPanelType::LairGlobalRanking));
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairGlobalRanking);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/retrieve_ranking");
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 100001);

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(GameObject::Find("PlayButton")).Reached);
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairGenericalMap);

    TestSupport::RecordingLevelEntryPopups entry;
    Corvane::GUI::Entry::ILevelEntryPopups::Current = &entry;
    ASSERT_NE(Corvane::Ranking::IRankedLevelView::Current, nullptr);
    // The ranked level panel's own play button.
    Platform::Transform& map = CVUIState::CurrentState()->GetGameObject()->GetTransform();
    GameObject* play = nullptr;
    for (std::size_t i = 0; i < map.ChildCount(); ++i) {
        if (map.GetChild(i)->GetGameObject()->Name() == "PlayButton") play = map.GetChild(i)->GetGameObject();
    }
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(play).Reached);
    Step(2);
    EXPECT_EQ(entry.PowerUps.size(), 1u);
}

}  // namespace
