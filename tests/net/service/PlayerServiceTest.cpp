/*
 * Drives the player service over a fake transport and checks the url and body that leave, whether
 * the loading overlay shows, and which callback an answer reaches. A test queues a serialized
 * answer, calls the service, reads the sent request from the transport at once, and steps frames
 * until the callbacks have run. The service is a single instance reached through Instance(), so
 * the fixture drops it after each test.
 */
#include "net/service/PlayerService.h"

#include <gtest/gtest.h>

#include "net/records/inventory/Item.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/service/RequestHandler.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestHandler;

namespace {

class PlayerServiceTest : public TestSupport::EngineFixture {
protected:
    // The transport must exist before env starts with it. The prefix is set by hand because an
    // empty one would send the handler to the proxy for an address first.
    void SetUp() override {
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        RequestHandler::UrlPrefix = "http://game.test/";
    }
    // Undoes SetUp from the inside out, ending with the base fixture. ResetInstance drops the
    // shared instance so that a mock flag set in one test is not seen by the next.
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(PlayerServiceTest, TheMockSwitchIsReadFromThePreferencesAtCreation) {
    EXPECT_FALSE(PlayerService::Instance()->Mock());
    // The flag is taken when the instance is created, so the first one has to go, with a frame for
    // its destruction, before the preference is changed and Instance() is asked again.
    Platform::Object::Destroy(PlayerService::Instance()->GetGameObject());
    Step();
    Platform::PlayerPrefs::SetInt("play_offline", 1);
    EXPECT_TRUE(PlayerService::Instance()->Mock());
}

TEST_F(PlayerServiceTest, CreateSendsTheDeviceAndLanguageWithTheOverlay) {
    Platform::DeviceInfo::SetSystemMemorySize(2048);
    Platform::DeviceInfo::SetDeviceModel("Pixel");
    Platform::DeviceInfo::SetOperatingSystem("Android 13");
    env.Services.Language = "Portuguese";
    int created = 0;
    std::vector<BusinessErrors> errors;
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    PlayerService::Instance()->Create("udid-1", "Grim", [&] { ++created; }, [&](BusinessErrors e) { errors.push_back(e); });

    const auto& data = transport->SentAt(0).Data();
    EXPECT_EQ(data.Url, "http://game.test/api/player/create");
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::CreatePlayer::CreatePlayerTO>(data.Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->UDID, "udid-1");
    EXPECT_EQ(sent->Name, "Grim");
    EXPECT_EQ(sent->SystemMemorySize, 2048);
    EXPECT_EQ(sent->DeviceModel, "Pixel");
    EXPECT_EQ(sent->OperationalSystem, "Android 13");
    EXPECT_EQ(sent->Language, "Portuguese");
    // Checked before Step, because the answer arrives in a later frame and takes the overlay down.
    EXPECT_TRUE(env.Services.OverlayVisible);
    Step();
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerServiceTest, TheHeartbeatSendsTheEmptyTextWithoutTheOverlayAlsoInMockMode) {
    PlayerService::Instance()->SetMock(true);
    PlayerService::Instance()->RetrieveServerStatus(nullptr, nullptr);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/heartbeat");
    // 0xa0 is the MessagePack text of length zero: one byte, not an empty body.
    EXPECT_EQ(transport->SentAt(0).Data().Body, std::vector<std::uint8_t>{0xa0});
    EXPECT_EQ(env.Services.Shows, 0);
}

}  // namespace

TEST_F(PlayerServiceTest, ARefusedCraftReachesItsErrorCallbackAndAnAcceptedOneItsAnswer) {
    struct Row {
        const char* error;  // null: accepted
        int answers;
        int errors;
    };
    // Without an error text the item goes to the answer callback; with "162" only the error
    // callback runs, so the counts are 1/0 and 0/1.
    const Row rows[] = {{nullptr, 1, 0}, {"162", 0, 1}};
    for (const auto& row : rows) {
        POCO::Item answer;
        answer.InstanceId = 41;
        if (row.error != nullptr) answer.Error = std::string(row.error);
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer)));
        int answers = 0;
        std::vector<BusinessErrors> errors;
        PlayerService::Instance()->CraftItem(
            "player-1", std::make_shared<POCO::Item>(), 0, {},
            PlayerService::Answer<POCO::Item>([&](const std::shared_ptr<POCO::Item>& item) {
                // Matching 41 proves that the queued record was decoded; a null or different item
                // is not counted.
                if (item && item->InstanceId == 41) ++answers;
            }),
            [&](BusinessErrors e) { errors.push_back(e); });
        Step(2);
        EXPECT_EQ(answers, row.answers) << (row.error ? row.error : "accepted");
        EXPECT_EQ(static_cast<int>(errors.size()), row.errors) << (row.error ? row.error : "accepted");
    }
}

