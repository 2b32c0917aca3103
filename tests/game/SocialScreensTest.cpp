#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/GuildClient.h"
#include "game/SocialScreens.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildRequestRow.h"
#include "items/config/GuildConfigurationAsset.h"
#include "guild/GuildManager.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/social/NewsTO.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IPlayerNewsEvents.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/SocialHubPanel.h"
#include "social/friends/FriendsPanel.h"
#include "social/news/NewsHandler.h"
#include "social/notifications/NotificationGuildPlayerInvite.h"
#include "social/notifications/NotificationManager.h"
#include "support/BootGuildClient.h"
#include "support/LairNavigationEntries.h"
#include "support/GameFixture.h"
#include "support/PipelineEnvironment.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/UiStateTree.h"
#include "social/mail/MailBoxPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/GuildRaidTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "platform/engine/Object.h"
#include "ui/CVUIState.h"
#include "ui/CVUISubStateButton.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

// The lair as the game lays it out, with the social screens the game adds, on a scripted server.
class SocialScreensTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        env.Config().NewsCoolDownIdle = 30.0f;
        env.Config().NewsCoolDownFriend = 5.0f;
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "me";
        players->Player->Name = "Grim";

        lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
        TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
        bar = GameObject::Create("NavigationBar");
        bar->GetTransform().SetParent(&lair->GetGameObject()->GetTransform());
        TestSupport::LairNavigationEntries::Social(lair, bar);
        Corvane::Game::SocialScreens::BuildInLair(lair);
        lair->EnterState(nullptr);
        Step(2);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        env.Stop();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::CVUIState::ResetStatics();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    std::vector<std::size_t> Sent(const std::string& path) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + path) found.push_back(i);
        }
        return found;
    }
    GameObject* Find(const char* name) const { return GameObject::Find(name); }
    // The navigation bar's social entry: the hub opens on `screen`, one of its own screens.
    void OpenHubOn(CVUIPanelType screen) {
        Platform::UI::TouchDriver::Tap(Find("SocialButton"));
        Step(30);
        ASSERT_NE(CVUIState::CurrentState(), nullptr);
        ASSERT_EQ(CVUIState::CurrentState()->Type, screen);
        ASSERT_NE(CVUIState::CurrentState()->ParentState(), nullptr);
        ASSERT_EQ(CVUIState::CurrentState()->ParentState()->Type, CVUIPanelType::LairSocial);
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    Corvane::Players::PlayerHandler* players = nullptr;
    CVUIState* lair = nullptr;
    GameObject* bar = nullptr;
};

