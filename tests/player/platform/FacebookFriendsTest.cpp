// Importing the player's social network friends as game friends: which ids are sent, how the
// answer joins the friend list and the request lists, and that the caller hears once.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/records/player/PlayerModelList.h"
#include "net/records/social/AddFacebookFriendsTO.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/SocialNetwork.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/FacebookManager.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "support/RecordingPlayerPopups.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::Friend;
using Corvane::Social::FacebookManager;
using Platform::SocialNetwork;

namespace {

// Follows an import of social friends from the network query to the player's lists.
// GetFacebookFriends queries the friends, sends the server the ids the player does not know yet,
// and merges the returned records into Friends and FriendIds while clearing matching requests. The
// fixture begins with one friend, p-2, and one pending request, p-7, so a single answer can both
// replace an entry and add one. Known builds what the player holds and Record what the server
// returns.
std::shared_ptr<Friend> Known(const char* id, const char* facebookId, const char* name) {
    auto f = std::make_shared<Friend>();
    f->Id = id;
    f->FacebookId = facebookId;
    f->Name = name;
    return f;
}

// Takes both ids because the import uses both: social ids go out to the server, and records with
// player ids come back.
std::shared_ptr<POCO::PlayerModel> Record(const char* id, const char* facebookId, const char* name) {
    auto r = std::make_shared<POCO::PlayerModel>();
    r->Id = id;
    r->FacebookId = facebookId;
    r->Name = name;
    return r;
}

class FacebookFriendsTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        SocialNetwork::Release();
        FacebookManager::Release();
        // Design events and hooks are counted in the tests, so the record has to start empty.
        Platform::AnalyticsService::Release();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        auto& player = *handler->Player;
        player.Id = "p-1";
        // "fb-a" is the social id the import must recognise and leave out of its request, and "Old
        // name" is there to be overwritten.
        player.Friends = {Known("p-2", "fb-a", "Old name")};
        player.FriendIds = {"p-2"};
        // A received request is held twice, as an id and as an entity, and both lists must lose it
        // when the asker becomes a friend.
        player.FriendsRequestReceived = {"p-7"};
        player.FriendsRequestReceivedEntities = {Known("p-7", "", "Asker")};
    }
    void TearDown() override {
        FacebookManager::Release();
        SocialNetwork::Release();
        Platform::AnalyticsService::Release();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
        ServicePipelineFixture::TearDown();
    }
    FacebookManager::OperationCallback Recording() {
        return [this](bool ok) { reports.push_back(ok); };
    }
    int DesignEventsNamed(const std::string& prefix) const {
        int count = 0;
        // Counts by the beginning of the id, because the name is followed by further parts.
        for (const auto& e : Platform::AnalyticsService::DesignEvents()) count += e.Id.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    TestSupport::RecordingPlayerPopups popups;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::vector<bool> reports;
};

TEST_F(FacebookFriendsTest, NewSocialFriendsAreSentAndTheAnswerJoinsTheFriendsOnce) {
    FacebookManager::Instance().GetFacebookFriends(Recording());
    ASSERT_EQ(SocialNetwork::Queries(), std::vector<std::string>{"/me/friends?fields=id"});
    // Two of the five elements survive. "fb-a" is already a friend, 5 is not an object and the
    // last one has no id; 12 is a number but is kept, as the text "12".
    ASSERT_TRUE(SocialNetwork::CompleteQuery(
        {"", R"({"data":[{"id":"fb-a"},{"id":"fb-secret-b"},{"id":12},5,{"name":"no id"}]})"}));
    // The request leaves while the query is being completed, so it is there without a step.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/add_facebook_friends");
    const auto sent =
        Wire::MessagePackSerializer::Deserialize<TO::Friends::AddFacebookFriendsTO>(transport->SentAt(0).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, "p-1");
    // Has to stop the test when the list is absent, because the lines below dereference it.
    ASSERT_TRUE(sent->FacebookIds);
    ASSERT_EQ(sent->FacebookIds->size(), 2u);
    EXPECT_EQ((*sent->FacebookIds)[0], "fb-secret-b");
    EXPECT_EQ((*sent->FacebookIds)[1], "12");
    // The end of the query is not the end of the import: the caller waits until the server has
    // answered too.
    EXPECT_TRUE(reports.empty());

    POCO::PlayerModelList answer;
    // p-2 comes back under a new name although its social id was not sent, which exercises the
    // replacement; p-7 is the player whose request is pending.
    answer.Players.emplace(std::vector{Record("p-2", "fb-a", "New name"), Record("p-7", "fb-secret-b", "Asker")});
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer)));
    Step();
    EXPECT_EQ(reports, std::vector<bool>{true});
    const auto& player = *handler->Player;
    // Two friends and not three: p-2 is replaced at index 0, and p-7 is added behind it.
    ASSERT_EQ(player.Friends.size(), 2u);
    EXPECT_EQ(player.Friends[0]->Id, "p-2");
    EXPECT_EQ(player.Friends[0]->Name, "New name");
    EXPECT_EQ(player.Friends[1]->Id, "p-7");
    EXPECT_EQ(player.FriendIds, (std::vector<std::string>{"p-2", "p-7"}));
    EXPECT_TRUE(player.FriendsRequestReceived.empty());
    EXPECT_TRUE(player.FriendsRequestReceivedEntities.empty());
    EXPECT_EQ(DesignEventsNamed("Friends - General"), 2);
    // The new friend (not the one replaced in place) is also marked as an accepted (1) request from
    // the social network (3).
    std::vector<std::string> requests;
    for (const auto& hook : Platform::AnalyticsService::Hooks()) {
        if (hook.Name == "FriendRequest") requests.push_back(hook.Arguments);
    }
    EXPECT_EQ(requests, std::vector<std::string>{"1, 3"});
    // The id has passed through the query, the request and the answer by now, so a log line
    // written at one of these stages would be caught here.
    EXPECT_FALSE(Platform::LogSink::Contains("fb-secret-b"));
}

TEST_F(FacebookFriendsTest, FriendsAllKnownNeedNoRequestAndAFailedQueryMayBeTriedAgain) {
    FacebookManager::Instance().GetFacebookFriends(Recording());
    // The only social friend is already known, so nothing is left to send, and the caller hears
    // true straight from the query's answer.
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"", R"({"data":[{"id":"fb-a"}]})"}));
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(transport->SentCount(), 0u);

    reports.clear();
    // Asks the same manager again with no release between, so a finished import must not block the
    // next one.
    FacebookManager::Instance().GetFacebookFriends(Recording());
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"network down", ""}));
    ASSERT_EQ(popups.Popups.size(), 1u);
    EXPECT_EQ(popups.Popups[0].Kind, "confirm");
    EXPECT_EQ(popups.Popups[0].Confirm, "GenericYes");
    EXPECT_EQ(popups.Popups[0].Cancel, "GenericNo");
    // Yes puts a new query in flight, which the next CompleteQuery answers. The caller is not told
    // of this first failure; the single false below comes from the No to the second popup.
    popups.Answer(0, true);
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"network down", ""}));
    ASSERT_EQ(popups.Popups.size(), 2u);
    popups.Answer(1, false);
    EXPECT_EQ(reports, std::vector<bool>{false});
    // The popup answered with Yes has to be closed as well, not only the last one.
    EXPECT_EQ(popups.OpenCount(), 0u);

    // An answer without a friend list still tells the caller.
    reports.clear();
    FacebookManager::Instance().GetFacebookFriends(Recording());
    // Valid JSON without "data" is not the same as a list with nothing new: that reported true
    // above, this reports false.
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"", R"({"paging":{}})"}));
    EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
