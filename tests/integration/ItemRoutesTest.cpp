// The inventory screen's actions against the development server: a sale takes the sold pieces out
// of the stored inventory, and settling overloaded items keeps the chosen ones, drops the rest and
// removes the inventory pieces sold in the popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlHttpTransport.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/PipelineEnvironment.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestHandler;

namespace {

using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

// Both arguments are ints and easy to swap: the instance id tells single pieces apart and is what
// the tests compare, as in Piece(2, 102).
std::shared_ptr<POCO::Item> Piece(int instanceId, int id) {
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = id;
    item->Minerals = std::vector<std::int32_t>{1, 1};
    return item;
}

// The ids are sorted so that comparisons do not depend on the order in which the server stores the
// pieces. A player without an inventory gives an empty list; the entries themselves must not be
// null.
std::vector<int> InstanceIds(const POCO::PlayerModel& player) {
    std::vector<int> ids;
    if (player.Inventory) {
        for (const auto& i : *player.Inventory) ids.push_back(i->InstanceId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Each test gets its own server and a player holding pieces 1, 2 and 3 in the inventory and 8 and
// 9 as overloaded items. The two ranges do not overlap, so an id in a result shows where the piece
// came from.
class ItemRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        Platform::Engine::Reset();
        transport = std::make_shared<Platform::CurlHttpTransport>();
        env.Start(transport);
        env.Config().SecondsToTimeout = TestSupport::ServerAnswerSeconds;
        // The address is known only after the server has started, and it must be set before the
        // first service call.
        RequestHandler::UrlPrefix = server.BaseUrl();
        std::vector<BusinessErrors> errors;
        bool created = false;
        PlayerService::Instance()->Create(
            "device-items", "Hoarder", [&] { created = true; }, [&](BusinessErrors e) { errors.push_back(e); });
        // Waiting for an error as well ends the wait as soon as creation is refused; the next line
        // then fails the test.
        ASSERT_TRUE(RunUntil([&] { return created || !errors.empty(); }));
        ASSERT_TRUE(created);
        player = Load();
        ASSERT_TRUE(player && player->Id);
        player->Inventory = std::vector<std::shared_ptr<POCO::Item>>{Piece(1, 101), Piece(2, 102), Piece(3, 103)};
        player->OverloadedItems = std::make_shared<POCO::OverloadedItems>();
        player->OverloadedItems->Items = std::vector<std::shared_ptr<POCO::Item>>{Piece(8, 108), Piece(9, 109)};
        // Arranged as a test arranges a record: a saved record changes none of these.
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        return TestSupport::RunFramesUntil(*transport, done, maxFrames);
    }

    // A separate flag marks the answer because the player passed to the callback may be null. If
    // no answer comes, the check fails and null is returned.
    PlayerPtr Load() {
        PlayerPtr loaded;
        bool answered = false;
        PlayerService::Instance()->RetrieveByUniqueDeviceId(
            "device-items",
            [&](const PlayerPtr& p) {
                loaded = p;
                answered = true;
            },
            nullptr);
        EXPECT_TRUE(RunUntil([&] { return answered; }));
        return loaded;
    }

    TestSupport::DevServerProcess server;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    PlayerPtr player;
};

TEST_F(ItemRoutesTest, ASaleTakesTheSoldPiecesOutOfTheStoredInventory) {
    bool sold = false;
    PlayerService::Instance()->SellItemsFromInventory(*player->Id, {Piece(1, 101), Piece(3, 103)}, 0,
                                                      [&] { sold = true; });
    ASSERT_TRUE(RunUntil([&] { return sold; }));
    // The inventory is read back from the server: 1, 2 and 3 without the sold 1 and 3 leaves 2.
    EXPECT_EQ(InstanceIds(*Load()), std::vector<int>({2}));
}

TEST_F(ItemRoutesTest, SettlingOverloadedItemsKeepsTheChosenOnes) {
    std::shared_ptr<POCO::RewardInfo> reward;
    PlayerService::Instance()->HandleOverloadedItems(*player->Id, {2}, {9},
                                                     [&](const std::shared_ptr<POCO::RewardInfo>& r) { reward = r; });
    ASSERT_TRUE(RunUntil([&] { return reward != nullptr; }));
    const auto stored = Load();
    // Piece 2 is sold from the inventory and 9 is kept from the overloaded items, so {1, 2, 3}
    // becomes {1, 3, 9} and 8 is dropped.
    EXPECT_EQ(InstanceIds(*stored), std::vector<int>({1, 3, 9}));
    // No record, no list and an empty list all count as settled; the order of the tests keeps a
    // null from being dereferenced.
    EXPECT_TRUE(!stored->OverloadedItems || !stored->OverloadedItems->Items || stored->OverloadedItems->Items->empty());
}

}  // namespace
