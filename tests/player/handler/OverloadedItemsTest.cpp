// The items a reward brought that did not fit: the inventory-full popup and the settlement with the
// server (or, in the offline game, on the device).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/PlayerHandler.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"
#include "support/RecordingPlayerPopups.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Units::Items::InventoryItem;

namespace {

// An item reduced to what the tests compare: its instance id and its place. Items still waiting
// for room are given the position -1.
InventoryItem Owned(int instanceId, int position) {
    InventoryItem item;
    item.InstanceId = instanceId;
    item.Position = position;
    return item;
}

// Keeps the order of the items, so a comparison also checks where an item was put.
std::vector<int> InstanceIds(const std::vector<InventoryItem>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item.InstanceId);
    return ids;
}

// Gives the handler a player with three items at places 0 to 2 and two more, 21 and 22, waiting
// outside the inventory. Requests stop at the transport and popups at the recorder until a test
// answers them.
class OverloadedItemsTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        items->EquipmentList.resize(1);
        // The item in the answered reward below has this id.
        items->EquipmentList[0].Id = 501;
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        auto& player = *handler->Player;
        player.Id = "p-1";
        player.VipData = std::make_shared<POCO::VIP::VipData>();
        player.Inventory.Items = {Owned(11, 0), Owned(12, 1), Owned(13, 2)};
        player.OverloadedItems = {Owned(21, -1), Owned(22, -1)};
    }
    void TearDown() override {
        Corvane::Util::Alias::Release();
        // The device id is static and would outlast the handler, so it is emptied for the next
        // test.
        PlayerHandler::SetUniqueDeviceId("");
        ServicePipelineFixture::TearDown();
    }

    // The callback holds a pointer to the fixture, so it may only be run while the test lives.
    std::function<void()> Counting() {
        return [this] { ++calls; };
    }

    TestSupport::RecordingPlayerPopups popups;
    PlayerHandler* handler = nullptr;
    int calls = 0;
};

TEST_F(OverloadedItemsTest, ThePopupOpensOnlyForWaitingItemsAndItsCloseCallsBackOnce) {
    // With nothing waiting, the callback runs inside the call itself and no popup opens.
    handler->ManageInventory({}, Counting());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(popups.Popups.empty());
    // A missing callback is allowed on this path.
    handler->ManageInventory({}, nullptr);

    handler->ManageInventory(handler->Player->OverloadedItems, Counting());
    ASSERT_EQ(popups.Popups.size(), 1u);
    EXPECT_EQ(popups.Popups[0].Kind, "inventoryFull");
    EXPECT_EQ(InstanceIds(popups.Popups[0].Items), (std::vector<int>{21, 22}));
    // Still 1: while the popup is open the caller is kept waiting, and the answer below lets it go
    // on.
    EXPECT_EQ(calls, 1);
    popups.Answer(0, false);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(popups.Popups[0].Closed);

    // A popup the interface refused must not leave the caller waiting.
    popups.Refuse = true;
    handler->ManageInventory(handler->Player->OverloadedItems, Counting());
    // The refused popup will get no answer, so the callback has already run when the call returns.
    EXPECT_EQ(calls, 3);
}

// Both lists travel as instance ids, not item ids, since a player may own several items of one
// kind. The order of the lists matters: first the items sold from the inventory, then the waiting
// ones to add.
TEST_F(OverloadedItemsTest, TheChoiceIsSentAndTheAnsweredRewardAppliedBeforeTheCallback) {
    handler->HandleOverloadedItems({12}, {21}, Counting());
    ASSERT_EQ(transport->SentCount(), 1u);
    const auto& data = transport->SentAt(0).Data();
    EXPECT_EQ(data.Url, "http://game.test/api/player/handle_overloaded_items");
    // The body is decoded again, so the check covers the fields and not their byte layout.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::HandleOverloadedItemTO>(data.Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, "p-1");
    EXPECT_EQ(sent->SoldItemsFromInventoryInstanceIds, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(sent->ItemsToAddInstanceIds, (std::vector<std::int32_t>{21}));

    POCO::RewardInfo reward;
    reward.HasEnoughSpaceForItems = true;
    reward.SoftCurrency = 40;
    auto item = std::make_shared<POCO::Item>();
    item->Id = 501;
    item->InstanceId = 21;
    reward.Items.emplace(std::vector{item});
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    Step();
    // One step after the answer the waiting list is already empty; the callback is looked for only
    // after three more.
    EXPECT_TRUE(handler->Player->OverloadedItems.empty());
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handler->Player->SoftCurrency(), 40);
    EXPECT_EQ(InstanceIds(handler->Player->Inventory.Items), (std::vector<int>{11, 12, 13, 21}));
}

// Mend: the offline game answers no reward, so the kept items would vanish with the waiting list;
// the choice is applied on the device and the caller goes on.
TEST_F(OverloadedItemsTest, TheOfflineGameKeepsTheChosenItemsAndCallsBack) {
    PlayerService::Instance()->SetMock(true);
    handler->HandleOverloadedItems({12}, {22}, Counting());
    Step(3);
    // The mock mode must not touch the network.
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handler->Player->OverloadedItems.empty());
    const auto& items = handler->Player->Inventory.Items;
    // 12 is sold, 22 is added at the end, and 21, which was not chosen, is gone along with the
    // waiting list.
    EXPECT_EQ(InstanceIds(items), (std::vector<int>{11, 13, 22}));
    // The kept item takes the place the sold one left.
    EXPECT_EQ(items.back().Position, 1);
}

// Leaves a popup and a request open together, then destroys the handler. Both answers arrive after
// that, and neither may run its callback, which would act for an object that no longer exists.
TEST_F(OverloadedItemsTest, AHandlerGoneWhileThePopupOrTheRequestWaitsIsNeverReached) {
    handler->ManageInventory(handler->Player->OverloadedItems, Counting());
    handler->HandleOverloadedItems({}, {21}, Counting());
    Platform::Object::Destroy(handler->GetGameObject());
    // Lets a frame pass between the destruction and the late answers.
    Step();
    popups.Answer(0, true);
    POCO::RewardInfo reward;
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    Step(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
