// The end-of-match card on what the game installs and ships: the arena's battle fought to its end in
// a championship from 90 of the shipped 100 (a win adds 25), its result reported once, the card's bar
// filling and its badge switching to the next league, and OK asking for the mode's lair; a
// quick-play win's card counts its streak up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/tasks/TaskScheduler.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "support/ArenaTeams.h"
#include "support/ContentBundles.h"
#include "support/LevelPlayFixture.h"
#include "support/PipelineEnvironment.h"
#include "ui/CVUIStateMachine.h"

namespace {

using namespace Corvane;
using ::Assets::Scripts::Service::PlayerService;
using Game::ArenaScene;
using Multiplayer::GameType;
using Multiplayer::GUI::Panels::MultiplayerEndGamePanel;
using Manager = Multiplayer::MultiplayerGameplayManager;
namespace Records = POCO::Multiplayer;

class MatchEndScreenInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        ArenaScene::Register();
        ASSERT_TRUE(TestSupport::CacheArenaConfiguration());
        Game::BattleOutcome::Reset();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        Handler->Player->Id = "p1";
        // The shipped bundles open as the start-up opens them: the badges' pictures come from them.
        holder = Platform::GameObject::Create("Holder")->AddComponent<Utils::ConfigAssetHolder>();
        Platform::Object::DontDestroyOnLoad(holder->GetGameObject());
        Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holder);
        ASSERT_TRUE(holder->LoadAuthored());
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        // The bundles' manifest and lookup table, which the start-up downloads before any picture.
        Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly = false;
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        for (int frame = 0; frame < 60 && !Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; ++frame) Step(1, RunnerDt);
        ASSERT_TRUE(Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly);
        // The boot scene's state machine, which the card asks for the mode's lair.
        Platform::Object::DontDestroyOnLoad(Platform::GameObject::Create("StateMachine"));
        machine = Platform::GameObject::Find("StateMachine")->AddComponent<UI::CVUIStateMachine>();
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Multiplayer::MultiplayerPool::Setup());
        for (int frame = 0; frame < 120 && !Multiplayer::MultiplayerPool::IsInitialized(); ++frame) Step(1, RunnerDt);
        ASSERT_TRUE(Multiplayer::MultiplayerPool::IsInitialized());
    }
    void TearDown() override {
        ArenaScene::Match.reset();
        Manager::LastQuickplayResult.reset();
        Multiplayer::LeagueUtil::ChestWon.reset();
        Multiplayer::MultiplayerPool::Release();
        Network::Service::RequestHandler::UrlPrefix.clear();
        LevelPlayFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
        PlayerService::ResetInstance();
        env.Stop();
    }

    // Four of the player's against one of the opponent's, fought in the arena as a match of that
    // kind; true once the battle has ended.
    bool Fight(GameType type) {
        Manager::CurrentGameType = type;
        Handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}, {4, 401}}, {0, 1, 3, 4}, 1);
        Handler->Player->MultiplayerData->League = 1;
        Handler->Player->MultiplayerData->Experience = 90;
        ArenaScene::Match = ArenaScene::Teams{Handler->Player->MultiplayerData, TestSupport::ArenaTeam({{2, 201}}, {6}, 11)};
        Manager::Setup();
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(77);
        if (!Platform::SceneManager::LoadScene(ArenaScene::SceneName)) return false;
        const int budget = Platform::Mathf::FloatToInt(180.0f / RunnerDt);
        for (int frame = 0; frame < budget && Game::BattleOutcome::Ended() == 0; ++frame) Step(1, RunnerDt);
        return Game::BattleOutcome::Ended() == 1;
    }
    // The one result request, answered.
    template <class Answer>
    void AnswerTheResult(const char* action, const Answer& answer) {
        Step(2, RunnerDt);
        ASSERT_EQ(transport->SentCount(), 1u);
        const std::string url = transport->SentAt(0).Data().Url;
        EXPECT_NE(url.find(action), std::string::npos) << url;
        transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer), 0));
        for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Step(1, RunnerDt);
        Step(5, RunnerDt);
    }
    static MultiplayerEndGamePanel* Card() { return Platform::Object::FindObjectOfType<MultiplayerEndGamePanel>(); }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    UI::CVUIStateMachine* machine = nullptr;
    Utils::ConfigAssetHolder* holder = nullptr;
};

