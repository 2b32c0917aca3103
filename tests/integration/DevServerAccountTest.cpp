// Account linking on the development server, tried over loopback as a stranger would: device codes
// cannot be computed, are spent by one import, lapse, and a new one cancels the old; answers about
// another player carry only its public view; a login belongs to one player.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/player/PlayerModel.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using POCO::AccountLinkType;
using TestSupport::DevServerClient;
using TO::AccountLink::AccountLinkTO;

class DevServerAccountTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.Problem(); }

    std::string Code(const std::string& device) {
        const auto answer = DevServerClient::Decode<POCO::AccountLinkDeviceCode>(
            client.Post("api/player/generate_device_code", DevServerClient::Text(device)));
        return answer && answer->Code ? *answer->Code : std::string();
    }
    static AccountLinkTO Link(AccountLinkType type, const std::string& accountId, const std::string& playerId,
                              const std::string& device = {}) {
        AccountLinkTO link;
        link.AccountType = type;
        link.AccountId = accountId;
        link.PlayerId = playerId;
        if (!device.empty()) link.UniqueDeviceId = device;
        return link;
    }
    // Whom the login or code is answered to belong to: the found player's id, empty for none.
    std::string Found(AccountLinkType type, const std::string& accountId) {
        const auto found = DevServerClient::Decode<POCO::PlayerModel>(
            client.Post("api/player/retrieve_account_player", Link(type, accountId, "asker")));
        return found && found->Id ? *found->Id : std::string();
    }
    int Transfer(const std::string& code, const std::string& playerId, const std::string& device) {
        return client.Post("api/player/transfer_account", Link(AccountLinkType::Device, code, playerId, device)).Status;
    }

    TestSupport::DevServerProcess server;
    DevServerClient client{server};
};

TEST_F(DevServerAccountTest, CodesComeFromTheRandomGeneratorNotACounter) {
    ASSERT_FALSE(client.Create("device-a", "Aldra").empty());
    std::set<std::string> codes;
    for (int i = 0; i < 5; ++i) {
        const std::string code = Code("device-a");
        ASSERT_EQ(code.size(), 6u);
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos) << code;
        codes.insert(code);
    }
    // A fresh server with the same player: a counter would give it the same first code again.
    ASSERT_TRUE(server.Start()) << server.Problem();
    ASSERT_FALSE(client.Create("device-a", "Aldra").empty());
    std::set<std::string> again;
    for (int i = 0; i < 5; ++i) again.insert(Code("device-a"));
    EXPECT_NE(codes, again);
    EXPECT_EQ(codes.size(), 5u);
}

TEST_F(DevServerAccountTest, ACodeImportsOnceThenIsSpent) {
    const std::string owner = client.Create("device-a", "Aldra");
    ASSERT_FALSE(owner.empty());
    const std::string code = Code("device-a");
    EXPECT_EQ(Found(AccountLinkType::Device, code), owner);
    EXPECT_EQ(Transfer(code, owner, "device-b"), 200);
    EXPECT_EQ(Found(AccountLinkType::Device, code), "");
    // The same code a second time takes the account nowhere.
    EXPECT_EQ(Transfer(code, owner, "device-c"), 403);
    const auto onB = client.Load("device-b");
    ASSERT_TRUE(onB);
    EXPECT_EQ(onB->Id, std::optional<std::string>(owner));
    const auto onC = client.Load("device-c");
    ASSERT_TRUE(onC);
    EXPECT_FALSE(onC->Id.has_value() && !onC->Id->empty());
}

TEST_F(DevServerAccountTest, ANewCodeCancelsTheFormerOne) {
    const std::string owner = client.Create("device-a", "Aldra");
    ASSERT_FALSE(owner.empty());
    const std::string former = Code("device-a");
    const std::string latest = Code("device-a");
    ASSERT_NE(former, latest);
    EXPECT_EQ(Found(AccountLinkType::Device, former), "");
    EXPECT_EQ(Transfer(former, owner, "device-b"), 403);
    EXPECT_EQ(Transfer(latest, owner, "device-b"), 200);
}

TEST_F(DevServerAccountTest, ACodeLapsesAfterItsMinutes) {
    ASSERT_TRUE(server.Start({"--device-code-minutes", "2"})) << server.Problem();
    const std::string owner = client.Create("device-a", "Aldra");
    ASSERT_FALSE(owner.empty());
    const std::string code = Code("device-a");
    // One minute on, the code still offers its player; three minutes on it has lapsed.
    ASSERT_TRUE(server.Restart({"--device-code-minutes", "2", "--clock-offset", "60"})) << server.Problem();
    EXPECT_EQ(Found(AccountLinkType::Device, code), owner);
    ASSERT_TRUE(server.Restart({"--device-code-minutes", "2", "--clock-offset", "180"})) << server.Problem();
    EXPECT_EQ(Found(AccountLinkType::Device, code), "");
    EXPECT_EQ(Transfer(code, owner, "device-b"), 403);
}

TEST_F(DevServerAccountTest, FixedCodesOnlyWithTheirOption) {
    ASSERT_TRUE(server.Start({"--fixed-device-codes"})) << server.Problem();
    ASSERT_FALSE(client.Create("device-a", "Aldra").empty());
    const std::string first = Code("device-a");
    ASSERT_TRUE(server.Start({"--fixed-device-codes"})) << server.Problem();
    ASSERT_FALSE(client.Create("device-a", "Aldra").empty());
    EXPECT_EQ(Code("device-a"), first);
}