TEST_F(SocialScreensTest, TheNavigationBarLeadsToTheHubAndTheHubToTheFriendsScreen) {
    // The lair polls the news while it is shown, and the player handler hears the poll's events.
    const auto polls = Sent("api/news/retrieve_news");
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(&Corvane::Players::IPlayerNewsEvents::Current->GuildInviteUpdatedPlayer(),
              &Corvane::Social::NewsHandler::GuildInviteUpdatedPlayer);
    // A friend request waits: the poll lights the Friends badge on the navigation bar's social entry.
    POCO::Misc::IntReturnPackage news;
    news.Result = 0x1;
    transport->Answer(polls[0], Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(news)));
    Step(30);
    auto* badge = Find("SocialButton")->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Platform::UI::Sprite>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->Enabled());

    // The guilds are still locked: the hub opens on the friends screen.
    ASSERT_NO_FATAL_FAILURE(OpenHubOn(CVUIPanelType::LairFriends));
    // No guild: only the create-guild button shows.
    EXPECT_FALSE(Find("GuildButton") != nullptr && Find("GuildButton")->ActiveInHierarchy());
    EXPECT_TRUE(Find("CreateGuildButton") != nullptr && Find("CreateGuildButton")->ActiveInHierarchy());
    EXPECT_EQ(Find("FriendsButton")->GetComponent<Corvane::UI::CVUISubStateButton>()->ParentState.Get(), CVUIState::CurrentState()->ParentState())
            << "the friends button opens the hub's own friends screen";
    const auto loads = Sent("api/player/retrieve_friend_and_requests");
    ASSERT_EQ(loads.size(), 1u);

    POCO::Player::RetrieveFriendsAndRequests lists;
    auto asker = std::make_shared<POCO::PlayerModel>();
    asker->Id = "p2";
    asker->Name = "Bren";
    lists.FriendRequestsReceived = std::vector<std::shared_ptr<POCO::PlayerModel>>{asker};
    transport->Answer(loads[0], Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(lists)));
    Step(5);
    auto* friends = static_cast<Corvane::Social::FriendsPanel*>(CVUIState::CurrentState()->Panel.Get());
    ASSERT_EQ(friends->Entries().size(), 1u);
    auto* entry = friends->Entries()[0];
    EXPECT_EQ(entry->GetGameObject()->Name(), "b0-Bren");
    EXPECT_TRUE(Corvane::Notifications::NotificationManager::Instance()->HasFriendRequestNotification(std::string("p2")));
    Step(30);
    EXPECT_TRUE(entry->NotificationIcon->NotificationSprite->Enabled());

    Platform::UI::TouchDriver::Tap(entry->AcceptFriendButton->GetGameObject());
    Step(2);
    const auto accepts = Sent("api/player/accept_friend_request");
    ASSERT_EQ(accepts.size(), 1u);
    transport->Answer(accepts[0], Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(5);
    EXPECT_EQ(players->Player->FriendIds, (std::vector<std::string>{"p2"}));
    EXPECT_FALSE(Corvane::Notifications::NotificationManager::Instance()->HasFriendRequestNotification(std::string("p2")));
}

// A server that answers the news by time, as the real one does: a friend request is news to a poll
// that asks since a time before it was made, however often it is asked.
TEST_F(SocialScreensTest, AnOpenFriendsScreenReloadsOnlyForRequestsMadeAfterItsLastLoad) {
    constexpr std::int64_t Second = 10'000'000;
    constexpr std::int64_t Start = 639'000'000'000'000'000;
    const auto now = [] { return Start + Platform::Mathf::FloatToInt<std::int64_t>(Platform::Time::time() * 1000.0) * (Second / 1000); };
    std::vector<std::int64_t> requestsMade{Start - 60 * Second};
    int loads = 0;
    const auto news = [&](const Platform::HttpRequestData& request) {
        const auto asked = Wire::MessagePackSerializer::Deserialize<TO::NewsTO>(request.Body);
        POCO::Misc::IntReturnPackage answer;
        for (std::int64_t made : requestsMade) {
            if (asked && asked->NewsTime.Ticks() < made) answer.Result = 0x1;
        }
        answer.ServerTime = now();
        return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer));
    };
    transport->SetResponder([&](const Platform::HttpRequestData& request) -> std::optional<Platform::FakeHttpAnswer> {
        if (request.Url == "http://game.test/api/news/retrieve_news") return news(request);
        if (request.Url == "http://game.test/api/player/retrieve_friend_and_requests") {
            ++loads;
            POCO::Player::RetrieveFriendsAndRequests lists;
            lists.FriendRequestsReceived.emplace();
            for (std::size_t i = 0; i < requestsMade.size(); ++i) {
                auto asker = std::make_shared<POCO::PlayerModel>();
                asker->Id = "p" + std::to_string(i + 2);
                asker->Name = "Asker" + std::to_string(i);
                lists.FriendRequestsReceived->push_back(asker);
            }
            lists.ServerTime = now();
            return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(lists));
        }
        POCO::Misc::ReturnPackage done;
        done.ServerTime = now();
        return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(done));
    });
    // The lair's first poll went out before the server was scripted.
    const std::size_t firstPoll = Sent("api/news/retrieve_news").at(0);
    transport->Answer(firstPoll, news(transport->SentAt(firstPoll).Data()));
    Step(30);
    Platform::UI::TouchDriver::Tap(Find("SocialButton"));
    Step(30);
    Platform::UI::TouchDriver::Tap(Find("FriendsButton"));
    Step(30);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairFriends);
    auto* friends = static_cast<Corvane::Social::FriendsPanel*>(CVUIState::CurrentState()->Panel.Get());
    ASSERT_EQ(friends->Entries().size(), 1u);

    // A minute on the 5 s friends period: the request the list shows is no news.
    const std::size_t pollsBefore = Sent("api/news/retrieve_news").size();
    Step(60 * 60);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Sent("api/news/retrieve_news").size(), pollsBefore + 12) << "a poll every 5 s";

    // A request made while the screen is open is news once: one more load shows it, then quiet.
    // Made after every answer the screen has had.
    requestsMade.push_back(now() + 1);
    Step(60 * 60);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(friends->Entries().size(), 2u);
}

}  // namespace