TEST_F(MatchEndScreenInTheGameTest, AChampionshipWinPastTheThresholdFillsTheBarSwitchesTheBadgeAndOkAsksForTheModesLair) {
    ASSERT_TRUE(Fight(GameType::TOURNAMENT));
    ASSERT_EQ(Manager::Result(), std::optional<bool>(true)) << "four against one";
    // The league moved on the client before the report: 90 + 25 past 100 leaves 15 in league 2.
    EXPECT_EQ(Handler->Player->MultiplayerData->League, 2);
    EXPECT_EQ(Handler->Player->MultiplayerData->Experience, 15);
    AnswerTheResult("api/multiplayer/end_game_championship", Records::EndGameChampionshipResult{});
    MultiplayerEndGamePanel* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->GetGameObject()->ActiveInHierarchy()) << "the result opened the card";
    int fullest = 0;
    bool switched = false;
    for (int frame = 0; frame < 600 && !card->Finished(); ++frame) {
        Step(1, RunnerDt);
        // The bar's last step in league 1 and the badge's switch may share a frame.
        if (!switched) fullest = std::max(fullest, card->LeagueProgressBar.Get()->Width());
        switched = switched || card->LeagueIcon.Get()->League() == 2;
    }
    ASSERT_TRUE(card->Finished()) << card->Shown();

    EXPECT_EQ(fullest, card->LeagueProgressBarMaxWidth) << "the first bar filled in league 1";
    EXPECT_EQ(card->LeagueIcon.Get()->League(), 2) << "the badge switched to the new league";
    EXPECT_EQ(card->LeagueIcon.Get()->LeagueIconTexture.Get()->TextureName, "League01") << "the shipped badge of the first rank";
    EXPECT_EQ(card->LeagueIcon.Get()->LeagueTierLabel.Get()->text(), "II");
    EXPECT_NE(card->LeagueIcon.Get()->LeagueGfx(), nullptr) << "the shipped rank effect";
    EXPECT_EQ(card->LeagueProgressLabel.Get()->GetLabelValue(), "15/150");
    EXPECT_EQ(transport->SentCount(), 1u) << "reported once";
    // The server sent no chest: OK, hidden by the promotion, is back as the way out.
    ASSERT_TRUE(card->OkButton.Get()->GetGameObject()->ActiveInHierarchy());
    Platform::LogSink::Clear();
    card->OkButton.Get()->onClick.Raise();
    Step(2, RunnerDt);
    EXPECT_TRUE(Platform::LogSink::Contains("Multiplayer_LairSceneState")) << "OK asks the state machine for the mode's lair";
}

TEST_F(MatchEndScreenInTheGameTest, AQuickPlayWinsCardCountsItsStreakUp) {
    ASSERT_TRUE(Fight(GameType::QUICK_PLAY));
    ASSERT_EQ(Manager::Result(), std::optional<bool>(true));
    AnswerTheResult("api/multiplayer/end_game_quick_play", Records::EndGameResult{});
    MultiplayerEndGamePanel* card = Card();
    ASSERT_NE(card, nullptr);
    for (int frame = 0; frame < 600 && !card->Finished(); ++frame) Step(1, RunnerDt);
    ASSERT_TRUE(card->Finished());
    EXPECT_EQ(card->StreakQuantityLabel.Get()->text(), "1");
    EXPECT_EQ(card->Shown(), "quick-play win: streak 0 -> 1, wins to a chest 0 -> 1");
    EXPECT_TRUE(card->VictoriesToChestMarkers[0].Get()->ActiveSelf());
    EXPECT_FALSE(card->ChampionshipContainer.Get()->ActiveSelf());
}

// The card goes with its arena while its badge's picture and effect are still on their way from
// their bundles: what lands later finds no badge and touches nothing.
TEST_F(MatchEndScreenInTheGameTest, ACardGoneWhileItsBadgeLoadsTakesNothingThatLandsLater) {
    ASSERT_TRUE(Fight(GameType::TOURNAMENT));
    AnswerTheResult("api/multiplayer/end_game_championship", Records::EndGameChampionshipResult{});
    MultiplayerEndGamePanel* card = Card();
    ASSERT_NE(card, nullptr);
    // Up to the badge's first request, then the arena goes.
    for (int frame = 0; frame < 600 && card->LeagueIcon.Get()->League() == 0; ++frame) Step(1, RunnerDt);
    ASSERT_EQ(card->LeagueIcon.Get()->League(), 1);
    ASSERT_TRUE(card->LeagueIcon.Get()->LeagueIconTexture.Get()->TextureName.empty()) << "the picture is still on its way";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(120, RunnerDt);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(Platform::Object::FindObjectOfType<Multiplayer::GUI::LeagueIconHolder>(), nullptr);
}

}  // namespace
