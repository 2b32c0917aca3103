#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/social/NewsTO.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/news/NewsHandler.h"
#include "social/notifications/NotificationManager.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::Notifications::Menu;
using Corvane::Notifications::NotificationManager;
using Corvane::Social::NewsHandler;

constexpr std::int64_t AnswerTicks = 638000000000000000;

// The server's side of the poll: which times the polls asked since, and the flags of the answers.
class NewsPollTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        NewsHandler::Reset();
        clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        notifications = NotificationManager::Instance();
        transport->SetResponder([this](const Platform::HttpRequestData& request) -> std::optional<Platform::FakeHttpAnswer> {
            if (request.Url != "http://game.test/api/news/retrieve_news") return std::nullopt;
            const auto sent = Wire::MessagePackSerializer::Deserialize<TO::NewsTO>(request.Body);
            Asked.push_back(sent->NewsTime.Ticks());
            POCO::Misc::IntReturnPackage answer;
            if (!Flags.empty()) {
                answer.Result = Flags.front();
                Flags.pop_front();
            }
            answer.ServerTime = AnswerTicks;
            return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer));
        });
    }
    void TearDown() override {
        NewsHandler::Reset();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        ServicePipelineFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    std::vector<std::int64_t> Asked;
    std::deque<int> Flags;
    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
    NotificationManager* notifications = nullptr;
};

struct EventLog {
    std::vector<std::string> Raised;
    void Note(const char* name) { Raised.emplace_back(name); }
};

TEST_F(NewsPollTest, EachHeartbeatFirstAsksSinceTheEarliestTimeThenSinceTheLastAnswer) {
    NewsHandler::StartHeartBeatNews(2.0f, 0.0f);
    Step();
    ASSERT_EQ(Asked, (std::vector<std::int64_t>{0}));
    Step(60);
    EXPECT_EQ(Asked.size(), 1u);
    Step(70);
    ASSERT_EQ(Asked.size(), 2u);
    EXPECT_EQ(Asked[1], AnswerTicks);

    // A delayed start waits, and asks for everything again.
    NewsHandler::StartHeartBeatNews(2.0f, 1.0f);
    Step(30);
    EXPECT_EQ(Asked.size(), 2u);
    Step(40);
    ASSERT_EQ(Asked.size(), 3u);
    EXPECT_EQ(Asked[2], 0);
}

TEST_F(NewsPollTest, AForcedPollAsksSinceTheLastAnswerAndTheHeartbeatComesBackAnIntervalLater) {
    NewsHandler::StartHeartBeatNews(2.0f, 0.0f);
    Step(3);
    NewsHandler::ForceCall();
    Step(3);
    ASSERT_EQ(Asked, (std::vector<std::int64_t>{0, AnswerTicks}));
    Step(110);
    EXPECT_EQ(Asked.size(), 2u);
    Step(20);
    ASSERT_EQ(Asked.size(), 3u);
    EXPECT_EQ(Asked[2], 0);
}

TEST_F(NewsPollTest, AHeartbeatStartedSinceATimeFirstAsksSinceItAndAForcedPollKeepsIt) {
    constexpr std::int64_t Loaded = 639'000'000'000'000'000;
    NewsHandler::StartHeartBeatNews(2.0f, 0.0f, Platform::DateTime(Loaded, Platform::DateTimeKind::Utc));
    Step();
    ASSERT_EQ(Asked, (std::vector<std::int64_t>{Loaded}));
    NewsHandler::ForceCall();
    Step(3);
    ASSERT_EQ(Asked, (std::vector<std::int64_t>{Loaded, AnswerTicks}));
    // The restarted heartbeat asks since the time its starter named, not since the earliest time.
    Step(130);
    ASSERT_EQ(Asked.size(), 3u);
    EXPECT_EQ(Asked[2], Loaded);
    // A start that names no time asks for everything again.
    NewsHandler::StartHeartBeatNews(2.0f, 0.0f);
    Step();
    ASSERT_EQ(Asked.size(), 4u);
    EXPECT_EQ(Asked[3], 0);
}

TEST_F(NewsPollTest, AForcedPollBeforeAnyHeartbeatAsksForEverythingAndDoesNotSpin) {
    NewsHandler::ForceCall();
    Step(3);
    ASSERT_EQ(Asked, (std::vector<std::int64_t>{0}));
    Step(30);
    EXPECT_EQ(Asked.size(), 1u);

    players->Player->Id.clear();
    NewsHandler::ForceCall();
    Step(200);
    EXPECT_EQ(Asked.size(), 1u);
    EXPECT_FALSE(NewsHandler::Running());
    // Nor does a heartbeat ask anything for nobody.
    NewsHandler::StartHeartBeatNews(1.0f, 0.0f);
    Step(200);
    EXPECT_EQ(Asked.size(), 1u);
}

