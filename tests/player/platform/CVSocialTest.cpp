// Binding the account to an outside identity: authentication through the games service or the
// social network, and the account look-up, code and transfer requests it sends.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/records/account/AccountLinkTO.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/GamesService.h"
#include "platform/services/SocialNetwork.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVSocial.h"
#include "player/platform/FacebookManager.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Social::CVSocial;
using Corvane::Social::CVSocialAthenticationInfo;
using Corvane::Social::FacebookManager;
using POCO::AccountLinkType;

namespace {

// Each test drives social, whose two callbacks end in the successes and failures lists, and
// answers the outside services by hand, so the time between request and answer can be checked too.
// Requests to the game server land in transport and are read back by index.
class CVSocialTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        Platform::GamesService::Release();
        Platform::SocialNetwork::Release();
        FacebookManager::Release();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        // The same id is set on the player handler and in the service environment, so a request
        // carries device-7 whichever of the two it draws on.
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("device-7");
        env.Services.DeviceId = "device-7";
        social = std::make_unique<CVSocial>();
        social->OnSuccess.Register({this, &CVSocialTest::Succeeded});
        social->OnFail.Register({this, &CVSocialTest::Failed});
    }
    void TearDown() override {
        // The object under test goes first, then the services it uses, and the base fixture last,
        // the reverse of SetUp.
        social.reset();
        FacebookManager::Release();
        Platform::SocialNetwork::Release();
        Platform::GamesService::Release();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
        ServicePipelineFixture::TearDown();
    }

    void Succeeded(const CVSocialAthenticationInfo& info) { successes.push_back(info); }
    void Failed(AccountLinkType type) { failures.push_back(type); }
    // Decodes the body of a sent request, numbered from 0 in sending order. ASSERT macros need a
    // void function, so a failed decode is reported with EXPECT and an empty record returned,
    // which spares the caller a null access.
    TO::AccountLink::AccountLinkTO Sent(std::size_t index) const {
        const auto sent = Wire::MessagePackSerializer::Deserialize<TO::AccountLink::AccountLinkTO>(transport->SentAt(index).Data().Body);
        EXPECT_TRUE(sent);
        return sent ? *sent : TO::AccountLink::AccountLinkTO{};
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    std::unique_ptr<CVSocial> social;
    std::vector<CVSocialAthenticationInfo> successes;
    std::vector<AccountLinkType> failures;
};

// Init is called on the class, without the fixture's instance. SetUp has released the games
// service, so the three flags are the work of this call.
TEST_F(CVSocialTest, InitMakesTheGamesServiceTheActivePlatform) {
    CVSocial::Init();
    EXPECT_TRUE(Platform::GamesService::Initialized());
    EXPECT_TRUE(Platform::GamesService::DebugLog());
    EXPECT_TRUE(Platform::GamesService::Active());
}

