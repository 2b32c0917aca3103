/*
 * Drives the guild client through requests, server answers and news events, and checks what it
 * then does to the held guild, the player and the badges. A test calls the manager or raises an
 * event, reads the request that the transport recorded, and answers it by its index in the order
 * of sending. Actions that change something on the server take effect in the client after its
 * consent, and several tests check the state both before and after the answer. The badge slot, the
 * application focus, the current level and the registry aliases are shared by the whole process,
 * so they are put back after use. The last tests destroy the client or its partners in different
 * orders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "guild/IGuildBadges.h"
#include "guild/IGuildNews.h"
#include "items/config/GuildConfigurationAsset.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/records/social/NewsTO.h"
#include "platform/device/ApplicationFocus.h"
#include "platform/time/TimeSpan.h"
#include "platform/services/AnalyticsService.h"
#include "player/handler/PlayerHandler.h"
#include "support/Hex.h"
#include "support/guild/GuildClientFixture.h"

namespace {

using Corvane::Guild::GuildManager;
using POCO::Guild::GuildModel;
using POCO::Guild::PlayerRequestToGuildModel;
using Serializer = Wire::MessagePackSerializer;

// Writes each call into one log, "+" for a badge added and "-" for one removed, so that a single
// comparison checks which calls came and in what order.
class Badges final : public Corvane::Guild::IGuildBadges {
public:
    std::vector<std::string> Log;
    void AddGuildBadge(const std::string& id) override { Log.push_back("+" + id); }
    void RemoveGuildBadge(const std::string& id) override { Log.push_back("-" + id); }
    void RemoveAllGuildBadges() override { Log.push_back("-all"); }
};

// The name is derived from the id, so the request for "a" is named "N-a". Each call makes a new
// object, even for an id used before.
std::shared_ptr<PlayerRequestToGuildModel> JoinRequest(const char* playerId) {
    auto r = std::make_shared<PlayerRequestToGuildModel>();
    r->PlayerId = playerId;
    r->PlayerName = std::string("N-") + playerId;
    return r;
}

class GuildManagerTest : public TestSupport::GuildClientFixture {
protected:
    void SetUp() override {
        // The slot is filled before the base set-up, so that badge calls made while the client is
        // being created already go to the log.
        badgesSlot.emplace(Corvane::Guild::IGuildBadges::Current, &badges);
        Corvane::Guild::GuildMainPanel::UpdateRequest = false;
        // Drops analytics events recorded by earlier tests; the checks through DesignIds compare
        // the whole list and would otherwise find them.
        Platform::AnalyticsService::Release();
        GuildClientFixture::SetUp();
    }
    void TearDown() override {
        // Objects are taken down while the badge slot is still filled, so a client that clears its
        // badges on the way out still finds a receiver.
        Platform::Engine::Reset();
        // The raid finish test sets up a level that lives on its own stack, so a pointer to it
        // must not survive into the next test.
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        badgesSlot.reset();
        // A test that fails between losing and regaining the focus would leave it lost for those
        // that follow.
        Platform::ApplicationFocus::Set(true);
        GuildClientFixture::TearDown();
    }

    // Leaves the lists of members, requests and invitations unset, which is the state SetupGuild
    // has to cope with.
    std::shared_ptr<GuildModel> Guild(const char* id = "g-1") {
        auto guild = std::make_shared<GuildModel>();
        guild->Id = id;
        guild->Name = std::string("Name of ") + id;
        return guild;
    }
    // The index counts requests from 0 in the order they were sent, including those that the
    // client sends by itself, such as the one after a kick.
    void AnswerOk(std::size_t i) { AnswerWith(i, POCO::Misc::ReturnPackage{}); }
    // The refusal has to be of the type that the request expects as its answer, because the error
    // travels inside that record. Requests answered with a guild or a fragment request name their
    // type explicitly.
    template <class T = POCO::Misc::ReturnPackage>
    void AnswerError(std::size_t i, const char* error) {
        T refused;
        refused.Error = error;
        AnswerWith(i, refused);
    }
    std::vector<std::string> DesignIds() const {
        std::vector<std::string> ids;
        for (const auto& e : Platform::AnalyticsService::DesignEvents()) ids.push_back(e.Id);
        return ids;
    }

    Badges badges;
    // Optional so that the slot can be taken in SetUp and given back at a chosen point of
    // TearDown, after the engine's reset.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Guild::IGuildBadges*>> badgesSlot;
};

// The function is static, so no client is needed. The table holds each bound together with the
// place after it: place 10 still has frame 3 and place 11 has frame 2.
TEST(GuildRankingFrames, BandsOfFivePlacesAndNoFrameOutside) {
    struct Case {
        int Position;
        int Frame;
    };
    // Transcribed: bounds 1, 3, 10, 50, 100 give frames 5, 4, 3, 2, 1; beyond the last -1. A place
    // below 1 is no place and has no frame.
    const Case cases[] = {{1, 5}, {2, 4}, {3, 4}, {4, 3}, {10, 3}, {11, 2}, {50, 2},
                          {51, 1}, {100, 1}, {101, -1}, {0, -1}, {-1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(GuildManager::GetRankingFrameIdByPosition(c.Position), c.Frame) << "position " << c.Position;
    }
}

TEST_F(GuildManagerTest, SetUpGuildHasEmptyListsClearedInvitationsAndThenJoins) {
    handler->Player->GuildInvite.push_back(std::make_shared<POCO::Guild::GuildInviteToPlayerModel>());
    bool invitationsClearedAtJoin = false;
    int joins = 0;
    // The callback reads the invitations at the moment of the event. Reading them after SetupGuild
    // could not tell whether they were cleared before or after the listeners ran.
    auto onJoin = [&] {
        ++joins;
        invitationsClearedAtJoin = handler->Player->GuildInvite.empty();
    };
    manager->OnJoinGuild.Register(&onJoin);
    manager->SetupGuild(Guild());
    ASSERT_NE(manager->Guild, nullptr);
    EXPECT_TRUE(manager->Guild->Members && manager->Guild->Members->empty());
    EXPECT_TRUE(manager->Guild->PlayersRequests && manager->Guild->PlayersRequests->empty());
    EXPECT_TRUE(manager->Guild->InvitesToPlayers && manager->Guild->InvitesToPlayers->empty());
    ASSERT_NE(handler->Player->Guild(), nullptr);
    EXPECT_EQ(handler->Player->Guild()->GuildId, std::optional<std::string>("g-1"));
    EXPECT_EQ(joins, 1);
    EXPECT_TRUE(invitationsClearedAtJoin);
    // The event was given the address of a local, so the listener has to be taken off before that
    // local goes out of scope.
    manager->OnJoinGuild.Unregister(&onJoin);
}

TEST_F(GuildManagerTest, AGuildOtherThanTheOneTheTrophiesWentToStartsTheContributionsAgain) {
    handler->Player->GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
    // A reference into the record, so the checks below rely on the client changing this record in
    // place and not putting a new one in its place.
    auto& data = *handler->Player->GuildSkillData;
    data.LastGuildId = "g-1";
    data.TrophiesCurrentContribuition = 30;
    data.TrophiesLifeTimeContribuition = 120;
    data.CurrentPoints = 2;
    // Joined from no guild: the guild the trophies went to is set up again, a refresh of it too.
    manager->SetupGuild(Guild("g-1"));
    manager->SetupGuild(Guild("g-1"));
    // Set up twice with the same id as LastGuildId, the counts stay at 30 and 120. Comparing with
    // the player's membership instead would fail the first time, when there was none.
    EXPECT_EQ(data.TrophiesCurrentContribuition, 30);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 120);
    // The player leaves before joining the other guild. The id of the former guild survives in
    // LastGuildId, and the difference between "g-1" and "g-2" is what sets the counts to 0.
    handler->Player->SetGuild(nullptr);
    manager->SetupGuild(Guild("g-2"));
    EXPECT_EQ(data.LastGuildId, std::optional<std::string>("g-2"));
    EXPECT_EQ(data.TrophiesCurrentContribuition, 0);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 0);
    EXPECT_EQ(data.CurrentPoints, 2) << "the points held stay";
}

TEST_F(GuildManagerTest, MissingInvitationsCountNone) {
    auto guild = Guild();
    // Makes two null entries, which is enough because the sum goes by the size of the list and not
    // by its content.
    guild->Members.emplace(2);
    // The guild is assigned directly because SetupGuild would fill in an empty invitation list,
    // and the case of a list that is not there could not be tested.
    manager->Guild = guild;
    EXPECT_EQ(manager->MembersAndInvites(), 2);
    guild->InvitesToPlayers.emplace(1);
    EXPECT_EQ(manager->MembersAndInvites(), 3);
}

TEST_F(GuildManagerTest, InviteAcceptAndDenyOneAtATimeThenPollAndRecord) {
    int invited = 0, accepted = 0, denied = 0;
    // A starting value other than 0 shows that accepting adds one to the count, 4 to 5, and does
    // not set it.
    handler->Player->SetGuildsLifeTime(4);
    manager->CreateGuildInvite("g-1", "p-2", [&] { ++invited; }, nullptr);
    // Sent for another player, so the block is on the action as a whole and not on a single
    // invitee. The callback of the refused call is dropped, which is why invited ends at 1.
    manager->CreateGuildInvite("g-1", "p-3", [&] { ++invited; }, nullptr);
    ASSERT_EQ(transport->SentCount(), 1u) << "the second invitation waits for nothing: it is refused";
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/create_guild_invite");
    const auto invite = BodyAt<TO::Guild::InviteAndRequest::CreateGuildInviteTO>(0);
    EXPECT_EQ(invite->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(invite->InviteeId, std::optional<std::string>("p-2"));
    // The waiting overlay is up while the request is open.
    EXPECT_TRUE(env.Services.OverlayVisible);
    AnswerOk(0);
    EXPECT_EQ(invited, 1);
    EXPECT_EQ(news.Forced, 1);

    manager->AcceptGuildInvite("g-2", [&] { ++accepted; });
    manager->AcceptGuildInvite("g-2", [&] { ++accepted; });
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(PathAt(1), "http://game.test/api/guild/accept_guild_invite");
    EXPECT_EQ(BodyAt<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>(1)->Id, std::optional<std::string>("g-2"));
    AnswerOk(1);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(handler->Player->GuildsLifeTime(), 5);

    manager->DenyGuildInvite("g-3", [&] { ++denied; });
    // A null callback is accepted, here on a call that is turned away and further down on one that
    // is sent.
    manager->DenyGuildInvite("g-3", nullptr);
    ASSERT_EQ(transport->SentCount(), 3u);
    EXPECT_EQ(PathAt(2), "http://game.test/api/guild/deny_guild_invite");
    AnswerOk(2);
    EXPECT_EQ(denied, 1);
    // Each of the three answered actions asked the news poll for a run once. The calls turned away
    // asked for none.
    EXPECT_EQ(news.Forced, 3);
    // One event for each action the server took, in that order; the three calls that were turned
    // away left no trace here either.
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"Guild - General:Invites:Send", "Guild - General:Invites:Accepted",
                                                     "Guild - General:Invites:Refused"}));

    // Once answered, the action can be sent again; a refusal frees it as well.
    manager->DenyGuildInvite("g-4", nullptr);
    ASSERT_EQ(transport->SentCount(), 4u);
    // Index 3 is the fourth request. If the refusal did not clear the mark of a request under way,
    // the next call would send nothing and the count would stay at 4.
    AnswerError(3, "5");
    manager->DenyGuildInvite("g-4", nullptr);
    EXPECT_EQ(transport->SentCount(), 5u);
}

TEST_F(GuildManagerTest, RefusedInvitationGoesToItsErrorCallbackOnly) {
    int succeeded = 0;
    std::vector<Corvane::Network::Service::BusinessErrors> errors;
    manager->CreateGuildInvite("g-1", "p-2", [&] { ++succeeded; },
                               [&](Corvane::Network::Service::BusinessErrors e) { errors.push_back(e); });
    // The refusal takes the error path alone: no success callback, no forced poll and no analytics
    // event. The test counts the errors but does not check which one it was.
    AnswerError(0, "5");
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(news.Forced, 0);
    EXPECT_TRUE(DesignIds().empty());
}

TEST_F(GuildManagerTest, RequestRefreshRaisesAddedAndDroppedRequests) {
    auto guild = Guild();
    // The client holds a and b, and the server will answer with b and c. The difference is one
    // removal and one addition, and b must raise no event.
    guild->PlayersRequests.emplace(std::vector{JoinRequest("a"), JoinRequest("b")});
    manager->SetupGuild(guild);
    std::vector<std::string> events;
    auto added = [&](const std::shared_ptr<PlayerRequestToGuildModel>& r) { events.push_back("+" + *r->PlayerId); };
    auto removed = [&](const std::shared_ptr<PlayerRequestToGuildModel>& r) { events.push_back("-" + *r->PlayerId); };
    manager->OnPlayerRequestAdd.Register(&added);
    manager->OnPlayerRequestRemoved.Register(&removed);

    news.PlayerRequest.Call();
    // Checked before the answer arrives, so the flag for the main panel is raised by the news
    // itself and not by the new list.
    EXPECT_TRUE(Corvane::Guild::GuildMainPanel::UpdateRequest);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/retrieve_player_request");
    POCO::Guild::PlayerRequestToGuildModelList list;
    // The b in this list is another object than the one held, so the two lists have to be compared
    // by player id. Comparing pointers would report b as both dropped and added.
    list.Requests.emplace(std::vector{JoinRequest("b"), JoinRequest("c")});
    AnswerWith(0, list);
    EXPECT_EQ(events, (std::vector<std::string>{"-a", "+c"}));
    ASSERT_EQ(manager->Guild->PlayersRequests->size(), 2u);
    manager->OnPlayerRequestAdd.Unregister(&added);
    manager->OnPlayerRequestRemoved.Unregister(&removed);
}

TEST_F(GuildManagerTest, AcceptedRequestAddsTheMemberBeforeTheRequestLeaves) {
    auto guild = Guild();
    guild->PlayersRequests.emplace(std::vector{JoinRequest("c")});
    manager->SetupGuild(guild);
    std::vector<std::string> events;
    // Each listener notes whether the request is still in the list when it is called. This fixes
    // the order: member added, request removed, acceptance announced.
    auto onAdd = [&](const std::shared_ptr<POCO::Guild::GuildMemberModel>& m) {
        events.push_back("add " + *m->PlayerId + (manager->Guild->PlayersRequests->empty() ? " request gone" : " request kept"));
        EXPECT_EQ(m->Privilege, POCO::Guild::GuildPrivilege::Member);
    };
    auto onAccepted = [&](const std::shared_ptr<PlayerRequestToGuildModel>& r) {
        events.push_back("accepted " + *r->PlayerId + (manager->Guild->PlayersRequests->empty() ? " request gone" : " request kept"));
    };
    manager->OnPlayerAdd.Register(&onAdd);
    manager->OnPlayerRequestAccepted.Register(&onAccepted);
    // No callback is given, so the client must not call it unchecked when the answer comes.
    manager->AcceptPlayerRequest("c", nullptr);
    AnswerOk(0);
    EXPECT_EQ(events, (std::vector<std::string>{"add c request kept", "accepted c request gone"}));
    EXPECT_EQ(manager->Guild->Members->size(), 1u);
    manager->OnPlayerAdd.Unregister(&onAdd);
    manager->OnPlayerRequestAccepted.Unregister(&onAccepted);
}

TEST_F(GuildManagerTest, NewMessagesCountWhileTheChatIsNotSeen) {
    manager->SetupGuild(Guild());
    int changes = 0;
    auto changed = [&] { ++changes; };
    // Three messages in one answer raise this event once, so it is raised for a change of the
    // number and not for each message.
    manager->OnChatUnseenChanged.Register(&changed);
    POCO::Guild::ChatMessageModelList answer;
    // Three empty messages will do, as the count goes by entries. The same answer is sent a second
    // time below, when the chat is visible.
    answer.Messages.emplace({std::make_shared<POCO::Guild::ChatMessageModel>(), std::make_shared<POCO::Guild::ChatMessageModel>(),
                             std::make_shared<POCO::Guild::ChatMessageModel>()});
    answer.ServerTime = 777;

    news.Message.Call();
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/retrieve_messages");
    // With nothing retrieved yet, the first request asks from time 0 on.
    EXPECT_EQ(BodyAt<TO::Guild::Message::RetrieveGuildMessageTO>(0)->MessagesTime, 0);
    AnswerWith(0, answer);
    EXPECT_EQ(manager->UnseenChatQuantity(), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->Messages.size(), 3u) << "the chat keeps what arrived";

    // The next retrieval asks from the last answer's time on.
    news.Message.Call();
    EXPECT_EQ(BodyAt<TO::Guild::Message::RetrieveGuildMessageTO>(1)->MessagesTime, 777);
    // The chat opens after the second request went out and before its answer. What counts is
    // whether the chat is visible when the messages arrive.
    manager->SetChatVisible(true);
    EXPECT_EQ(manager->UnseenChatQuantity(), 0);
    AnswerWith(1, answer);
    EXPECT_EQ(manager->UnseenChatQuantity(), 0) << "messages arriving while the chat is on screen are seen";
    manager->SetChatVisible(false);
    // Sets a number by hand with the chat hidden. Losing the focus leaves the 4 as it is, and
    // regaining it brings it to 0.
    manager->SetUnseenChatQuantity(4);
    Platform::ApplicationFocus::Set(false);
    EXPECT_EQ(manager->UnseenChatQuantity(), 4);
    Platform::ApplicationFocus::Set(true);
    EXPECT_EQ(manager->UnseenChatQuantity(), 0) << "back in the foreground every message counts as seen";
    manager->OnChatUnseenChanged.Unregister(&changed);
}

// The server's chat may lay a message out otherwise than the client beyond the members the guild
// record describes (here the message's time where the client holds the text): the chat still takes
// the message, and no error stops the game.
TEST_F(GuildManagerTest, AChatAnswerOfAnotherLayoutIsTakenAndTheGameGoesOn) {
    manager->SetupGuild(Guild());
    news.Message.Call();
    ASSERT_EQ(transport->SentCount(), 1u);
    const auto message = TestSupport::FromHex("98 02 a1 70 a3 50 61 74 05 d6 ff 00 00 00 00 00 d6 ff 00 00 00 07 a2 68 6f");
    // The body is assembled from bytes because writing it with the client's own records would give
    // it the client's own layout, which is what this test has to avoid.
    std::vector<std::uint8_t> answer = TestSupport::FromHex("dc 03 89 91");
    answer.insert(answer.end(), message.begin(), message.end());
    answer.insert(answer.end(), 899, 0xc0);
    for (std::uint8_t b : TestSupport::FromHex("c0 00 00 c0 c2")) answer.push_back(b);
    // The raw body goes to the transport directly and not through AnswerWith, so the test steps
    // the frames itself.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(answer));
    Step();
    Step();
    EXPECT_TRUE(env.Services.NoPopups()) << "no error popup, none that quits";
    ASSERT_EQ(manager->Messages.size(), 1u);
    EXPECT_EQ(manager->Messages[0]->PlayerName, std::optional<std::string>("Pat"));
    // The text could not be read into its field and is left unset; the message is kept with its
    // sender's name and still counts as unseen.
    EXPECT_EQ(manager->Messages[0]->Content, std::nullopt);
    EXPECT_EQ(manager->UnseenChatQuantity(), 1);
}

TEST_F(GuildManagerTest, RetrieveGuildOwnAtOnceOthersAsAnsweredNoneWhenUnknown) {
    manager->SetupGuild(Guild("mine"));
    std::vector<std::string> got;
    // Maps a null guild to "none". For a guild that is not null the id is read without a check, so
    // a guild without an id must not be passed on as one.
    auto record = [&](const std::shared_ptr<GuildModel>& g) { got.push_back(g ? *g->Id : std::string("none")); };
    // The player's own guild is held already, so the callback runs within the call and no request
    // goes out.
    manager->RetrieveGuild("mine", record);
    EXPECT_EQ(got, std::vector<std::string>{"mine"});
    EXPECT_EQ(transport->SentCount(), 0u);
    manager->RetrieveGuild("other", nullptr);
    EXPECT_EQ(transport->SentCount(), 0u) << "no callback, no request";

    manager->RetrieveGuild("other", record);
    AnswerWith(0, *Guild("other"));
    // The server knows no such guild: an answer without one, then a refusal.
    manager->RetrieveGuild("gone", record);
    // The server's answer is well formed but carries no id. The client has to turn it into a null
    // guild, and the callback still runs so that its caller is not left waiting.
    AnswerWith(1, GuildModel{});
    manager->RetrieveGuild("gone", record);
    AnswerError<GuildModel>(2, "5");
    EXPECT_EQ(got, (std::vector<std::string>{"mine", "other", "none", "none"}));
}

TEST_F(GuildManagerTest, KickDropsTheGuildAndClearsTheNews) {
    manager->SetupGuild(Guild());
    // The kick arrives as news. The client drops both its own guild and the player's membership at
    // once, without waiting for the answer to the request that clears the news on the server.
    news.Kicked.Call();
    EXPECT_EQ(manager->Guild, nullptr);
    EXPECT_EQ(handler->Player->Guild(), nullptr);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/news/unset_guild_kicked");
    EXPECT_EQ(BodyAt<TO::NewsTO>(0)->EntityId, std::optional<std::string>("p-1"));
}

TEST_F(GuildManagerTest, RaidRewardAddsItsPointsToTheGuildAndTheMemberNotAfterTheGuildWent) {
    auto guild = Guild();
    // A total that is not 0 shows that the reward is added and does not replace it: 10 + 7 = 17.
    guild->CurrentRaidPoints = 10;
    manager->SetupGuild(guild);
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->GuildRaidPoints = 7;
    bool done = false;
    manager->ProcessRewardInfo(reward, [&] { done = true; });
    // The work may take several frames. The loop gives it up to five and stops early, so a client
    // that does not finish fails the test and does not hang it.
    for (int i = 0; i < 5 && !done; ++i) Step();
    ASSERT_TRUE(done);
    EXPECT_EQ(manager->Guild->CurrentRaidPoints, 17);
    // The guild was set up without members, so the player's entry has to be created first; its
    // contribution then goes from 0 to 7.
    ASSERT_EQ(manager->Guild->Members->size(), 1u) << "the player's entry is made with 0 points";
    EXPECT_EQ((*manager->Guild->Members)[0]->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ((*manager->Guild->Members)[0]->CurrentGuildRaidContribution, 7);
    EXPECT_TRUE(guild->CurrentGuildRaid.IsNil()) << "the opaque raid is left as it came";

    manager->PlayerKicked();
    done = false;
    // The completion callback has to run without a guild too, because whoever waits for it could
    // not go on otherwise. The points go nowhere and no guild is created for them.
    manager->ProcessRewardInfo(reward, [&] { done = true; });
    for (int i = 0; i < 5 && !done; ++i) Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(manager->Guild, nullptr);
}

TEST_F(GuildManagerTest, RaidFinishAfterTheGuildWentReportsToTheLevelsGuild) {
    Corvane::Level::Level raid;
    raid.Id = 10001;
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->Id = 3;
    // The potions used on the boss are what the finish request has to report as
    // PotionsToDecrement.
    boss->UsedPotions = 2;
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    manager->SetupGuild(Guild("raiders"));
    // The level is set up while the player is still in "raiders". The client has to keep that
    // guild's id from here, because the kick on the next line takes the guild away.
    Corvane::Level::LevelManager::Setup(&raid);
    manager->PlayerKicked();
    // Answers the request that the kick sent. It has index 0, which is why the finish request is
    // found at index 1.
    AnswerOk(0);
    std::shared_ptr<POCO::RewardInfo> got;
    bool answered = false;
    manager->FinishPlayGuildRaid([&](const std::shared_ptr<POCO::RewardInfo>& r) {
        answered = true;
        got = r;
    });
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(PathAt(1), "http://game.test/api/guild/finish_play_guild_raid");
    const auto finish = BodyAt<TO::Guild::Raid::FinishPlayGuildRaidTO>(1);
    EXPECT_EQ(finish->GuildId, std::optional<std::string>("raiders"));
    EXPECT_EQ(finish->BossId, 3);
    EXPECT_EQ(finish->LevelId, 10001);
    EXPECT_EQ(finish->PotionsToDecrement, 2);
    EXPECT_EQ(finish->LuckyCharmSpent, 0);
    // Unlike the start of a raid, the finish runs without the overlay that holds up the player.
    EXPECT_FALSE(env.Services.OverlayVisible);
    POCO::RewardInfo reward;
    // The two numbers differ so that a mix-up would show. The 4 goes to the points held and the
    // points of the week, the 9 to the current and the lifetime trophies.
    reward.GuildSkillPoints = 4;
    reward.GuildRaidPoints = 9;
    AnswerWith(1, reward);
    ASSERT_TRUE(answered);
    ASSERT_NE(got, nullptr);
    ASSERT_NE(handler->Player->GuildSkillData, nullptr);
    EXPECT_EQ(handler->Player->GuildSkillData->CurrentPoints, 4);
    EXPECT_EQ(handler->Player->GuildSkillData->PointsGainedThisWeek, 4);
    EXPECT_EQ(handler->Player->GuildSkillData->TrophiesCurrentContribuition, 9);
    EXPECT_EQ(handler->Player->GuildSkillData->TrophiesLifeTimeContribuition, 9);
    EXPECT_EQ(manager->Guild, nullptr) << "nothing sets the dropped guild up again";
}

TEST_F(GuildManagerTest, ARaidStartSendsItsChoicesAndTakesTheCharmsOnlyOnceTheServerTookIt) {
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->Id = 3;
    boss->SetLuckyCharm(10);
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    int started = 0;
    // Turned away on the spot, and the callback does not run: started is still 0 after the refused
    // start below.
    manager->StartPlayGuildRaid(10001, 7, {4, 9}, 2, [&] { ++started; });
    EXPECT_EQ(transport->SentCount(), 0u) << "no guild, no start";
    manager->SetupGuild(Guild("raiders"));
    // A refused start takes nothing and opens nothing.
    manager->StartPlayGuildRaid(10001, 7, {4, 9}, 2, [&] { ++started; });
    ASSERT_EQ(transport->SentCount(), 1u);
    AnswerError(0, "5");
    EXPECT_EQ(started, 0);
    EXPECT_EQ(boss->LuckyCharm(), 10);

    // A different level from the refused start, so the body checked below cannot be a repeat of
    // the earlier request. That it is sent at all shows that the refusal freed the action.
    manager->StartPlayGuildRaid(10002, 7, {4, 9}, 2, [&] { ++started; });
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(PathAt(1), "http://game.test/api/guild/start_play_guild_raid");
    const auto start = BodyAt<TO::Guild::Raid::StartPlayGuildRaidTO>(1);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->GuildId, std::optional<std::string>("raiders"));
    EXPECT_EQ(start->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(start->BossId, 3);
    EXPECT_EQ(start->LevelId, 10002);
    EXPECT_EQ(start->EquipedPotionId, 7);
    EXPECT_EQ(start->PowerUps, (std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{4, 9})));
    EXPECT_EQ(start->LuckCharmSpent, 2);
    EXPECT_TRUE(env.Services.OverlayVisible);
    EXPECT_EQ(boss->LuckyCharm(), 10) << "nothing is taken before the answer";
    AnswerOk(1);
    EXPECT_EQ(started, 1);
    // The two charms chosen are taken once, 10 - 2 = 8. The refused start before it took none, or
    // this would be 6.
    EXPECT_EQ(boss->LuckyCharm(), 8);
}

TEST_F(GuildManagerTest, ARaidStartAnsweredAfterItsClientWentReachesNothing) {
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->SetLuckyCharm(10);
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    manager->SetupGuild(Guild());
    // Here a start without power-ups and with -1 as the potion is sent. The callback fails the
    // test if it runs at all, so no flag has to be checked.
    manager->StartPlayGuildRaid(10001, -1, {}, 2, [] { FAIL() << "the start's callback ran after its client went"; });
    ASSERT_EQ(transport->SentCount(), 1u);
    Platform::Object::Destroy(manager);
    Step();
    AnswerOk(0);
    // The test holds the boss itself, so its charms can still be read after the client is gone.
    EXPECT_EQ(boss->LuckyCharm(), 10);
}

TEST_F(GuildManagerTest, AJoinAnsweredAfterItsClientWentReachesNothing) {
    manager->JoinGuild("g-open", [] { FAIL() << "the join's callback ran after its client went"; });
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/add_guild_player");
    Platform::Object::Destroy(manager);
    Step();
    AnswerOk(0);
    // A join that the client lives to see answered would go on from here; neither the forced poll
    // nor a further request may come from one that was destroyed.
    EXPECT_EQ(news.Forced, 0);
    EXPECT_EQ(transport->SentCount(), 1u) << "nothing retrieves the joined guild";
}

TEST_F(GuildManagerTest, FragmentRequestOneAtATimeThenBadgeAfterTheCooldown) {
    manager->InsertFragmentRequest(5, nullptr);
    EXPECT_EQ(transport->SentCount(), 0u) << "no guild, no request";
    manager->SetupGuild(Guild());
    int done = 0;
    manager->InsertFragmentRequest(5, [&] { ++done; });
    // Turned away while the first request is open; done ends at 1, so its callback is dropped and
    // not kept for later.
    manager->InsertFragmentRequest(5, [&] { ++done; });
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/add_fragment_request");
    AnswerWith(0, POCO::Guild::FragmentRequestModel{});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(news.Forced, 1);
    // The badge comes back through work done in a later frame, so one step is needed before the
    // log is complete.
    Step();
    EXPECT_EQ(badges.Log, (std::vector<std::string>{"+RequestFragment", "-RequestFragment", "+RequestFragment"}))
        << "due at the set-up (never asked), taken by the request, and without a configured cooldown back at once";
}

TEST_F(GuildManagerTest, ADonationIsSentOnlyWithinTheHeldFragmentsAndGivesThemOnlyOnceTheServerTookIt) {
    // Five are held of fragment 7 and none of fragment 8. The cases below lie just outside what
    // may be given: 0, -1 and 6 of the one, and 1 of the other.
    handler->Player->IncrementFragmentQuantityById(7, 5);
    EXPECT_FALSE(manager->DonateToFragmentRequest("p-2", 7, 1, nullptr, nullptr)) << "no guild";
    manager->SetupGuild(Guild());
    struct Case {
        const char* What;
        int Fragment, Quantity;
    };
    for (const Case& c : {Case{"nothing", 7, 0}, Case{"less than nothing", 7, -1}, Case{"more than held", 7, 6},
                          Case{"a fragment not held", 8, 1}}) {
        // The refusal is the return value, given at once; with null for both callbacks there is
        // nothing else that could report it.
        EXPECT_FALSE(manager->DonateToFragmentRequest("p-2", c.Fragment, c.Quantity, nullptr, nullptr)) << c.What;
    }
    EXPECT_EQ(transport->SentCount(), 0u);
    int done = 0;
    // All five may be given, which is the upper bound itself; the case of 6 above is the first one
    // beyond it.
    ASSERT_TRUE(manager->DonateToFragmentRequest("p-2", 7, 5, [&] { ++done; }, nullptr));
    // The fragments are still all held at this point, so the check of the quantity alone would let
    // this through. Without the block, six of five fragments could be promised.
    EXPECT_FALSE(manager->DonateToFragmentRequest("p-2", 7, 1, [&] { ++done; }, nullptr)) << "one donation at a time";
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(PathAt(0), "http://game.test/api/guild/donate_to_fragment_request");
    const auto sent = BodyAt<TO::Guild::DonatoToFragmentRequestTO>(0);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Id, std::optional<std::string>("g-1"));
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-1")) << "the donor";
    EXPECT_EQ(sent->RequesterId, std::optional<std::string>("p-2"));
    EXPECT_EQ(sent->FragmentId, 7);
    EXPECT_EQ(sent->Quantity, 5);
    EXPECT_EQ(handler->Player->FragmentQuantityById(7), 5) << "nothing leaves before the server took it";
    AnswerWith(0, POCO::Guild::FragmentRequestModel{});
    EXPECT_EQ(done, 1);
    // The donation is taken off when the answer comes, 5 - 5 = 0, using the quantity that was
    // sent.
    EXPECT_EQ(handler->Player->FragmentQuantityById(7), 0);
    EXPECT_EQ(news.Forced, 1);
}

TEST_F(GuildManagerTest, ARefusedDonationKeepsTheFragmentsAndGoesToItsErrorCallbackOnly) {
    handler->Player->IncrementFragmentQuantityById(7, 3);
    manager->SetupGuild(Guild());
    int done = 0;
    std::vector<Corvane::Network::Service::BusinessErrors> errors;
    ASSERT_TRUE(manager->DonateToFragmentRequest("p-2", 7, 2, [&] { ++done; },
                                                 [&](Corvane::Network::Service::BusinessErrors e) { errors.push_back(e); }));
    // The error has to come in a fragment request record, the type in which this request expects
    // its answer.
    AnswerError<POCO::Guild::FragmentRequestModel>(0, "5");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(handler->Player->FragmentQuantityById(7), 3);
    EXPECT_EQ(news.Forced, 0);
    // The three fragments are all still there, so the same two can be offered again.
    EXPECT_TRUE(manager->DonateToFragmentRequest("p-2", 7, 2, nullptr, nullptr)) << "a refusal ends the wait";
}

TEST_F(GuildManagerTest, ADonationAnsweredAfterItsClientWentReachesNothing) {
    handler->Player->IncrementFragmentQuantityById(7, 3);
    manager->SetupGuild(Guild());
    // Both callbacks fail the test, so neither a success nor an error may be reported for a client
    // that is gone.
    ASSERT_TRUE(manager->DonateToFragmentRequest("p-2", 7, 2, [] { FAIL() << "the donation's callback ran after its client went"; },
                                                 [](Corvane::Network::Service::BusinessErrors) { FAIL() << "its error callback ran"; }));
    Platform::Object::Destroy(manager);
    Step();
    AnswerWith(0, POCO::Guild::FragmentRequestModel{});
    EXPECT_EQ(handler->Player->FragmentQuantityById(7), 3);
    EXPECT_EQ(news.Forced, 0);
}

TEST_F(GuildManagerTest, AJoinedGuildsFragmentRequestBadgeComesOnceTheCooldownSinceTheLastRequestIsOver) {
    struct Case {
        const char* Name;
        int AskedSecondsAgo;  // -1: never asked
        float BeforeBadge;    // seconds after the set-up with no badge yet; -1: the badge comes at once
    };
    // A cooldown of 600 seconds between two requests.
    const Case cases[] = {
        {"never asked", -1, -1.0f},
        {"asked long ago", 3600, -1.0f},
        {"asked 100 seconds ago", 100, 490.0f},
    };
    auto* clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
    // The registry holds a plain pointer to the clock component, so it is emptied at the end of
    // the test, before TearDown resets the engine.
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    auto config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
    config->GuildCooldownRequest = 600;
    Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
    for (const Case& c : cases) {
        // Takes the player back to no guild before each case, lets a step pass, and only then
        // empties the log, so that the badge calls of leaving are not counted.
        handler->Player->SetGuild(nullptr);
        manager->PlayerKicked();
        Step();
        badges.Log.clear();
        // A default date means that no request was ever made. Otherwise the time is set back from
        // the clock's own now, so the case does not depend on the real date.
        handler->Player->LastTimeRequestFragment =
            c.AskedSecondsAgo < 0 ? Platform::DateTime() : clock->Now - Platform::TimeSpan::FromSeconds(c.AskedSecondsAgo);
        manager->SetupGuild(Guild());
        Step();
        if (c.BeforeBadge > 0.0f) {
            // For the request made 100 seconds ago, 600 - 100 = 500 seconds remain. After 490
            // steps of one second there is no badge yet, and the 20 that follow go past the 500.
            Step(static_cast<int>(c.BeforeBadge), 1.0f);
            EXPECT_TRUE(badges.Log.empty()) << c.Name;
            // The test does not move the clock's Now, so the client has to measure the wait by the
            // time of the frames and not by asking the clock again.
            Step(20, 1.0f);
        }
        EXPECT_EQ(badges.Log, std::vector<std::string>{"+RequestFragment"}) << c.Name;
    }
    Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
}

TEST_F(GuildManagerTest, EveryGuildBadgeGoesWhenThePlayerHasNoGuild) {
    // Loading a player without a guild clears the badges, in case some are left from before.
    handler->OnPlayerLoaded.Call();
    EXPECT_EQ(badges.Log, std::vector<std::string>{"-all"}) << "loaded with no guild";
    enum class Leave { Kicked, MembershipGone };
    // The guild can be lost in two ways: by news of a kick, or by the player's membership being
    // set to null. Both have to end in the same state.
    for (const Leave leave : {Leave::Kicked, Leave::MembershipGone}) {
        const char* name = leave == Leave::Kicked ? "kicked" : "the membership gone";
        manager->SetupGuild(Guild());
        Step();
        // The log is not empty here even if no badge was added, since the clearing from before is
        // still in it; reading its last entry is therefore allowed.
        ASSERT_EQ(badges.Log.back(), "+RequestFragment") << name << ": due at the set-up";
        badges.Log.clear();
        if (leave == Leave::Kicked) {
            news.Kicked.Call();
        } else {
            handler->Player->SetGuild(nullptr);
        }
        // Five seconds pass so that a badge wait left running would show itself. The comparison
        // with a single entry also fails if the badges are cleared twice.
        Step(5, 1.0f);
        EXPECT_EQ(badges.Log, std::vector<std::string>{"-all"}) << name;
        EXPECT_EQ(manager->Guild, nullptr) << name;
    }
}

// Lifetime: a client that goes leaves nothing behind on the poll, the player handler or the player,
// and an answer arriving after it went reaches nothing.
TEST_F(GuildManagerTest, AClientThatGoesIsReachedByNothing) {
    manager->SetupGuild(Guild());
    manager->CreateGuildInvite("g-1", "p-2", [] { FAIL() << "the invitation's callback ran after its client went"; }, nullptr);
    Platform::Object::Destroy(manager);
    Step();
    // The client has to take itself out of the instance as it goes, or later callers would be
    // handed a destroyed object.
    ASSERT_EQ(GuildManager::Instance(), nullptr);
    AnswerOk(0);
    EXPECT_EQ(news.Forced, 0);
    // Each event the client listened to now reaches nobody.
    for (Callback<>* event : {&news.Message, &news.FragmentRequest, &news.MessageOfTheDay, &news.Kicked, &news.Entrance,
                              &news.PlayerRequest, &news.InviteUpdated, &news.RaidChange}) {
        // Each of these would make a live client act, several of them by sending a request. The
        // count of 1 at the end shows that none did.
        event->Call();
    }
    handler->OnPlayerLoaded.Call();
    // The listener on the player is separate from the one on the handler and has to be removed
    // too.
    handler->Player->SetGuild(nullptr);
    Corvane::Level::LevelManager::LevelChange();
    Platform::ApplicationFocus::Set(false);
    Platform::ApplicationFocus::Set(true);
    // The focus event outlives the client, so the number of its listeners is checked directly as
    // well.
    EXPECT_EQ(Platform::ApplicationFocus::Changed.Count(), 0u);
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(GuildManagerTest, AClientOutlivingItsPlayerHandlerGoesCleanly) {
    // A client on an object of its own, registered with the handler and its player, which go first.
    Platform::GameObject* other = Platform::GameObject::Create("elsewhere");
    // The fixture's client goes first, so that the second one is the instance when it is created.
    Platform::Object::Destroy(manager);
    Step();
    auto* second = other->AddComponent<GuildManager>();
    // Brings the second client into touch with the handler and its player before they are
    // destroyed, so there are listeners that it has to deal with when it goes.
    handler->OnPlayerLoaded.Call();
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    // By now the handler is gone. A client that went through a kept pointer to it in order to
    // unregister would reach a destroyed object here.
    Platform::Object::Destroy(second);
    Step();
    EXPECT_EQ(GuildManager::Instance(), nullptr);
}

}  // namespace