namespace {

std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel> JoinRequest(const char* playerId) {
    auto request = std::make_shared<POCO::Guild::PlayerRequestToGuildModel>();
    request->PlayerId = playerId;
    return request;
}

// The guild "Keep" whose one member is the local player "me" with `privilege`.
std::shared_ptr<POCO::Guild::GuildModel> KeepWithMe(POCO::Guild::GuildPrivilege privilege,
                                                    std::shared_ptr<POCO::Guild::GuildMemberModel>& me) {
    auto guild = std::make_shared<POCO::Guild::GuildModel>();
    guild->Id = "g-1";
    guild->Name = "Keep";
    me = std::make_shared<POCO::Guild::GuildMemberModel>();
    me->PlayerId = "me";
    me->Privilege = privilege;
    guild->Members.emplace().push_back(me);
    return guild;
}

// The hub's guild badge shows: its sprite on and popped in.
bool Lit(const GameObject* badge) {
    const auto* sprite = badge->GetComponent<Platform::UI::Sprite>();
    return sprite != nullptr && sprite->Enabled() && badge->GetTransform().LocalScale() != Platform::Vector3::zero;
}

}  // namespace

// The game's guild client beside the player handler, as the player's load adds it: a member who never
// asked for fragments may ask the guild just joined, and the hub's guild badge says so until the
// player has no guild any more.
TEST_F(SocialScreensTest, TheHubsGuildBadgeLightsForTheJoinedGuildsDueFragmentRequestAndFallsWhenThePlayerIsKicked) {
    // A player who has played the lair's tutorials: the guild is open.
    TestSupport::PlayTheLairsTutorials();
    ASSERT_NE(TestSupport::PlaceBootGuildClient(players), nullptr);
    auto* client = Corvane::Guild::GuildManager::Instance();
    ASSERT_NE(client, nullptr);
    std::shared_ptr<POCO::Guild::GuildMemberModel> me;
    client->SetupGuild(KeepWithMe(POCO::Guild::GuildPrivilege::Member, me));
    ASSERT_NO_FATAL_FAILURE(OpenHubOn(CVUIPanelType::LairSocialGuild)) << "a member's hub opens on the guild";
    GameObject* badge = Find("GuildBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(Lit(badge)) << "the fragment request is due";
    client->PlayerKicked();
    Step(30);
    EXPECT_FALSE(Lit(badge));
    EXPECT_FALSE(Corvane::Notifications::NotificationManager::Instance()->HasGuildNotification(
        std::string(Corvane::Guild::GuildManager::RequestFragmentBadge)));
}

// The game's guild client beside the player handler, as the player's load adds it: the hub's guild
// badge shows a guild's administrator the players waiting to join, and falls once the client has
// taken the last request out of the guild and announced it; a plain member never sees it for requests.
TEST_F(SocialScreensTest, TheHubsGuildBadgeShowsALeaderTheWaitingJoinRequestsUntilTheyAreAnswered) {
    // A player who has played the lair's tutorials: the guild is open.
    TestSupport::PlayTheLairsTutorials();
    ASSERT_NE(TestSupport::PlaceBootGuildClient(players), nullptr);
    auto* client = Corvane::Guild::GuildManager::Instance();
    ASSERT_NE(client, nullptr);
    std::shared_ptr<POCO::Guild::GuildMemberModel> me;
    auto guild = KeepWithMe(POCO::Guild::GuildPrivilege::Administrator, me);
    guild->PlayersRequests.emplace(std::vector{JoinRequest("p2"), JoinRequest("p3")});
    client->SetupGuild(guild);
    // The guild's fragment request, due at the set-up (no cooldown configured here), is made at once:
    // no badge of the Guild menu is left, only the join requests.
    Step();
    auto* notifications = Corvane::Notifications::NotificationManager::Instance();
    ASSERT_TRUE(notifications->HasGuildNotification(std::string(Corvane::Guild::GuildManager::RequestFragmentBadge)));
    notifications->RemoveGuildNotification(std::string(Corvane::Guild::GuildManager::RequestFragmentBadge));

    ASSERT_NO_FATAL_FAILURE(OpenHubOn(CVUIPanelType::LairSocialGuild));
    GameObject* badge = Find("GuildBadge");
    ASSERT_NE(badge, nullptr);
    const auto lit = [badge] { return Lit(badge); };
    EXPECT_TRUE(lit()) << "two players wait to join";

    // Both are answered: the client takes them out of the guild, then announces each.
    const auto answered = *guild->PlayersRequests;
    guild->PlayersRequests->clear();
    for (const auto& request : answered) client->OnPlayerRequestAccepted.Call(request);
    Step(30);
    EXPECT_FALSE(lit());

    // A plain member: requests do not light it.
    me->Privilege = POCO::Guild::GuildPrivilege::Member;
    guild->PlayersRequests->push_back(JoinRequest("p4"));
    client->OnPlayerRequestAdd.Call(guild->PlayersRequests->back());
    Step(30);
    EXPECT_FALSE(lit());
}

namespace {

// The game's guild client beside the player handler, with the player an administrator of its guild,
// in which one player asks to join, on the guild screen the hub opens on.
class SocialGuildScreenTest : public SocialScreensTest {
protected:
    void SetUp() override {
        SocialScreensTest::SetUp();
        TestSupport::PlayTheLairsTutorials();
        // A guild holds 30, as the shipped guild configuration says.
        auto config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildMaxMembers = 30;
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        ASSERT_NE(TestSupport::PlaceBootGuildClient(players), nullptr);
        client = Corvane::Guild::GuildManager::Instance();
        ASSERT_NE(client, nullptr);
        auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
        membership->GuildId = "g-1";
        players->Player->SetGuild(membership);
        std::shared_ptr<POCO::Guild::GuildMemberModel> me;
        auto guild = KeepWithMe(POCO::Guild::GuildPrivilege::Administrator, me);
        guild->PlayersRequests.emplace(std::vector{JoinRequest("p2")});
        client->SetupGuild(guild);
        Step();
        // A member's hub opens on the guild screen.
        ASSERT_NO_FATAL_FAILURE(OpenHubOn(CVUIPanelType::LairSocialGuild));
        ASSERT_NE(Find("GuildButton"), nullptr);
        screen = Find("LairSocialGuild")->GetComponent<Corvane::Guild::GuildMainPanel>();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        SocialScreensTest::TearDown();
    }

    Corvane::Guild::GuildManager* client = nullptr;
    Corvane::Guild::GuildMainPanel* screen = nullptr;
};

// The guild screen opens over the hub (the hub's own buttons stay under it), lists the guild's member
// and asking player, shows its administrator the join-request badge and the due fragment request's
// badge, and its way back leads out of the social screens to the lair's home.
TEST_F(SocialGuildScreenTest, TheGuildScreenOpensOverTheHubAndItsWayBackLeadsToTheLairsHome) {
    EXPECT_EQ(screen->MemberRows().size(), 1u);
    ASSERT_EQ(screen->RequestRows().size(), 1u);
    EXPECT_TRUE(screen->RequestRows()[0]->CanAccept());
    EXPECT_TRUE(screen->CanEdit());
    EXPECT_TRUE(Lit(Find("RequestFragmentBadge"))) << "the guild's fragment request is due";
    EXPECT_TRUE(Find("GuildJoinRequestBadge")->GetComponent<Corvane::Notifications::NotificationGuildPlayerInvite>()->Showing());
    EXPECT_TRUE(Find("FriendsButton") != nullptr) << "the hub stays under the guild screen";

    Platform::UI::TouchDriver::Tap(Find("GuildBackButton"));
    Step(60);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    EXPECT_EQ(Find("LairSocialGuild"), nullptr) << "the guild screen is gone from view";
    EXPECT_EQ(Find("GuildButton"), nullptr) << "and the hub with it";
}

// Kicked while the guild screen is shown, the player is taken to the hub's guild search, and the hub
// offers the guild's founding instead.
TEST_F(SocialGuildScreenTest, APlayerKickedOnTheGuildScreenIsTakenToTheHubsGuildSearch) {
    client->PlayerKicked();
    Step(60);
    EXPECT_TRUE(screen->MemberRows().empty());
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairSocialFindGuild);
    EXPECT_EQ(CVUIState::CurrentState()->ParentState()->Type, CVUIPanelType::LairSocial);
    EXPECT_EQ(Find("LairSocialGuild"), nullptr);
    EXPECT_TRUE(Find("CreateGuildButton") != nullptr && Find("CreateGuildButton")->ActiveInHierarchy());
}

}  // namespace