TEST_F(NewsPollTest, AnIntervalOfZeroOrLessIsRaisedToTheFloor) {
    for (float interval : {0.0f, -3.0f}) {
        Asked.clear();
        NewsHandler::StartHeartBeatNews(interval, 0.0f);
        Step(30);
        EXPECT_EQ(Asked.size(), 1u) << interval;
        EXPECT_EQ(NewsHandler::CoolDownNewsCall(), 1.0f) << interval;  // the floor: one second
    }
}

TEST_F(NewsPollTest, FlagsRaiseTheirEventsInOrderAndFriendRequestsLightFriendsOnce) {
    EventLog log;
    struct Row {
        Callback<>* event;
        const char* name;
    };
    static EventLog* current = nullptr;
    current = &log;
#define NEWS_EVENT(E) {&NewsHandler::E, #E}
    const Row rows[] = {NEWS_EVENT(FriendsNews),          NEWS_EVENT(GuildMessage),       NEWS_EVENT(GuildFragmentRequest),
                        NEWS_EVENT(GuildMessageOfTheDay), NEWS_EVENT(GuildKicked),        NEWS_EVENT(GuildEntrance),
                        NEWS_EVENT(GuildPlayerRequest),   NEWS_EVENT(PlayerRequestToGuild), NEWS_EVENT(GuildInviteUpdatedGuild),
                        NEWS_EVENT(GuildInviteUpdatedPlayer), NEWS_EVENT(GuildRaidChange), NEWS_EVENT(OnMaintenanceHappened)};
#undef NEWS_EVENT
    // One plain function per event, so that each entry of the log names its event.
    static const char* names[12];
    using Fn = void (*)();
    static const Fn handlers[12] = {
        [] { current->Note(names[0]); }, [] { current->Note(names[1]); }, [] { current->Note(names[2]); },
        [] { current->Note(names[3]); }, [] { current->Note(names[4]); }, [] { current->Note(names[5]); },
        [] { current->Note(names[6]); }, [] { current->Note(names[7]); }, [] { current->Note(names[8]); },
        [] { current->Note(names[9]); }, [] { current->Note(names[10]); }, [] { current->Note(names[11]); }};
    for (int i = 0; i < 12; ++i) {
        names[i] = rows[i].name;
        rows[i].event->Register(handlers[i]);
    }

    const struct {
        int flags;
        std::vector<std::string> raised;
        std::size_t badges;
    } cases[] = {
        {0x0, {}, 0},
        {0x3, {"FriendsNews"}, 1},
        {0x1, {"FriendsNews"}, 1},  // a Friends badge is already lit
        {0x2, {"FriendsNews"}, 1},
        {0x8008, {"GuildMessage", "OnMaintenanceHappened"}, 1},
        {0xFFFF, {"FriendsNews", "GuildMessage", "GuildFragmentRequest", "GuildMessageOfTheDay", "GuildKicked", "GuildEntrance",
                  "GuildPlayerRequest", "PlayerRequestToGuild", "GuildInviteUpdatedGuild", "GuildInviteUpdatedPlayer",
                  "GuildRaidChange", "OnMaintenanceHappened"},
         1},
        {0x102E0, {"GuildMessageOfTheDay"}, 1},  // 0x40, 0x80, 0x200 and 0x10000 are nobody's
    };
    for (const auto& c : cases) {
        log.Raised.clear();
        NewsHandler::TreatNews(c.flags);
        EXPECT_EQ(log.Raised, c.raised) << std::hex << c.flags;
        EXPECT_EQ(notifications->Notifications.size(), c.badges) << std::hex << c.flags;
    }
    for (int i = 0; i < 12; ++i) rows[i].event->Unregister(handlers[i]);
}

TEST_F(NewsPollTest, AFriendRequestBadgeCarriesTheFriendsBitSoNoMenuBadgeIsAdded) {
    notifications->AddFriendRequestNotification(std::make_shared<Corvane::Notifications::FriendRequestNotification>("q"), 0);
    NewsHandler::TreatNews(0x1);
    EXPECT_EQ(notifications->Notifications.size(), 1u);
}

TEST_F(NewsPollTest, TheMaintenanceStopsThePollAndUnregistersItself) {
    auto* game = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    NewsHandler::Setup();
    NewsHandler::StartHeartBeatNews(1.0f, 0.0f);
    Step(3);
    game->OnServerOnMainantence.Call();
    Step(200);
    EXPECT_EQ(Asked.size(), 1u);
    NewsHandler::StartHeartBeatNews(1.0f, 0.0f);
    Step(3);
    EXPECT_EQ(Asked.size(), 2u);
    game->OnServerOnMainantence.Call();  // no longer heard: the poll goes on
    Step(70);
    EXPECT_EQ(Asked.size(), 3u);
}

}  // namespace
