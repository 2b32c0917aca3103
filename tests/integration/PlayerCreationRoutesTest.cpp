// A new player on the development server over real HTTP: its name follows the rules the client
// types names by (refused otherwise, and a body beyond the server's limit is refused before it is
// read), and its purse starts with the content's currencies.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/Message.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/TempContent.h"

namespace {

// Each test posts MessagePack records to a server process of its own and checks the HTTP status or
// the record read back. SetUp writes the content first, then starts the server on that folder.
// PostBytes carries both kinds of request: Create sends a name and yields only the status, Load
// asks for the device's player and decodes the answer. Within a test, the device string is what
// ties a Load to its Create.
const Wire::IFormatterResolver& CompositeResolver() { return Corvane::Network::RecordResolvers::Composite(); }

class PlayerCreationRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second entry of each list is there to be dropped: fragment 12 has quantity 0 and the
        // other mineral has id -1. The purse and bag tests repeat the remaining numbers, so change
        // them together.
        content.Write("bundles/scriptableobjects/essential/PlayerAndBossConfiguration.json",
                      R"json({"InitialSoftCurrency": 500, "InitialHardCurrency": 100,
                              "InitialFragments": [{"Id": 11, "Quantity": 4}, {"Id": 12, "Quantity": 0}],
                              "InitialMinerals": [{"Id": 3, "Quantity": 2}, {"Id": -1, "Quantity": 5}]})json");
        // A fatal failure here makes gtest skip the test body, so no test posts to a server that
        // did not start.
        ASSERT_TRUE(server.Start({"--content", content.Root().string()})) << server.Problem();
    }

    // Returns the status whatever it is, so refusals can be tested. The answer is filled for a
    // refusal too, so a caller checks the status before decoding it.
    int PostBytes(const std::string& action, std::vector<std::uint8_t> body, std::vector<std::uint8_t>* answer = nullptr) {
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + "api/player/" + action, std::move(body),
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport.Send(std::move(data));
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_TRUE(TestSupport::StepUntilDone(transport, *request));
        if (answer != nullptr) *answer = request->Body();
        return request->Status();
    }

    int Create(const std::string& device, const std::string& name) {
        TO::CreatePlayer::CreatePlayerTO create;
        create.UDID = device;
        create.Name = name;
        return PostBytes("create", Wire::MessagePackSerializer::Serialize(create, CompositeResolver()));
    }

    // Null means a status other than 200 or bytes that do not decode. A device without a player is
    // expected to give a record with no Id instead, so callers check Id as well.
    std::shared_ptr<POCO::PlayerModel> Load(const std::string& device) {
        TO::Retrieve::RetrieveByUniqueDeviceIdTO retrieve;
        retrieve.UniqueDeviceId = device;
        std::vector<std::uint8_t> answer;
        if (PostBytes("retrieve_by_unique_device_id", Wire::MessagePackSerializer::Serialize(retrieve, CompositeResolver()),
                      &answer) != 200) {
            return nullptr;
        }
        std::shared_ptr<POCO::PlayerModel> player;
        if (!Wire::MessagePackSerializer::TryDeserialize<POCO::PlayerModel>(std::span(answer), player, nullptr,
                                                                            CompositeResolver())) {
            return nullptr;
        }
        return player;
    }

    // Members are destroyed in reverse order: the transport first, then the server, and last the
    // content it was started on.
    TestSupport::TempContent content;
    TestSupport::DevServerProcess server;
    Platform::CurlHttpTransport transport;
};