namespace {

// The social hub's mailbox button, as the game lays it out: while the mailbox tutorial has not been
// played its press runs the tutorial instead of opening the mailbox; once played it opens the
// mailbox. The tutorial's holder names the mailbox, its button and its collect button.
TEST_F(SocialScreensTest, TheMailboxButtonRunsItsTutorialFirstAndItsHolderNamesTheMailboxParts) {
    auto* references = Platform::Object::FindObjectOfType<Corvane::Tutorials::MailboxTutorialReferences>();
    ASSERT_NE(references, nullptr);
    ASSERT_NE(references->MailboxPanel.Get(), nullptr);
    EXPECT_NE(references->MailboxPanel->GetComponent<Corvane::Social::MailBoxPanel>(), nullptr);
    ASSERT_NE(references->MailboxButton.Get(), nullptr);
    EXPECT_EQ(references->MailboxButton->Name(), "MailBoxButton");
    ASSERT_NE(references->MailboxCollectButton.Get(), nullptr);
    EXPECT_EQ(references->MailboxCollectButton->Name(), "CollectButton");

    ASSERT_NO_FATAL_FAILURE(OpenHubOn(CVUIPanelType::LairFriends));
    auto* manager = Corvane::Tutorials::TutorialManager::Current;
    ASSERT_NE(manager, nullptr);
    Platform::UI::TouchDriver::Tap(Find("MailBoxButton"));
    Step(30);
    EXPECT_EQ(manager->SingleCurrentTutorial, Corvane::Tutorials::TutorialType::Mail);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairFriends) << "the tutorial runs instead of the mailbox";
    manager->FinishTutorial();

    TestSupport::PlayTheLairsTutorials();
    Platform::UI::TouchDriver::Tap(Find("MailBoxButton"));
    Step(30);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairMailBox);
}

// The guild raid tutorial's holder sits on the guild screen with its ranking and raid buttons (the
// guild tutorial's, naming the lair's social entry, stands in the lair's own content:
// SocialScreensInTheShippedLairTest).
TEST_F(SocialScreensTest, TheGuildRaidTutorialsHolderNamesTheGuildScreensButtons) {
    // With the guild screen, which is not shown yet.
    const auto raids = lair->GetGameObject()->GetComponentsInChildren<Corvane::Tutorials::GuildRaidTutorialReferences>(true);
    ASSERT_EQ(raids.size(), 1u);
    auto* raid = raids[0];
    ASSERT_NE(raid->RankingButton.Get(), nullptr);
    EXPECT_EQ(raid->RankingButton->Name(), "GuildRankingButton");
    ASSERT_NE(raid->GuildRaidButton.Get(), nullptr);
    EXPECT_EQ(raid->GuildRaidButton->Name(), "GuildRaidButton");
}

}  // namespace
