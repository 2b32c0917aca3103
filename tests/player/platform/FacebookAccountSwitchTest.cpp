// Linking a social user to an account that already holds another one, or that another account
// owns: the player is asked, and only a confirmed switch reaches the server.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/records/base/ReturnPackage.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/SocialNetwork.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/FacebookManager.h"
#include "support/RecordingPlayerPopups.h"
#include "support/ServicePipelineFixture.h"

using Corvane::Social::FacebookManager;
using Platform::SocialNetwork;

namespace {

// Links a social user with both far ends under the test's control: a fake social network answers
// the name query and a fake transport answers the server request. When the account holds another
// user, UpdateFacebookId queries that user's name, asks the player, and sends the request once the
// popup is confirmed. When it holds none, the request goes out first and the question follows the
// server's refusal. The manager and the player each keep a copy of the id, and a successful change
// has to reach both.
std::vector<std::uint8_t> Answer(Wire::Text error = std::nullopt) {
    POCO::Misc::ReturnPackage answer;
    // With no text the answer counts as the server's agreement; a text such as "176" makes it a
    // refusal.
    answer.Error = std::move(error);
    return Wire::MessagePackSerializer::Serialize(answer);
}

class FacebookAccountSwitchTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        // The network and the manager are process-wide, so queries, logouts and callbacks of an
        // earlier test are cleared before this one counts its own.
        SocialNetwork::Release();
        FacebookManager::Release();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player->Id = "p-1";
        handler->Player->FacebookId = "fb-old";
        // Seeded apart from the player's copy; "fb-old" in both makes an account that already
        // holds a user.
        manager.SetFacebookId("fb-old");
    }
    void TearDown() override {
        // The manager goes first, while the network and the pipeline it works with are still up.
        FacebookManager::Release();
        SocialNetwork::Release();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
        ServicePipelineFixture::TearDown();
    }
    // The callbacks append to one list, so a test sees the order and the number of reports, and a
    // callback run twice shows up as a second entry.
    FacebookManager::OperationCallback Recording() {
        return [this](bool ok) { reports.push_back(ok); };
    }

    // Receives the questions with two buttons. The popups that explain a failure arrive in
    // env.Services.Popups, so the test of a taken user looks in both places.
    TestSupport::RecordingPlayerPopups popups;
    Corvane::Players::PlayerHandler* handler = nullptr;
    // Bound when the fixture is constructed, before SetUp calls Release, so the tests count on
    // Release leaving the same instance in place.
    FacebookManager& manager = FacebookManager::Instance();
    std::vector<bool> reports;
};

// The question names the social user the account holds when the network answers with a name, and
// says so plainly when it cannot; confirmed, the new id goes to the server and replaces the old.
TEST_F(FacebookAccountSwitchTest, AnAccountHoldingAnotherSocialUserAsksBeforeSwitching) {
    // The first row gets a name, in the second the query fails, and in the third it succeeds but
    // the answer has no name. The last two must end in the same text without a name.
    const struct {
        const char* error;
        const char* answer;
        const char* text;
    } rows[] = {
        {"", R"({"name":"Old Friend","id":"fb-old"})", "FacebookConectionErrorDescriptionName"},
        {"offline", "", "FacebookConectionErrorDescription"},
        {"", R"({"id":"fb-old"})", "FacebookConectionErrorDescription"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // The row before left "fb-new" in both copies; without this reset there would be no other
        // user to ask about.
        manager.SetFacebookId("fb-old");
        handler->Player->FacebookId = "fb-old";
        reports.clear();
        popups.Popups.clear();
        // The transport keeps the requests of earlier rows, so this count is also the index of the
        // request this row will send: 0, 1, then 2.
        const std::size_t sentBefore = transport->SentCount();
        manager.UpdateFacebookId("fb-new", Recording(), false);
        // Stops the test here on an empty list, because back() on an empty vector is undefined.
        ASSERT_FALSE(SocialNetwork::Queries().empty());
        EXPECT_EQ(SocialNetwork::Queries().back(), "/fb-old?fields=name");
        ASSERT_TRUE(SocialNetwork::CompleteQuery({row.error, row.answer}));
        ASSERT_EQ(popups.Popups.size(), 1u);
        EXPECT_EQ(popups.Popups[0].Kind, "confirm");
        EXPECT_EQ(popups.Popups[0].Title, "FacebookConectionButton");
        EXPECT_EQ(popups.Popups[0].Text, row.text);
        EXPECT_EQ(popups.Popups[0].Confirm, "GenericConfirm");
        EXPECT_EQ(popups.Popups[0].Cancel, "GenericCancel");
        EXPECT_EQ(transport->SentCount(), sentBefore) << "nothing is sent before the player answers";

        // Confirming sends the request within this call; no step is needed before it is counted.
        popups.Answer(0, true);
        EXPECT_TRUE(popups.Popups[0].Closed);
        ASSERT_EQ(transport->SentCount(), sentBefore + 1);
        EXPECT_EQ(transport->SentAt(sentBefore).Data().Url, "http://game.test/api/player/update_facebook_id");
        transport->Answer(sentBefore, Platform::FakeHttpAnswer::Ok(Answer()));
        // The transport's answer is taken up in a step, so the report and the new ids are looked
        // at after it.
        Step();
        EXPECT_EQ(reports, std::vector<bool>{true});
        EXPECT_EQ(manager.FacebookId(), "fb-new");
        EXPECT_EQ(handler->Player->FacebookId, "fb-new");
    }
}

TEST_F(FacebookAccountSwitchTest, ASwitchDeclinedLogsOutAndKeepsTheAccountsUser) {
    // Logged in beforehand, so that the logout shows as a change of state as well as a counted
    // call.
    SocialNetwork::SetLoggedIn(true);
    manager.UpdateFacebookId("fb-new", Recording(), false);
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"", R"({"name":"Old Friend"})"}));
    ASSERT_EQ(popups.Popups.size(), 1u);
    // Declining involves no server, so the report of false is there at once, without a step.
    popups.Answer(0, false);
    EXPECT_TRUE(popups.Popups[0].Closed);
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(manager.FacebookId(), "fb-old");
    EXPECT_EQ(SocialNetwork::LogOutCalls(), 1);
    EXPECT_FALSE(SocialNetwork::IsLoggedIn());
}