// Each equipment action sends its own path and, when refused, reaches the screen's error callback
// instead of the business-error popup, so that the screen can give back what it held out.
TEST_F(PlayerServiceTest, EquipmentActionsRouteARefusalToTheirErrorCallback) {
    using Send = void (*)(PlayerService&, PlayerService::Errors);
    const auto item = std::make_shared<POCO::Item>();
    // The rows hold plain function pointers, which a lambda converts to only without captures. A
    // static local can be named without capturing it.
    static std::shared_ptr<POCO::Item> piece;
    piece = item;
    struct Row {
        const char* path;
        Send send;
    };
    // The overload taking two items picks the switch path. Paths are compared letter for letter,
    // so the two spellings, equiped and equipped, are both significant here.
    const Row rows[] = {
        {"http://game.test/api/player/equip_item",
         [](PlayerService& s, PlayerService::Errors e) { s.EquipItem("p", 3, piece, nullptr, std::move(e)); }},
        {"http://game.test/api/player/switch_equiped_item",
         [](PlayerService& s, PlayerService::Errors e) { s.EquipItem("p", 3, piece, piece, nullptr, std::move(e)); }},
        {"http://game.test/api/player/unequip_item",
         [](PlayerService& s, PlayerService::Errors e) { s.UnequipItem("p", 3, piece, nullptr, std::move(e)); }},
        {"http://game.test/api/player/equip_item_skin",
         [](PlayerService& s, PlayerService::Errors e) { s.EquipItemSkin("p", 3, piece, nullptr, std::move(e)); }},
        {"http://game.test/api/player/switch_equipped_item_skin",
         [](PlayerService& s, PlayerService::Errors e) {
             s.EquipItemSkin("p", 3, piece, piece, nullptr, std::move(e));
         }},
        {"http://game.test/api/player/unequip_item_skin",
         [](PlayerService& s, PlayerService::Errors e) { s.UnequipItemSkin("p", 3, piece, nullptr, std::move(e)); }},
    };
    // The transport keeps earlier requests, so the request of row n, counted from 0, is found at
    // index n.
    std::size_t sent = 0;
    for (const auto& row : rows) {
        POCO::Misc::ReturnPackage refusal;
        refusal.Error = std::string("162");
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refusal)));
        std::vector<BusinessErrors> errors;
        row.send(*PlayerService::Instance(), [&](BusinessErrors e) { errors.push_back(e); });
        ASSERT_EQ(transport->SentCount(), sent + 1) << row.path;
        EXPECT_EQ(transport->SentAt(sent).Data().Url, row.path);
        ++sent;
        // The callback refers to this pass's errors, so it has to run before the pass ends.
        Step(2);
        EXPECT_EQ(errors.size(), 1u) << row.path;
        EXPECT_TRUE(env.Services.BusinessErrorPopups.empty()) << row.path;
    }
    // The static outlives the test and would otherwise keep the item alive until the program ends.
    piece.reset();
}
