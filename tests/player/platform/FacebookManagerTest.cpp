// The social network gateway: initialisation after a load, login, the user id, and that every
// operation reports to its own callback exactly once.

#include <gtest/gtest.h>

#include "net/service/RequestServices.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/services/SocialNetwork.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/FacebookManager.h"
#include "support/EngineFixture.h"
#include "support/RequestServicesRecorder.h"

using Corvane::Social::FacebookManager;
using Platform::SocialNetwork;

namespace {

// Runs the social gateway against a network whose initialisation, logins and queries wait until
// the test completes them, so what the manager does in the meantime can be checked. Each operation
// gets its own Reports and the tests compare the whole list, which exposes a missing, early or
// repeated callback. Error popups land in a recorder and are pressed by hand. The manager and the
// network are process-wide and are released before and after each test.
class FacebookManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SocialNetwork::Release();
        FacebookManager::Release();
        services.Install();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player->Id = "player-1";
        // Only the player is given this id. When the manager shows it later, its initialisation
        // must have taken it from the player.
        handler->Player->FacebookId = "fb-secret-42";
    }
    void TearDown() override {
        FacebookManager::Release();
        SocialNetwork::Release();
        Corvane::Network::Service::RequestServices::Release();
        EngineFixture::TearDown();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
    }
    // The callback captures the address of its Reports, so the object has to stay where it is, and
    // in scope, until its operation has been answered.
    struct Reports {
        std::vector<bool> Values;
        FacebookManager::OperationCallback Callback() {
            return [this](bool ok) { Values.push_back(ok); };
        }
    };

    TestSupport::RequestServicesRecorder services;
    Corvane::Players::PlayerHandler* handler = nullptr;
    FacebookManager& manager = FacebookManager::Instance();
};

TEST_F(FacebookManagerTest, AutoInitialisationOnAnInitialisedSdkReportsFalseAndKeepsTheId) {
    // Arranged before Init, so that Init completes on the spot and the manager then meets a
    // network that is already up.
    SocialNetwork::AnswerInitAtOnce(true);
    SocialNetwork::Init(nullptr);
    Reports reports;
    manager.AutoInitialization(reports.Callback());
    EXPECT_EQ(reports.Values, std::vector<bool>{false});
    // On this path the manager does not take over the player's id, whereas the next test, starting
    // from a network not yet initialised, finds "fb-secret-42" in it.
    EXPECT_EQ(manager.FacebookId(), "");
    EXPECT_EQ(SocialNetwork::ActivateCalls(), 1);
}

TEST_F(FacebookManagerTest, AnotherSocialUserOnTheDeviceIsLoggedOutAndThePlayersIdKept) {
    SocialNetwork::SetLoggedIn(true);
    Reports reports;
    manager.AutoInitialization(reports.Callback());
    // The id is there before the network has answered, so it comes from the player and not from
    // the query below.
    EXPECT_EQ(manager.FacebookId(), "fb-secret-42");
    ASSERT_TRUE(SocialNetwork::CompleteInit(true));
    ASSERT_EQ(SocialNetwork::Queries(), std::vector<std::string>{"/me?fields=id"});
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"", R"({"id":"someone-else"})"}));
    // True even though the network's user is logged out: the player's own id is still the one
    // held.
    EXPECT_EQ(reports.Values, std::vector<bool>{true});
    EXPECT_FALSE(SocialNetwork::IsLoggedIn());
    EXPECT_EQ(manager.FacebookId(), "fb-secret-42");
    // Safety: the social id never reaches the log.
    EXPECT_FALSE(Platform::LogSink::Contains("fb-secret-42"));
}