TEST_F(PlayerCreationRoutesTest, ANameIsTakenOnlyWhenTheClientCouldHaveTypedIt) {
    struct Case {
        const char* what;
        std::string name;
        int status;
    };
    // Both bounds are tried from each side: 3 and 20 letters pass, 2 and 21 do not. The twenty
    // two-byte letters take 40 bytes, so a limit counted in bytes would fail that case. A lone C3
    // starts a sequence that never ends, and C0 A1 spells "!" in two bytes, which UTF-8 forbids.
    const Case cases[] = {
        {"three letters", "Ada", 200},
        {"twenty letters", "Abcdefghijklmnopqrst", 200},
        {"twenty letters beyond ASCII", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                        "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 200},
        {"an inner space", "Ada Lin", 200},
        {"two letters", "Al", 400},
        {"twenty-one letters", "Abcdefghijklmnopqrstu", 400},
        {"a space around it", " Ada", 400},
        {"a control character", "Ad\ta", 400},
        {"broken UTF-8", "Ad\xc3", 400},
        {"an overlong form", "Ad\xc0\xa1", 400},
        {"a very long name", std::string(15u * 1024u, 'x'), 400},
    };
    int device = 0;
    for (const Case& c : cases) {
        // A fresh device for each case, so a player accepted earlier cannot be found for a name
        // refused later.
        const std::string id = "device-" + std::to_string(++device);
        EXPECT_EQ(Create(id, c.name), c.status) << c.what;
        const auto player = Load(id);
        ASSERT_TRUE(player) << c.what;
        EXPECT_EQ(player->Id.has_value(), c.status == 200) << c.what;
    }
}

TEST_F(PlayerCreationRoutesTest, ABodyBeyondTheLimitIsRefusedBeforeItIsRead) {
    TO::CreatePlayer::CreatePlayerTO create;
    create.UDID = "big-device";
    create.Name = std::string(2u * 1024u * 1024u, 'x');
    // This name would also break the length rule, which answers 400, so 413 shows that the size
    // was judged first.
    EXPECT_EQ(PostBytes("create", Wire::MessagePackSerializer::Serialize(create, CompositeResolver())), 413);
    // The server goes on answering.
    EXPECT_EQ(Create("small-device", "Ada"), 200);
}

TEST_F(PlayerCreationRoutesTest, ANewPlayerStartsWithTheContentsCurrencies) {
    ASSERT_EQ(Create("purse-device", "Victor"), 200);
    const auto player = Load("purse-device");
    ASSERT_TRUE(player && player->Id);
    EXPECT_EQ(player->SoftCurrency, 500);
    EXPECT_EQ(player->HardCurrency, 100);
}

// The starting fragments and minerals of the content reach the new player's bag; an entry of no
// quantity or of no id gives nothing.
TEST_F(PlayerCreationRoutesTest, ANewPlayerStartsWithTheContentsFragmentsAndMinerals) {
    ASSERT_EQ(Create("bag-device", "Victor"), 200);
    const auto player = Load("bag-device");
    ASSERT_TRUE(player && player->Fragments && player->Minerals);
    // The size is asserted before indexing, since an empty list would make the next lines
    // undefined behaviour.
    ASSERT_EQ(player->Fragments->size(), 1u);
    EXPECT_EQ((*player->Fragments)[0]->Id, 11);
    EXPECT_EQ((*player->Fragments)[0]->Quantity, 4);
    ASSERT_EQ(player->Minerals->size(), 1u);
    EXPECT_EQ((*player->Minerals)[0]->Id, 3);
    EXPECT_EQ((*player->Minerals)[0]->Quantity, 2);
}

// The mailbox tutorial selects and collects a message the server keeps: the built-in message 500,
// whose gift is the catalogue's 100 gold.
TEST_F(PlayerCreationRoutesTest, ANewPlayersMailboxHoldsTheMailboxTutorialsMessage) {
    ASSERT_EQ(Create("mail-device", "Ingrid"), 200);
    const auto player = Load("mail-device");
    ASSERT_TRUE(player && player->Messages);
    ASSERT_EQ(player->Messages->size(), 1u);
    const auto& message = (*player->Messages)[0];
    EXPECT_EQ(message->PrecompiledMessageId, 500);
    EXPECT_TRUE(message->PrecompiledMessageExistsLocally);
    ASSERT_TRUE(message->Rewards);
    // The gift's own amount, unrelated to the 100 of InitialHardCurrency in SetUp.
    EXPECT_EQ(message->Rewards->SoftCurrency, 100);
}

}  // namespace
