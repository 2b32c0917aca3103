// The offline mock: the JSON form of the local copy, and the local answers of the player actions
// that edit it and answer at once while the actions without a local answer still reach the server.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "net/records/config/PassiveSkill.h"
#include "net/records/inventory/Item.h"
#include "net/service/MockScope.h"
#include "net/service/PlayerMockStore.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::MockScope;
using Corvane::Network::Service::PlayerMockStore;
using Corvane::Network::Service::RequestHandler;
using Json = nlohmann::json;

namespace {

std::shared_ptr<POCO::BossModel> Boss(std::int32_t id, const char* unitType = "0103020000") {
    auto boss = std::make_shared<POCO::BossModel>();
    boss->Id = id;
    boss->Name = "Vex";
    boss->UnitType = unitType;
    return boss;
}

std::shared_ptr<POCO::Item> Item(std::int32_t instanceId, std::int32_t id) {
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = id;
    return item;
}

TEST(PlayerMockStoreTest, TheRecordIsWrittenUnderItsShortNamesAndReadBack) {
    POCO::PlayerModel player;
    player.Id = "p1";
    player.UniqueDeviceId = "device-secret";
    player.HardCurrency = 40;
    player.SystemMemorySize = 2048;
    player.CreationTime = Platform::DateTime(2024, 3, 5, 6, 7, 8, Platform::DateTimeKind::Utc).AddTicks(1234500);
    player.Bosses.emplace();
    player.Bosses->push_back(Boss(3));
    player.Inventory.emplace();
    player.Inventory->push_back(Item(9, 41));

    const Json json = Json::parse(PlayerMockStore::Write(player));
    EXPECT_EQ(json.at("ID"), "p1");
    EXPECT_EQ(json.at("HC"), 40);
    EXPECT_EQ(json.at("CT"), "2024-03-05T06:07:08.12345Z");
    EXPECT_TRUE(json.at("M").is_null());  // the record's minerals, not the envelope's message
    EXPECT_TRUE(json.at("e").is_null());
    EXPECT_EQ(json.at("t"), 0);
    EXPECT_FALSE(json.at("MTN"));
    EXPECT_EQ(json.at("LTL"), "0001-01-01T00:00:00");
    EXPECT_EQ(json.at("B").at(0).at("ID"), 3);
    EXPECT_EQ(json.at("B").at(0).at("UT"), "0103020000");
    EXPECT_EQ(json.at("I").at(0).at("IID"), 9);
    EXPECT_EQ(json.at("I").at(0).at("ID"), 41);
    // Never written: the device identity and what the mock has no use for.
    for (const char* absent : {"UI", "UniqueDeviceId", "LootInfo", "HardCurrencyPacks", "ExcludedFriends",
                               "OneSignalNotifications", "SystemMemorySize", "OperatinalSystem", "DeviceModel"}) {
        EXPECT_FALSE(json.contains(absent)) << absent;
    }

    const auto back = PlayerMockStore::Read(json.dump());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Id, "p1");
    EXPECT_EQ(back->HardCurrency, 40);
    EXPECT_EQ(back->UniqueDeviceId, std::nullopt);
    EXPECT_EQ(back->SystemMemorySize, 0);
    EXPECT_EQ(back->CreationTime.Ticks(), player.CreationTime.Ticks());
    EXPECT_EQ(back->CreationTime.Kind(), Platform::DateTimeKind::Utc);
    ASSERT_TRUE(back->Bosses && back->Bosses->size() == 1);
    EXPECT_EQ((*back->Bosses)[0]->Name, "Vex");
    EXPECT_EQ(PlayerMockStore::Read(""), nullptr);
}