// Another account owns the social user: the player is told so and asked, and either answer leaves
// this account as it was, with the failure explained.
TEST_F(FacebookAccountSwitchTest, ASocialUserOwnedByAnotherAccountIsNotLinkedWhateverTheAnswer) {
    const struct {
        bool yes;
        const char* explained;
    } rows[] = {{true, "FacebookOperationFailedMultipleAccounts"}, {false, "FacebookOperationFailedNotAssociated"}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].explained);
        // With no user held there is nothing to ask beforehand: the request goes straight out, and
        // the popup comes from the server's refusal.
        manager.SetFacebookId("");
        handler->Player->FacebookId.clear();
        reports.clear();
        popups.Popups.clear();
        env.Services.Popups.clear();
        manager.UpdateFacebookId("fb-taken", Recording(), false);
        // Requests add up over the rows, so row i expects i + 1 in all and answers the one at
        // index i.
        ASSERT_EQ(transport->SentCount(), i + 1);
        // The refusal travels as a successful transfer with an error text inside the package, not
        // as a network failure.
        transport->Answer(i, Platform::FakeHttpAnswer::Ok(Answer(std::string("176"))));
        Step();
        ASSERT_EQ(popups.Popups.size(), 1u);
        EXPECT_EQ(popups.Popups[0].Title, "FacebookAlreadyAssociatedTitle");
        EXPECT_EQ(popups.Popups[0].Text, "FacebookAlreadyAssociatedDescription");
        EXPECT_EQ(popups.Popups[0].Confirm, "GenericYes");
        EXPECT_EQ(popups.Popups[0].Cancel, "GenericNo");
        EXPECT_TRUE(reports.empty());
        popups.Answer(0, rows[i].yes);
        ASSERT_EQ(env.Services.Popups.size(), 1u);
        EXPECT_EQ(env.Services.Popups[0].Title, "FacebookOperationFailed");
        EXPECT_EQ(env.Services.Popups[0].Text, rows[i].explained);
        EXPECT_TRUE(reports.empty()) << "the failure is reported once its popup is closed";
        // Runs the explaining popup's own callback with its id, as closing it would; the report of
        // false waits for this.
        env.Services.Popups[0].Callback(true, env.Services.Popups[0].Id);
        EXPECT_EQ(reports, std::vector<bool>{false});
        EXPECT_EQ(manager.FacebookId(), "");
        // Logouts add up as well, 1 after the first row and 2 after the second, so each refusal
        // logs out once whichever button was chosen.
        EXPECT_EQ(SocialNetwork::LogOutCalls(), static_cast<int>(i) + 1);
    }
}

}  // namespace

namespace {

// A logout unlinks the social user on the server: the request carries no id at all (nil), not an
// empty text, and once the server agrees the manager and the player hold none.
TEST_F(FacebookAccountSwitchTest, ALogoutSendsNoIdAndClearsTheLink) {
    SocialNetwork::SetLoggedIn(true);
    int logouts = 0;
    auto out = [&] { ++logouts; };
    // The registration holds the address of a local, so it is taken back at the end of the test;
    // the manager is process-wide and would otherwise keep a pointer to a dead lambda.
    manager.OnLogout.Register(&out);
    manager.Logout(Recording());
    // The network is logged out at once, while the ids are cleared only after the server's answer
    // further down.
    EXPECT_FALSE(SocialNetwork::IsLoggedIn());
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/update_facebook_id");
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::BasicInformation::UpdateFacebookIdTO>(
        transport->SentAt(0).Data().Body);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("p-1"));
    EXPECT_EQ(sent->FacebookId, std::nullopt);
    // The id travels as nil: the array's second element is 0xc0.
    const std::vector<std::uint8_t> body = transport->SentAt(0).Data().Body;
    // The id is the last element, so the last byte is its whole encoding. In MessagePack nil is
    // 0xc0, while an empty text would be 0xa0.
    EXPECT_EQ(std::vector<std::uint8_t>(body.end() - 1, body.end()), std::vector<std::uint8_t>{0xc0});
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Answer()));
    Step();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(manager.FacebookId(), "");
    EXPECT_EQ(handler->Player->FacebookId, "");
    EXPECT_EQ(logouts, 1);
    manager.OnLogout.Unregister(&out);
}

}  // namespace
