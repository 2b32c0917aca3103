// The start of a match on what the game installs: the quick-play press asks the server once, no
// second press, skip or fight goes while it waits, a fight without an opponent is refused, and a skip
// is refused short of its soul-stone price and paid only once the server has answered.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/MatchStarter.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "support/ArenaTeams.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Game::MatchStarter;
using Corvane::Multiplayer::GameType;
using Manager = Corvane::Multiplayer::MultiplayerGameplayManager;
namespace Records = POCO::Multiplayer;

// Presses MatchStarter's static calls against a fake transport that keeps each request until a
// test answers it by its index. The fixture sets up what those calls read: the player handler, the
// skip prices and the URL prefix. A test calls Begin, Skip or Fight, answers with a serialized
// record and calls Settle to run the frames that deliver it. Results are then read from Manager's
// static opponents, the player's soul stones and the transport's count of sent requests. The
// opponents differ by name alone, so a name tells which one took which place.
std::shared_ptr<Records::Opponent> Named(const std::string& name) {
    auto opponent = std::make_shared<Records::Opponent>();
    opponent->Name = name;
    opponent->MultiplayerData = TestSupport::ArenaTeam({{2, 201}}, {6}, 11);
    return opponent;
}

class MatchStarterInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::Release();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        // The pipeline is given the same transport the fixture keeps, which lets the tests count
        // and answer what the game sends.
        env.Start(transport);
        // The server's address is known: the requests go straight to it.
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        // The static instance is a plain pointer to this component, so TearDown unsets it before
        // the engine is reset.
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->Id = "p1";
        handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}}, {0}, 1);
        auto config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        // Two different numbers keep the parts of the price apart: league 1 charges the 10 alone,
        // while league 4 adds 45 on top and comes to 55.
        config->Skip.BasePrice = 10;
        config->Skip.PriceIncrement = 5;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
    }
    void TearDown() override {
        // The opponents are static and outlive the fixture; left in place, they would still be
        // there when the next test makes its first press.
        Manager::CurrentOpponent.reset();
        Manager::NextOpponent.reset();
        Manager::QuickPlayOpponents.clear();
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(nullptr);
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Network::Service::RequestHandler::UrlPrefix.clear();
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        Platform::PlayerPrefs::Release();
        GameFixture::TearDown();
    }
    // Frames until the transport has nothing pending.
    void Settle() {
        // Ten frames at most, so a request nobody answered ends in a failed expectation and not in
        // an endless loop.
        for (int i = 0; i < 10 && transport->PendingCount() > 0; ++i) Platform::Engine::Step(1.0f / 60.0f);
        // One more frame runs even if nothing was pending on entry, so the work that follows an
        // answer gets a frame of its own.
        Platform::Engine::Step(1.0f / 60.0f);
    }
    // Needs at least one sent request, since the index is the count less one; the tests call it
    // only after a Begin or Skip that returned true.
    std::string LastUrl() const { return transport->SentAt(transport->SentCount() - 1).Data().Url; }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(MatchStarterInTheGameTest, AQuickPlayPressAsksOnceAndNothingElseGoesWhileItWaits) {
    EXPECT_FALSE(MatchStarter::Fight()) << "no opponent yet: no free win";
    ASSERT_TRUE(MatchStarter::Begin(GameType::QUICK_PLAY));
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_NE(LastUrl().find("api/multiplayer/get_quick_play_opponent"), std::string::npos) << LastUrl();
    // These presses come before the answer on purpose: the first request is still pending, and the
    // count of 1 below shows that they were refused without reaching the transport.
    EXPECT_FALSE(MatchStarter::Begin(GameType::QUICK_PLAY));
    EXPECT_FALSE(MatchStarter::Skip());
    EXPECT_FALSE(MatchStarter::Fight());
    EXPECT_EQ(transport->SentCount(), 1u) << "the presses during the start sent nothing";

    Records::OpponentList list;
    list.Opponents = std::vector{Named("A"), Named("B"), Named("C")};
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list), 0));
    Settle();
    ASSERT_TRUE(MatchStarter::OpponentKnown());
    // The list's order decides the places: A is fought first and B stands ready behind it.
    EXPECT_EQ(*Manager::CurrentOpponent->Name, "A");
    EXPECT_EQ(*Manager::NextOpponent->Name, "B");
}

TEST_F(MatchStarterInTheGameTest, ASkipIsRefusedShortOfItsPriceAndPaidOnlyOnceTheServerAnswered) {
    ASSERT_TRUE(MatchStarter::Begin(GameType::QUICK_PLAY));
    Records::OpponentList list;
    list.Opponents = std::vector{Named("A"), Named("B"), Named("C")};
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list), 0));
    Settle();
    ASSERT_TRUE(MatchStarter::OpponentKnown());

    // League 1: the base price, 10.
    EXPECT_EQ(MatchStarter::SkipCost(), 10);
    // One stone short of the price of 10. The count stays at the 1 request Begin sent, so the
    // refusal happens before anything goes out.
    handler->Player->SetSoulStones(9);
    EXPECT_FALSE(MatchStarter::Skip());
    EXPECT_EQ(transport->SentCount(), 1u);
    // League 4: 10 + 5 x 3 x 6 / 2.
    handler->Player->MultiplayerData->League = 4;
    EXPECT_EQ(MatchStarter::SkipCost(), 55);
    // Back to league 1, or the skip below would cost 55 and the 30 stones would not cover it.
    handler->Player->MultiplayerData->League = 1;

    // With 30 stones a second skip could be paid too, so the refusal of the second press comes
    // from the waiting request and not from the price.
    handler->Player->SetSoulStones(30);
    ASSERT_TRUE(MatchStarter::Skip());
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_NE(LastUrl().find("api/multiplayer/skip_quick_play"), std::string::npos);
    EXPECT_FALSE(MatchStarter::Skip()) << "a second press while the first skip waits";
    EXPECT_EQ(handler->Player->SoulStones(), 30) << "nothing paid before the answer";
    // Index 1 is the skip's request. Its answer is a single opponent, not a list as for Begin.
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*Named("D")), 0));
    Settle();
    // 30 - 10 = 20: the price is taken once, although Skip was pressed twice.
    EXPECT_EQ(handler->Player->SoulStones(), 20);
    // B, already waiting as next, moves up; the D that has just arrived does not become the
    // current opponent.
    EXPECT_EQ(*Manager::CurrentOpponent->Name, "B");
    EXPECT_EQ(MatchStarter::Skips(), 1);
}

TEST_F(MatchStarterInTheGameTest, AChampionshipHasNoSkip) {
    ASSERT_TRUE(MatchStarter::Begin(GameType::TOURNAMENT));
    EXPECT_NE(LastUrl().find("api/multiplayer/get_championship_opponent"), std::string::npos);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*Named("A")), 0));
    Settle();
    ASSERT_TRUE(MatchStarter::OpponentKnown());
    // Far more than the 10 a skip costs in league 1, so the refusal can't be for want of stones.
    handler->Player->SetSoulStones(100);
    EXPECT_FALSE(MatchStarter::Skip());
    EXPECT_EQ(transport->SentCount(), 1u);
}

}  // namespace