// Coming back from the background re-runs the quiet initialisation, but never over an operation
// still waiting for its answer; going to the background does nothing.
TEST_F(FacebookManagerTest, ResumeRunsTheQuietInitialisationOnlyWithNothingUnderWay) {
    manager.OnApplicationPause(true);
    EXPECT_EQ(SocialNetwork::InitCalls(), 0);
    manager.OnApplicationPause(false);
    EXPECT_EQ(SocialNetwork::InitCalls(), 1);
    EXPECT_EQ(manager.FacebookId(), "fb-secret-42") << "seeded from the player as after a load";
    EXPECT_TRUE(manager.OperationInProgress());
    manager.OnApplicationPause(false);
    EXPECT_EQ(SocialNetwork::InitCalls(), 1) << "the first initialisation still waits";
    // Nobody is logged in, so no query follows and the end of the initialisation ends the
    // operation. That is what lets the next resume through.
    ASSERT_TRUE(SocialNetwork::CompleteInit(true));
    EXPECT_FALSE(manager.OperationInProgress());
    EXPECT_EQ(SocialNetwork::ActivateCalls(), 1);
    manager.OnApplicationPause(false);
    EXPECT_EQ(SocialNetwork::InitCalls(), 1) << "an initialised network is only told the game is back";
    EXPECT_EQ(SocialNetwork::ActivateCalls(), 2);
}

TEST_F(FacebookManagerTest, NobodyLoggedInReportsFalse) {
    Reports reports;
    manager.AutoInitialization(reports.Callback());
    // The true here says that the network came up, not that somebody is logged in; the report of
    // false is about the user.
    ASSERT_TRUE(SocialNetwork::CompleteInit(true));
    EXPECT_EQ(reports.Values, std::vector<bool>{false});
}

// Mend: a second operation does not replace the first one's callback; both are told once.
TEST_F(FacebookManagerTest, TwoLoginsInFlightAreEachReportedOnce) {
    // With this off no server is needed: the first login is complete once the id query has been
    // answered.
    manager.updateDatabase = false;
    Reports first, second;
    manager.Login(first.Callback());
    manager.Login(second.Callback());
    ASSERT_EQ(SocialNetwork::WaitingLogins(), 2u);
    // Waiting logins are answered in the order they were made. This one succeeds and goes on to
    // the id query; the one completed after it is the second, cancelled.
    ASSERT_TRUE(SocialNetwork::CompleteLogin({true, false, "", "fb-1"}));
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"", R"({"id":"fb-1"})"}));
    ASSERT_TRUE(SocialNetwork::CompleteLogin({false, true, "", ""}));
    EXPECT_EQ(first.Values, std::vector<bool>{true});
    EXPECT_EQ(manager.FacebookId(), "fb-1");
    ASSERT_EQ(services.Popups.size(), 1u);
    EXPECT_EQ(services.Popups[0].Title, "FacebookLoginCancelled");
    EXPECT_TRUE(second.Values.empty());
    services.Press(0);
    // Pressing the same popup again must not run the callback a second time, which the single
    // false below proves.
    services.Press(0);
    EXPECT_EQ(second.Values, std::vector<bool>{false});
}

// Mend: a popup the interface refuses still ends the operation with false.
TEST_F(FacebookManagerTest, ARefusedErrorPopupStillReports) {
    // The report normally waits for the popup to be closed. A refused popup can't be closed, so
    // the report has to come without it.
    services.RefuseCheckedPopups = true;
    Reports reports;
    manager.GetFacebookId(reports.Callback());
    ASSERT_TRUE(SocialNetwork::CompleteQuery({"network down", ""}));
    EXPECT_EQ(reports.Values, std::vector<bool>{false});
}

TEST_F(FacebookManagerTest, TheIdEventsFireOnEverySetAndInvitationsReport) {
    int logins = 0, logouts = 0;
    // Register is given addresses, so the counters are named locals. They hold a pointer to their
    // count because the call operator is const.
    struct Count {
        int* N;
        void operator()() const { ++*N; }
    } in{&logins}, out{&logouts};
    manager.OnLogin.Register(&in);
    manager.OnLogout.Register(&out);
    // Setting an unchanged id raises OnLogin again, so "a", "a" and then an empty id make two
    // logins and one logout.
    manager.SetFacebookId("a");
    manager.SetFacebookId("a");
    manager.SetFacebookId("");
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(logouts, 1);
    Reports reports;
    // The invitation is answered within the call, with nothing for the test to complete.
    manager.AppInvite(reports.Callback());
    EXPECT_EQ(reports.Values, std::vector<bool>{false});
}

}  // namespace