TEST_F(DevServerAccountTest, AnswersAboutAnotherPlayerCarryOnlyItsPublicView) {
    const std::string owner = client.Create("device-a", "Aldra");
    ASSERT_FALSE(owner.empty());
    ASSERT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Google, "google-aldra", owner, "device-a")).Status, 200);
    const std::string code = Code("device-a");
    const auto inspected = DevServerClient::Decode<POCO::PlayerModel>(client.Post("api/player/inspect", DevServerClient::Text(owner)));
    const auto offered = DevServerClient::Decode<POCO::PlayerModel>(
        client.Post("api/player/retrieve_account_player", Link(AccountLinkType::Device, code, "asker")));
    // Its body names no asker, so it cannot tell the owner from a stranger.
    const auto byId = DevServerClient::Decode<POCO::PlayerModel>(client.Post("api/player/retrieve_by_id", DevServerClient::Text(owner)));
    for (const auto& view : {inspected, offered, byId}) {
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Id, std::optional<std::string>(owner));
        EXPECT_EQ(view->Name, std::optional<std::string>("Aldra"));
        EXPECT_FALSE(view->UniqueDeviceId.has_value());
        EXPECT_FALSE(view->GoogleId.has_value());
        EXPECT_EQ(view->SoftCurrency, 0);
        EXPECT_EQ(view->HardCurrency, 0);
        EXPECT_FALSE(view->Messages.has_value());
    }
    // The full record still reaches its own device.
    const auto own = client.Load("device-a");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GoogleId, std::optional<std::string>("google-aldra"));
    EXPECT_GT(own->SoftCurrency, 0);
}

TEST_F(DevServerAccountTest, ALoginBelongsToOnePlayer) {
    const std::string first = client.Create("device-a", "Aldra");
    const std::string second = client.Create("device-b", "Brun");
    ASSERT_FALSE(first.empty() || second.empty());
    ASSERT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Google, "google-1", first, "device-a")).Status, 200);
    // Linking it to another player is refused, and so is writing it into one's own saved record.
    EXPECT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Google, "google-1", second, "device-b")).Status, 409);
    auto record = client.Load("device-b");
    ASSERT_TRUE(record);
    record->GoogleId = "google-1";
    record->UniqueDeviceId = "device-a";
    EXPECT_EQ(client.Post("api/player/save_player", *record).Status, 200);
    EXPECT_EQ(Found(AccountLinkType::Google, "google-1"), first);
    const auto stored = client.Load("device-b");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->GoogleId.has_value() && !stored->GoogleId->empty());
    const auto owner = client.Load("device-a");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->Id, std::optional<std::string>(first));
    EXPECT_EQ(owner->GoogleId, std::optional<std::string>("google-1"));
}

// Player ids are public (rankings, guilds, friends): a stranger who knows one links a login of its
// own to that player, or unlinks the player's, and then takes the account with it. Each try is
// refused and leaves the victim's logins and device as they were; the owner's own requests pass.
TEST_F(DevServerAccountTest, ALinkChangesOnlyTheAskersOwnAccount) {
    const std::string victim = client.Create("device-victim", "Aldra");
    const std::string stranger = client.Create("device-stranger", "Brun");
    ASSERT_FALSE(victim.empty() || stranger.empty());
    ASSERT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Google, "google-victim", victim, "device-victim")).Status, 200);
    struct Case {
        const char* name;
        AccountLinkTO link;
    };
    const Case cases[] = {
        {"a login of the stranger's onto the victim's id, no device", Link(AccountLinkType::Google, "google-stranger", victim)},
        {"the same from the stranger's device", Link(AccountLinkType::Google, "google-stranger", victim, "device-stranger")},
        {"another kind of login, from the stranger's device", Link(AccountLinkType::Facebook, "facebook-stranger", victim, "device-stranger")},
        {"the victim's login unlinked, from the stranger's device", Link(AccountLinkType::Google, "", victim, "device-stranger")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(client.Post("api/player/link_account", c.link).Status, 403);
        EXPECT_EQ(Found(AccountLinkType::Google, "google-victim"), victim);
        EXPECT_EQ(Found(AccountLinkType::Google, "google-stranger"), "");
        EXPECT_EQ(Found(AccountLinkType::Facebook, "facebook-stranger"), "");
        EXPECT_EQ(client.Post("api/player/transfer_account", Link(c.link.AccountType, *c.link.AccountId, victim, "device-stranger")).Status, 403);
        const auto stored = client.Load("device-victim");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Id, std::optional<std::string>(victim));
        EXPECT_EQ(stored->GoogleId, std::optional<std::string>("google-victim"));
        EXPECT_FALSE(stored->FacebookId.has_value() && !stored->FacebookId->empty());
    }
    // The owner proves itself by its device, or by the very login it holds, and changes its own links.
    EXPECT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Google, "google-victim", victim)).Status, 200);
    EXPECT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Facebook, "facebook-victim", victim, "device-victim")).Status, 200);
    EXPECT_EQ(Found(AccountLinkType::Facebook, "facebook-victim"), victim);
    EXPECT_EQ(client.Post("api/player/link_account", Link(AccountLinkType::Google, "", victim, "device-victim")).Status, 200);
    EXPECT_EQ(Found(AccountLinkType::Google, "google-victim"), "");
}

}  // namespace