// An answer is reported under the type that was asked for, although Google and GameCenter share
// one service. The failed GameCenter row comes before a successful one, showing that a failure
// does not block a later attempt.
TEST_F(CVSocialTest, GamesServiceProvidersAuthenticateThroughThePlatformAndReportTheirType) {
    struct Row {
        AccountLinkType Type;
        bool Success;
    } rows[] = {{AccountLinkType::Google, true}, {AccountLinkType::GameCenter, false}, {AccountLinkType::GameCenter, true}};
    int calls = 0;
    for (const Row& row : rows) {
        successes.clear();
        failures.clear();
        social->Authenticate(row.Type);
        // The counter runs over all rows, so each Authenticate must add exactly one call.
        EXPECT_EQ(Platform::GamesService::Calls(), ++calls);
        ASSERT_TRUE(Platform::GamesService::CompleteAuthentication(row.Success, "user-5"));
        if (row.Success) {
            ASSERT_EQ(successes.size(), 1u);
            EXPECT_EQ(successes[0].Type, row.Type);
            EXPECT_EQ(successes[0].Id, "user-5");
            EXPECT_TRUE(failures.empty());
        } else {
            EXPECT_EQ(failures, std::vector<AccountLinkType>{row.Type});
            EXPECT_TRUE(successes.empty());
        }
    }
    // Only the social network provider goes through the social network.
    EXPECT_EQ(Platform::SocialNetwork::InitCalls(), 0);
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(CVSocialTest, TheSocialNetworkLoginKeepsItsIdWithoutLinkingItAndNeverLogsIt) {
    Platform::SocialNetwork::SetLoggedIn(true);
    social->Authenticate(AccountLinkType::Facebook);
    // The flag is down while the login is pending, which keeps the received id from being sent for
    // linking, and is up again once the answer is in.
    EXPECT_FALSE(FacebookManager::Instance().updateDatabase);
    // The login takes two answers in turn: the initialisation, then the query whose JSON carries
    // the id.
    ASSERT_TRUE(Platform::SocialNetwork::CompleteInit(true));
    ASSERT_TRUE(Platform::SocialNetwork::CompleteQuery({"", R"({"id":"fb-secret-9"})"}));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0].Type, AccountLinkType::Facebook);
    EXPECT_EQ(successes[0].Id, "fb-secret-9");
    EXPECT_TRUE(FacebookManager::Instance().updateDatabase);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(Platform::LogSink::Contains("fb-secret-9"));
}

TEST_F(CVSocialTest, ALookUpByCodeSendsTheCodeAsADeviceIdentityForTheDefaultPlayer) {
    // Authenticating with Google first leaves an identity behind, so the look-up can be seen to
    // replace it with Device and the code.
    social->Authenticate(AccountLinkType::Google);
    ASSERT_TRUE(Platform::GamesService::CompleteAuthentication(true, "g-1"));
    social->RetrievePlayerByCode("K7Q2", nullptr);
    EXPECT_EQ(social->AthenticationInfo().Type, AccountLinkType::Device);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/retrieve_account_player");
    const auto sent = Sent(0);
    EXPECT_EQ(sent.AccountType, AccountLinkType::Device);
    EXPECT_EQ(sent.AccountId, "K7Q2");
    EXPECT_EQ(sent.PlayerId.value_or(""), "");
    EXPECT_EQ(sent.UniqueDeviceId, "device-7");

    handler->Player->Id = "p-3";
    // The transfer takes the target player from its argument; type and code are those the look-up
    // stored, so the look-up must come first. The current player's id p-3 does not end up in
    // PlayerId, which is p-9.
    social->TransferAccount("p-9", nullptr);
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://game.test/api/player/transfer_account");
    const auto transfer = Sent(1);
    EXPECT_EQ(transfer.PlayerId, "p-9");
    EXPECT_EQ(transfer.AccountType, AccountLinkType::Device);
    EXPECT_EQ(transfer.AccountId, "K7Q2");

    social->GenerateDeviceCode(Corvane::Players::PlayerHandler::UniqueDeviceId(), nullptr);
    EXPECT_EQ(transport->SentAt(2).Data().Url, "http://game.test/api/player/generate_device_code");
}

// Both requests are pending when social is destroyed, and the services still accept their answers.
// A callback bound to the bare object would then run on freed memory, so the answers must find no
// receiver.
TEST_F(CVSocialTest, AnAuthenticationAnsweredAfterTheScreenIsGoneReachesNothing) {
    social->Authenticate(AccountLinkType::Google);
    social->Authenticate(AccountLinkType::Facebook);
    social.reset();
    ASSERT_TRUE(Platform::GamesService::CompleteAuthentication(true, "g-1"));
    Platform::SocialNetwork::SetLoggedIn(true);
    ASSERT_TRUE(Platform::SocialNetwork::CompleteInit(true));
    ASSERT_TRUE(Platform::SocialNetwork::CompleteQuery({"", R"({"id":"fb-1"})"}));
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
    // FacebookManager outlives social, so the flag lowered by Authenticate must come back up even
    // with no one left to report to.
    EXPECT_TRUE(FacebookManager::Instance().updateDatabase);
}

}  // namespace