TEST(PlayerMockStoreTest, AFreshRecordRoundTripsAndUnknownNamesAreSkipped) {
    const std::string fresh = PlayerMockStore::Write(POCO::PlayerModel{});
    const Json json = Json::parse(fresh);
    EXPECT_TRUE(json.at("ID").is_null());
    EXPECT_TRUE(json.at("B").is_null());
    EXPECT_EQ(json.at("XP"), 0);
    EXPECT_EQ(PlayerMockStore::Write(*PlayerMockStore::Read(fresh)), fresh);

    const auto read = PlayerMockStore::Read(R"({"ID":"p2","Unknown":5,"SC":12})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id, "p2");
    EXPECT_EQ(read->SoftCurrency, 12);
}

TEST(PlayerMockStoreTest, ACorruptStoredTextIsNoRecordAndIsLeftAsItWas) {
    Platform::PlayerPrefs::Release();
    for (const char* corrupt : {"{not json", R"({"HC":"many"})", "[1,2]"}) {
        SCOPED_TRACE(corrupt);
        Platform::PlayerPrefs::SetString("player", corrupt);
        EXPECT_EQ(PlayerMockStore::Get(), nullptr);
        EXPECT_EQ(Platform::PlayerPrefs::GetString("player"), corrupt);
    }
    Platform::PlayerPrefs::Release();
}

class PlayerMockTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::Release();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        env.Config().UseDevelopmentServer = true;
        RequestHandler::UrlPrefix = "http://game.test/";
        POCO::PlayerModel player;
        player.Id = "p1";
        player.HardCurrency = 10;
        player.Bosses.emplace();
        player.Bosses->push_back(Boss(3));
        player.Bosses->push_back(Boss(3, "0103040000"));
        player.Inventory.emplace();
        player.Inventory->push_back(Item(1, 41));
        player.Inventory->push_back(Item(2, 41));
        PlayerMockStore::Save(player);
        Service().UseMock(true, false);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        Platform::PlayerPrefs::Release();
        EngineFixture::TearDown();
    }

    static PlayerService& Service() { return *PlayerService::Instance(); }
    static std::shared_ptr<POCO::PlayerModel> Stored() { return PlayerMockStore::Get(); }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(PlayerMockTest, MockedActionsEditTheStoredCopyAndAnswerAtOnceWithoutSending) {
    int answered = 0;
    const auto ack = [&] { ++answered; };
    Service().BuyBossSlot("p1", ack);
    Service().UpgradeInventory("p1", ack);
    Service().FinishInitialTutorial("p1", ack);
    Service().IncrementHardCurrency("p1", 5, ack);
    Service().RenameBoss("p1", 3, "Mor", ack);
    Service().UnlockActiveSkill("p1", 3, 7, ack);
    Service().SetBossExperience("p1", 3, 900, ack);
    Service().FillEnergy("p1", 3, 4, 6, ack);
    Service().ClearPlayerProgression("p1", ack);
    EXPECT_EQ(answered, 9);
    EXPECT_EQ(transport->SentCount(), 0u);

    const auto player = Stored();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->ExtraBossSlots, 1);
    EXPECT_EQ(player->InventoryUpgrades, 1);
    EXPECT_TRUE(player->FinishedInitialTutorial);
    EXPECT_EQ(player->HardCurrency, 11);  // 10 + 5 - 4
    const auto& bosses = *player->Bosses;
    EXPECT_EQ(bosses[0]->Name, "Mor");
    EXPECT_EQ(bosses[1]->Name, "Vex");  // only the first boss of the id
    EXPECT_EQ(bosses[0]->UnlockedActiveSkills, std::vector<std::int32_t>{7});
    EXPECT_EQ(bosses[0]->Experience, 900);
    EXPECT_EQ(bosses[1]->Experience, 0);
    EXPECT_EQ(bosses[0]->CurrentEnergy, 6);  // energy goes to every boss of the id
    EXPECT_EQ(bosses[1]->CurrentEnergy, 6);
    EXPECT_EQ(player->Progression, std::nullopt);

    // The others still reach the server.
    Service().LevelComplete("p1", 3, 1, 0, 0, 0, 0, 0.0f, 0, 0, {}, "", true, nullptr);
    Service().UnlockGuildSkill("p1", 3, 2, nullptr);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/level_complete");
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://game.test/api/player/unlock_guild_skill");
}

TEST_F(PlayerMockTest, TheMendedLocalAnswers) {
    // Hard currency never goes below zero.
    Service().DecrementHardCurrency("p1", 25, nullptr);
    EXPECT_EQ(Stored()->HardCurrency, 0);

    // A passive skill unlocked twice is there once.
    Service().UnlockPassiveSkill("p1", 3, 12, nullptr);
    Service().UnlockPassiveSkill("p1", 3, 12, nullptr);
    Service().UpgradePassiveSkill("p1", 3, 12, nullptr);
    const auto skills = *(*Stored()->Bosses)[0]->PassiveSkills;
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->Level, 2);

    // A reset gives the boss the base skill of its own class: the second boss of id 3 is a mage
    // once the first is gone.
    Service().RemoveBoss("p1", 3, nullptr);
    Service().ResetSkills("p1", 3, nullptr);
    const auto reset = (*Stored()->Bosses)[0];
    EXPECT_EQ(reset->UnitType, "0103040000");
    EXPECT_EQ(reset->UnlockedActiveSkills, std::vector<std::int32_t>{200});
    EXPECT_EQ(reset->PassiveSkills, std::vector<std::shared_ptr<POCO::PassiveSkill>>{});

    // A sale takes away the instance sold, not the first item of the same catalogue id.
    Service().SellItemsFromInventory("p1", {Item(2, 41)}, 30, nullptr);
    const auto player = Stored();
    ASSERT_EQ(player->Inventory->size(), 1u);
    EXPECT_EQ((*player->Inventory)[0]->InstanceId, 1);
    EXPECT_EQ(player->SoftCurrency, 30);
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, ActionsWithoutALocalResultAnswerANeutralOne) {
    int plain = 0;
    int records = 0;
    const auto ack = [&] { ++plain; };
    const auto reward = [&](const std::shared_ptr<POCO::RewardInfo>& r) { records += r ? 1 : 0; };
    Service().CollectAchievement("p1", 1, ack);
    Service().DeleteMessage("p1", 1, ack);
    Service().UnequipItem("p1", 3, Item(1, 41), ack);
    Service().EquipItem("p1", 3, Item(1, 41), Item(2, 41), ack);
    Service().SellItemsFromEquipment("p1", 3, {}, ack);
    Service().CollectMessage("p1", 1, reward);
    Service().BuyBooster("p1", 3, 1, 1, reward);
    Service().Raid("p1", 3, 0, 1, 1, reward, nullptr);
    Service().FinishShopTutorial("p1", 3, reward);
    EXPECT_EQ(plain, 5);
    EXPECT_EQ(records, 4);
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, RetrievalSaveAndDeleteWorkOnTheLocalCopy) {
    std::shared_ptr<POCO::PlayerModel> loaded;
    Service().RetrieveByUniqueDeviceId("u1", [&](const std::shared_ptr<POCO::PlayerModel>& p) { loaded = p; }, nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Id, "p1");

    auto replacement = std::make_shared<POCO::PlayerModel>();
    replacement->Id = "p9";
    replacement->UniqueDeviceId = "device-secret";
    int saved = 0;
    Service().SavePlayer(replacement, [&] { ++saved; });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Stored()->Id, "p9");
    EXPECT_EQ(Platform::PlayerPrefs::GetString("player").find("device-secret"), std::string::npos);

    Service().Delete("p9", nullptr);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("player"));
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, ACorruptStoredCopyIsTreatedAsNoCopyByTheServiceAndKept) {
    Platform::PlayerPrefs::SetString("player", "{\"HC\":");
    std::shared_ptr<POCO::PlayerModel> loaded;
    int answered = 0;
    Service().RetrieveById("p1", [&](const std::shared_ptr<POCO::PlayerModel>& p) { loaded = p; }, true);
    Service().BuyBossSlot("p1", [&] { ++answered; });
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->Id);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("player"), "{\"HC\":");
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, MockOnlyActionsDoNothingWithTheMockOff) {
    Service().UseMock(false, false);
    int called = 0;
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Service().IncrementHardCurrency("p1", 5, [&] { ++called; });
    Service().DecrementHardCurrency("p1", 5, [&] { ++called; });
    Service().ClearPlayerProgression("p1", [&] { ++called; });
    Service().SetRaceSkills("p1", 3, 1, 2, 3, [&] { ++called; });
    EXPECT_EQ(called, 1);  // only SetRaceSkills, which never sends
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(Stored()->HardCurrency, 10);
}

TEST_F(PlayerMockTest, TheScopeGuardPutsBackTheNotedSwitch) {
    Service().UseMock(false, false);
    {
        MockScope scope;
        EXPECT_FALSE(scope.NotedValue());
        EXPECT_TRUE(Service().Mock());
    }
    EXPECT_FALSE(Service().Mock());

    // With the switch saved it is on at the next start.
    Service().UseMock(true, true);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("play_offline"), 1);
    {
        MockScope scope;
        EXPECT_TRUE(scope.NotedValue());
    }
    EXPECT_TRUE(Service().Mock());
}

TEST_F(PlayerMockTest, ALocalAnswerIsDroppedWhenItsTargetIsGone) {
    auto* screen = Platform::GameObject::Create("screen");
    int called = 0;
    Corvane::Network::Service::RequestCallback<> callback(screen, [&] { ++called; });
    Platform::Object::Destroy(screen);
    Step();
    Service().BuyBossSlot("p1", callback);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Stored()->ExtraBossSlots, 1);
}

}  // namespace
