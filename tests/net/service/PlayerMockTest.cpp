// The offline mock: the JSON form of the local copy, and the local answers of the player actions
// that edit it and answer at once while the actions without a local answer still reach the server.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/config/PassiveSkill.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/inventory/Item.h"
#include "core/registry/ScopedSlot.h"
#include "net/service/IOfflineGame.h"
#include "net/service/MockScope.h"
#include "net/service/PlayerMockStore.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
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

// All bosses start with the same name, so a test that renames one can tell which boss of a shared
// id was reached. The unit type is the part that varies between them.
std::shared_ptr<POCO::BossModel> Boss(std::int32_t id, const char* unitType = "0103020000") {
    auto boss = std::make_shared<POCO::BossModel>();
    boss->Id = id;
    boss->Name = "Vex";
    boss->UnitType = unitType;
    return boss;
}

// The instance id comes first and the catalogue id second. Tests give two instances the same
// catalogue id, so swapping the arguments would hide whether an action matches by instance or by
// catalogue entry.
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
    // A tick is 100 nanoseconds, so 1234500 ticks are 0.12345 seconds. The written date is
    // expected to end in ".12345Z": the fraction is kept to the tick and its trailing zeros are
    // dropped.
    player.CreationTime = Platform::DateTime(2024, 3, 5, 6, 7, 8, Platform::DateTimeKind::Utc).AddTicks(1234500);
    player.Bosses.emplace();
    player.Bosses->push_back(Boss(3));
    player.Inventory.emplace();
    player.Inventory->push_back(Item(9, 41));

    // The text is parsed before it is checked, so these expectations depend on names and values
    // and not on the order in which the names are written.
    const Json json = Json::parse(PlayerMockStore::Write(player));
    EXPECT_EQ(json.at("ID"), "p1");
    EXPECT_EQ(json.at("HC"), 40);
    EXPECT_EQ(json.at("CT"), "2024-03-05T06:07:08.12345Z");
    EXPECT_TRUE(json.at("M").is_null());  // the record's minerals, not the envelope's message
    // A lookup with at() throws when the name is absent, so this also proves that an empty member
    // is written as null and not left out.
    EXPECT_TRUE(json.at("e").is_null());
    EXPECT_EQ(json.at("t"), 0);
    EXPECT_FALSE(json.at("MTN"));
    // The default date has no UTC kind, so it is written without the "Z" that the creation time
    // above carries.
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
    // A member that is not written comes back at its default: the 2048 set above is lost on the
    // way and reads as 0.
    EXPECT_EQ(back->SystemMemorySize, 0);
    // Comparing ticks proves that the fraction of a second survived. The kind is checked apart
    // because two dates can have equal ticks and different kinds.
    EXPECT_EQ(back->CreationTime.Ticks(), player.CreationTime.Ticks());
    EXPECT_EQ(back->CreationTime.Kind(), Platform::DateTimeKind::Utc);
    ASSERT_TRUE(back->Bosses && back->Bosses->size() == 1);
    EXPECT_EQ((*back->Bosses)[0]->Name, "Vex");
    // Empty text means no record and answers null. Text that holds an unusable value is a
    // different case, for which Read throws.
    EXPECT_EQ(PlayerMockStore::Read(""), nullptr);
}

TEST(PlayerMockStoreTest, AFreshRecordRoundTripsAndUnknownNamesAreSkipped) {
    const std::string fresh = PlayerMockStore::Write(POCO::PlayerModel{});
    const Json json = Json::parse(fresh);
    EXPECT_TRUE(json.at("ID").is_null());
    EXPECT_TRUE(json.at("B").is_null());
    EXPECT_EQ(json.at("XP"), 0);
    // Writing what was read must give the same text again, character for character. This fails if
    // a null turns into an empty list or a default value on the way through.
    EXPECT_EQ(PlayerMockStore::Write(*PlayerMockStore::Read(fresh)), fresh);

    // A partial text is enough: the names it holds are set, the unknown one is passed over, and
    // neither stops the members after it from being read.
    const auto read = PlayerMockStore::Read(R"({"ID":"p2","Unknown":5,"SC":12})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Id, "p2");
    EXPECT_EQ(read->SoftCurrency, 12);
}

TEST(PlayerMockStoreTest, ACorruptStoredTextIsNoRecordAndIsLeftAsItWas) {
    Platform::PlayerPrefs::Release();
    // Three ways to be corrupt: text that is not JSON, valid JSON whose value has the wrong type
    // for its member, and valid JSON that is an array where an object is needed.
    for (const char* corrupt : {"{not json", R"({"HC":"many"})", "[1,2]"}) {
        SCOPED_TRACE(corrupt);
        Platform::PlayerPrefs::SetString("player", corrupt);
        EXPECT_EQ(PlayerMockStore::Get(), nullptr);
        // Looking at the copy must not clean it up. The stored text has to stay exactly as it was,
        // even though Get found no record in it.
        EXPECT_EQ(Platform::PlayerPrefs::GetString("player"), corrupt);
    }
    Platform::PlayerPrefs::Release();
}

TEST(PlayerMockStoreTest, ANumberItsMemberCannotHoldMakesTheCopyCorruptNeverWrapped) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The first two rows are the ends of the 32-bit range and must be accepted. The others are too
    // large, too small or not whole: 4294967296 is 2 to the power of 32 and would become 0 if cut
    // to 32 bits. The last three rows put the number inside a nested record, so the check must
    // hold there too.
    const Case cases[] = {
        {R"({"HC":2147483647})", true},
        {R"({"HC":-2147483648})", true},
        {R"({"HC":1e20})", false},
        {R"({"HC":3000000000})", false},
        {R"({"HC":-3000000000})", false},
        {R"({"HC":2.5})", false},
        {R"({"B":[{"CE":4294967296}]})", false},
        {R"({"B":[{"XP":-1e300}]})", false},
        {R"({"VD":{"VP":99999999999}})", false},
    };
    Platform::PlayerPrefs::Release();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Platform::PlayerPrefs::SetString("player", c.text);
        const auto read = PlayerMockStore::Get();
        EXPECT_EQ(read != nullptr, c.readable);
        EXPECT_EQ(Platform::PlayerPrefs::GetString("player"), c.text);
    }
    EXPECT_EQ(PlayerMockStore::Read(R"({"HC":2147483647})")->HardCurrency, 2147483647);
    // Read lets the failure out as an exception, while Get answers null for the same text. Code
    // that calls Read directly has to be ready for the throw.
    EXPECT_THROW(PlayerMockStore::Read(R"({"HC":3000000000})"), std::exception);
    Platform::PlayerPrefs::Release();
}

// A copy written by hand from the table of short names: every nested record is read under its own
// names, and written back under them.
TEST(PlayerMockStoreTest, NestedRecordsAreStoredUnderTheirShortNames) {
    // A short name has a meaning only within its own record. "M" is the envelope's text in a
    // message, the minerals in a reward and the month in an event's end date, while "P" is a
    // position in a ranking and the prestige in the multiplayer data. Reading with one shared
    // table of names would mix these up.
    const char* stored = R"({
        "ID": "p1",
        "VD": {"LTRRG": "2024-05-06T07:08:09Z", "VP": 7, "e": null, "t": 0, "mt": 0, "M": null, "MTN": false},
        "LPI": {"LLO": 3, "LLC": 4, "LLR": 5, "LLDL": 6, "LLRDL": 7, "LCSOOL": 8,
                "FLR": {"ID": 9, "B": [1, 2], "P": 3}},
        "PL": [{"LID": 12, "LTP": "2024-01-02T03:04:05"}],
        "PG": {"GID": "g1", "GN": "Wolves", "GR": 2},
        "HBRN": {"R": 40, "HC": 3, "HT": "2024-02-03T04:05:06"},
        "MF": [{"ID": 5, "MID": 6, "QID": 7, "T": 1, "ODIWE": true}],
        "MSG": [{"ID": 21, "PID": 22, "PML": true, "S": "s1", "SN": "Ann", "SU": "Hi", "C": "Text",
                 "R": {"S": 10, "H": 2, "XP": 30, "VP": 4, "VCH": 1, "I": []}, "M": "envelope text"}],
        "DQ": [{"Id": 31, "Qty": 2, "Time": "2024-03-04T05:06:07", "R": 1, "T": 2}],
        "OI": {"I": [{"IID": 8, "ID": 41, "U": 2, "M": null}]},
        "RTG": {"GID": "g2", "PID": "p1", "PN": "Vex", "PXP": 300, "PAID": 4, "IT": "2024-01-01T00:00:00"},
        "OFD": {"OB": [1, 2], "T": {"STCT": "2024-06-07T08:09:10", "ISTCT": "2024-06-08T08:09:10"},
                "OBD": [{"OID": 3, "BT": "2024-06-09T00:00:00"}]},
        "GuildSkillData": {"CurrentPoints": 11, "CurrentContribuition": 12, "LastGuildId": "g1"},
        "B": [{"ID": 3, "N": "Vex", "LR": [{"LID": 2, "P": 9}],
               "TP": {"ExpED": "2024-07-01T00:00:00", "LootED": "2024-07-02T00:00:00"}}],
        "MD": {"XP": 50, "LG": 2, "C": 60, "WS": 3, "TC": [{"SlotIndex": 1, "Crowns": 4}],
               "MN": [{"ID": 70, "AID": 71, "LVL": 5, "B": [], "CR": 2}],
               "FM": [{"ID": 80, "LG": 1, "B": [{"ID": 2, "DV": 3}], "C": [{"ID": 4, "A": 5}]}],
               "SE": [{"ET": 1, "SD": null,
                       "ED": {"D": 2, "M": 8, "Y": 2024, "K": 1, "Hour": 13, "Minutes": 14, "Seconds": 15,
                              "e": null, "t": 0, "mt": 0, "MTN": false}}],
               "MS": [{"MI": 90, "AID": 91}], "UB": [{"ID": 92, "AID": 93, "LG": 2}], "P": 6}
    })";
    const auto player = PlayerMockStore::Read(stored);
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->VipData);
    EXPECT_EQ(player->VipData->VipPoints, 7);
    // The "Z" in the stored text marks UTC. The ticks must match the same clock time, so reading
    // may not shift the hour to a local zone.
    EXPECT_EQ(player->VipData->LastTimeRecurrentRewardsGiven.Ticks(),
              Platform::DateTime(2024, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc).Ticks());
    ASSERT_TRUE(player->LevelPlayedInfo);
    EXPECT_EQ(player->LevelPlayedInfo->LastLevelOpened, 3);
    EXPECT_EQ(player->LevelPlayedInfo->LuckyCharmSpentOnOpenLevel, 8);
    ASSERT_TRUE(player->LevelPlayedInfo->FailedLevelRewards);
    EXPECT_EQ(player->LevelPlayedInfo->FailedLevelRewards->LevelId, 9);
    EXPECT_EQ(player->LevelPlayedInfo->FailedLevelRewards->Boosters, (std::vector<std::int32_t>{1, 2}));
    ASSERT_TRUE(player->PlayedLevels && player->PlayedLevels->size() == 1);
    EXPECT_EQ((*player->PlayedLevels)[0]->LevelId, 12);
    ASSERT_TRUE(player->Guild);
    EXPECT_EQ(player->Guild->GuildName, "Wolves");
    EXPECT_EQ(player->Guild->GuildRanking, 2);
    ASSERT_TRUE(player->HiredBossReward);
    EXPECT_EQ(player->HiredBossReward->HiredCount, 3);
    ASSERT_TRUE(player->MineralFragments && player->MineralFragments->size() == 1);
    EXPECT_EQ((*player->MineralFragments)[0]->Quantity, 7);
    EXPECT_TRUE((*player->MineralFragments)[0]->OnlyDropsIfWeeklyElement);
    ASSERT_TRUE(player->Messages && player->Messages->size() == 1);
    const auto& message = *(*player->Messages)[0];
    EXPECT_EQ(message.Id, 21);
    EXPECT_EQ(message.SenderName, "Ann");
    // The message has both its own text under "C" and an envelope text under "M". This checks that
    // the second does not end up in the first.
    EXPECT_EQ(message.EnvelopeMessage, "envelope text");
    ASSERT_TRUE(message.Rewards);
    EXPECT_EQ(message.Rewards->SoftCurrency, 10);
    EXPECT_EQ(message.Rewards->HardCurrency, 2);
    EXPECT_EQ(message.Rewards->VipPoints, 4);
    ASSERT_TRUE(player->DailyQuests && player->DailyQuests->size() == 1);
    EXPECT_EQ((*player->DailyQuests)[0]->QuestId, 31);
    EXPECT_EQ((*player->DailyQuests)[0]->Quantity, 2);
    ASSERT_TRUE(player->OverloadedItems && player->OverloadedItems->Items);
    EXPECT_EQ((*player->OverloadedItems->Items)[0]->InstanceId, 8);
    ASSERT_TRUE(player->RequestToGuild);
    EXPECT_EQ(player->RequestToGuild->PlayerExperience, 300);
    ASSERT_TRUE(player->OfferData && player->OfferData->Triggers && player->OfferData->OffersBoughtData);
    EXPECT_EQ((*player->OfferData->OffersBoughtData)[0]->OfferId, 3);
    ASSERT_TRUE(player->GuildSkillData);
    EXPECT_EQ(player->GuildSkillData->CurrentPoints, 11);
    EXPECT_EQ(player->GuildSkillData->TrophiesCurrentContribuition, 12);
    const auto& boss = *(*player->Bosses)[0];
    ASSERT_TRUE(boss.LastRanking && boss.TemporaryBoost);
    EXPECT_EQ((*boss.LastRanking)[0]->Position, 9);
    // The two boosts end one day apart, the experience one on the 1st and the loot one on the 2nd,
    // so day 2 shows that the dates were not swapped.
    EXPECT_EQ(boss.TemporaryBoost->LootPotionEndDate.Day(), 2);
    ASSERT_TRUE(player->MultiplayerData);
    const auto& pvp = *player->MultiplayerData;
    EXPECT_EQ(pvp.Coins, 60);
    EXPECT_EQ(pvp.Prestige, 6);
    ASSERT_TRUE(pvp.Chests && pvp.Minions && pvp.Formations && pvp.ShopEvents && pvp.MinionSkins && pvp.UpgradeBoxes);
    EXPECT_EQ((*pvp.Chests)[0]->Crowns, 4);
    EXPECT_EQ((*pvp.Minions)[0]->ArchetypeId, 71);
    EXPECT_EQ((*pvp.Minions)[0]->Level, 5);
    EXPECT_EQ((*pvp.Formations)[0]->Buffs->at(0)->AttributeDV, 3);
    // The archetype is stored as a plain number and held as an enumeration, so the cast brings it
    // back to the 5 in the text.
    EXPECT_EQ(static_cast<int>((*pvp.Formations)[0]->Cells->at(0)->Archetype), 5);
    ASSERT_TRUE((*pvp.ShopEvents)[0]->EndDate);
    // This date is stored as separate numbers and not as one text. Day, month and year use single
    // letters, the time uses full names, and the kind is a number, where 1 reads as UTC.
    const auto& end = *(*pvp.ShopEvents)[0]->EndDate;
    EXPECT_EQ(end.Day, 2);
    EXPECT_EQ(end.Month, 8);
    EXPECT_EQ(end.Year, 2024);
    EXPECT_EQ(end.Kind, Platform::DateTimeKind::Utc);
    EXPECT_EQ(end.Hour, 13);
    EXPECT_EQ(end.Seconds, 15);
    EXPECT_EQ((*pvp.MinionSkins)[0]->ArchetypeId, 91);
    EXPECT_EQ((*pvp.UpgradeBoxes)[0]->UpgradeBoxConfigId, 93);

    // Written back, each record keeps its short names; the member names never appear.
    const Json written = Json::parse(PlayerMockStore::Write(*player));
    EXPECT_EQ(written.at("VD").at("VP"), 7);
    EXPECT_EQ(written.at("VD").at("LTRRG"), "2024-05-06T07:08:09Z");
    EXPECT_FALSE(written.at("VD").contains("VipPoints"));
    EXPECT_EQ(written.at("LPI").at("FLR").at("ID"), 9);
    EXPECT_FALSE(written.at("LPI").contains("e"));  // no envelope in this record
    EXPECT_EQ(written.at("PL").at(0).at("LID"), 12);
    EXPECT_EQ(written.at("MSG").at(0).at("SN"), "Ann");
    EXPECT_EQ(written.at("MSG").at(0).at("M"), "envelope text");
    EXPECT_EQ(written.at("MSG").at(0).at("R").at("S"), 10);
    EXPECT_TRUE(written.at("MSG").at(0).at("R").at("M").is_null());  // the reward's minerals
    EXPECT_EQ(written.at("DQ").at(0).at("Qty"), 2);
    EXPECT_EQ(written.at("GuildSkillData").at("CurrentContribuition"), 12);
    EXPECT_EQ(written.at("MD").at("TC").at(0).at("Crowns"), 4);  // no short names for a timed chest
    EXPECT_EQ(written.at("MD").at("FM").at(0).at("C").at(0).at("A"), 5);
    // A date that came in without a zone goes out without one. Adding a "Z" here would change its
    // meaning at the next read.
    EXPECT_EQ(written.at("B").at(0).at("TP").at("LootED"), "2024-07-02T00:00:00");
    // A date in fields: the month takes "M", so its envelope drops the message.
    const Json& endDate = written.at("MD").at("SE").at(0).at("ED");
    EXPECT_EQ(endDate.at("M"), 8);
    EXPECT_EQ(endDate.at("Minutes"), 14);
    EXPECT_TRUE(endDate.at("e").is_null());
    EXPECT_FALSE(endDate.contains("Month"));
    // The round trip starts from the written form, not from the text typed above, because writing
    // also adds the members that text leaves out. From then on, reading and writing must change
    // nothing.
    EXPECT_EQ(PlayerMockStore::Write(*PlayerMockStore::Read(written.dump())), written.dump());
}

// Runs the player service with the mock on, over a small stored record and a fake transport that
// counts what is sent. Both bosses share id 3 and both items share catalogue id 41, so a test can
// tell an action that takes the first match from one that takes every match or one that matches by
// instance.
class PlayerMockTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::Release();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        // The currency changes and the progression reset do nothing without the development
        // server, so most tests need it on. One test turns it off to check that.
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
        // The record is saved straight through the store, so each test starts from the same copy:
        // 10 hard currency, two bosses and two items.
        PlayerMockStore::Save(player);
        // The first argument turns the mock on. The second would also save the switch for the next
        // start, which a test must not leave behind.
        Service().UseMock(true, false);
    }
    // The service instance is dropped while the environment it was used with is still up, and the
    // base fixture goes last. Without the reset, the next test would get a service that still has
    // this test's mock switch.
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        Platform::PlayerPrefs::Release();
        EngineFixture::TearDown();
    }

    static PlayerService& Service() { return *PlayerService::Instance(); }
    // Reads the copy from the store. A change made to the returned record counts only after it is
    // saved, and tests call this again after an action to see its effect.
    static std::shared_ptr<POCO::PlayerModel> Stored() { return PlayerMockStore::Get(); }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(PlayerMockTest, MockedActionsEditTheStoredCopyAndAnswerAtOnceWithoutSending) {
    // One counter serves all the actions below. It is checked straight after the calls with no
    // frame stepped in between, which is what shows that the answers come at once.
    int answered = 0;
    const auto ack = [&] { ++answered; };
    Service().BuyBossSlot("p1", ack);
    Service().UpgradeInventory("p1", ack);
    Service().FinishInitialTutorial("p1", ack);
    Service().IncrementHardCurrency("p1", 5, ack);
    Service().RenameBoss("p1", 3, "Mor", ack);
    Service().UnlockActiveSkill("p1", 3, 7, ack);
    Service().SetBossExperience("p1", 3, 900, ack);
    // The 4 is the price, taken from hard currency, and the 6 is the energy: both bosses go from 0
    // to 6 but the price is charged once.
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
    // The count has to be asserted before the requests are looked up by position, or a missing one
    // would be read past the end.
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/level_complete");
    EXPECT_EQ(transport->SentAt(1).Data().Url, "http://game.test/api/player/unlock_guild_skill");
}

TEST_F(PlayerMockTest, LocalAnswersOfTheRecordsEdits) {
    // Hard currency never goes below zero.
    Service().DecrementHardCurrency("p1", 25, nullptr);
    EXPECT_EQ(Stored()->HardCurrency, 0);

    // A passive skill unlocked twice is appended twice; the upgrade raises the first entry.
    Service().UnlockPassiveSkill("p1", 3, 12, nullptr);
    Service().UnlockPassiveSkill("p1", 3, 12, nullptr);
    Service().UpgradePassiveSkill("p1", 3, 12, nullptr);
    // The list is copied on purpose: the record returned by Stored() is a temporary that ends with
    // this statement, and a reference into it would dangle.
    const auto skills = *(*Stored()->Bosses)[0]->PassiveSkills;
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->Level, 2);
    EXPECT_EQ(skills[1]->Level, 1);

    // A reset gives the boss the base skill of its own class: the second boss of id 3 is a mage
    // once the first is gone.
    Service().RemoveBoss("p1", 3, nullptr);
    Service().ResetSkills("p1", 3, nullptr);
    const auto reset = (*Stored()->Bosses)[0];
    EXPECT_EQ(reset->UnitType, "0103040000");
    EXPECT_EQ(reset->UnlockedActiveSkills, std::vector<std::int32_t>{200});
    // The passive skills must be present and empty. A missing list would not compare equal, so a
    // reset may not simply clear the member.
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
    // Counts only answers that carry a record, so the two reward actions must hand over a real
    // object and not null.
    const auto reward = [&](const std::shared_ptr<POCO::RewardInfo>& r) { records += r ? 1 : 0; };
    Service().CollectAchievement("p1", 1, ack);
    Service().DeleteMessage("p1", 1, ack);
    Service().UnequipItem("p1", 3, Item(1, 41), ack);
    Service().EquipItem("p1", 3, Item(1, 41), Item(2, 41), ack);
    Service().SellItemsFromEquipment("p1", 3, {}, ack);
    Service().EquipItemSkin("p1", 3, Item(1, 41), Item(2, 41), ack);
    Service().UnequipItemSkin("p1", 3, Item(1, 41), ack);
    // Even this sale, which names an item that is in the inventory, leaves the record alone. The
    // two items and 10 hard currency checked below rely on that.
    Service().SellItemsFromInventoryAndEquipment("p1", {Item(1, 41)}, 3, {}, ack);
    Service().SaveBots({}, ack);
    Service().CollectMessage("p1", 1, reward);
    Service().FinishShopTutorial("p1", 3, reward);
    EXPECT_EQ(plain, 9);
    EXPECT_EQ(records, 2);
    EXPECT_EQ(transport->SentCount(), 0u);
    const auto player = Stored();
    EXPECT_EQ(player->Inventory->size(), 2u) << "the record is not changed";
    EXPECT_EQ(player->HardCurrency, 10);
}

TEST_F(PlayerMockTest, RetrievalSaveAndDeleteWorkOnTheLocalCopy) {
    std::shared_ptr<POCO::PlayerModel> loaded;
    // The stored copy has no device id to match "u1" against. The mock holds one player and
    // answers it whatever id is asked for.
    Service().RetrieveByUniqueDeviceId("u1", [&](const std::shared_ptr<POCO::PlayerModel>& p) { loaded = p; }, nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Id, "p1");

    auto replacement = std::make_shared<POCO::PlayerModel>();
    replacement->Id = "p9";
    replacement->UniqueDeviceId = "device-secret";
    int saved = 0;
    // Saving replaces the whole copy: the bosses and items of the old record are not merged into
    // the new one.
    Service().SavePlayer(replacement, [&] { ++saved; });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Stored()->Id, "p9");
    // The raw text is searched, so the device id may not appear under any name, short or long.
    EXPECT_EQ(Platform::PlayerPrefs::GetString("player").find("device-secret"), std::string::npos);

    // Deleting takes away the stored key itself and does not leave an empty record under it. A
    // null callback is accepted.
    Service().Delete("p9", nullptr);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("player"));
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, TheGuildMembershipIsTheStoredPlayersOwnAndNoneOutsideAGuild) {
    // Every answer is kept, null ones included, so a callback called with null can be told from a
    // callback that was not called.
    std::vector<std::shared_ptr<POCO::Guild::PlayerGuildModel>> answers;
    const auto ask = [&] {
        Service().RetrieveGuildById(
            "p1", [&](const std::shared_ptr<POCO::Guild::PlayerGuildModel>& m) { answers.push_back(m); }, true);
    };
    ask();
    ASSERT_EQ(answers.size(), 1u);
    // With no guild the caller still gets its one answer, and that answer is null. A caller
    // waiting for it is not left hanging.
    EXPECT_EQ(answers[0], nullptr);

    auto player = Stored();
    player->Guild = std::make_shared<POCO::Guild::PlayerGuildModel>();
    player->Guild->GuildId = "g7";
    player->Guild->GuildName = "Keep";
    // Setting the guild on the fetched record is not enough. The service reads the stored copy, so
    // the change has to be saved before asking again.
    PlayerMockStore::Save(*player);
    ask();
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_NE(answers[1], nullptr);
    EXPECT_EQ(answers[1]->GuildId, "g7");
    EXPECT_EQ(answers[1]->GuildName, "Keep");

    // Asking without a callback must neither fail nor add to the earlier answers.
    Service().RetrieveGuildById("p1", nullptr, true);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(transport->SentCount(), 0u);
}

// A change from the written form of the copy, which lists the device identity under "UI": the
// device credential is kept out of plain storage, so the mock's retrieval answers no device id.
TEST_F(PlayerMockTest, ChangedTheDeviceIdentityIsKeptOutOfThePlainCopySoTheMockAnswersNone) {
    auto withDevice = std::make_shared<POCO::PlayerModel>();
    withDevice->Id = "p1";
    withDevice->UniqueDeviceId = "device-secret";
    Service().SavePlayer(withDevice, nullptr);
    // The name must be missing altogether. Other empty members are written as null, so a null "UI"
    // would mean that the writer still knows the member.
    EXPECT_FALSE(Json::parse(Platform::PlayerPrefs::GetString("player")).contains("UI"));
    std::shared_ptr<POCO::PlayerModel> loaded;
    Service().RetrieveByUniqueDeviceId("device-secret", [&](const std::shared_ptr<POCO::PlayerModel>& p) { loaded = p; }, nullptr);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Id, "p1");
    EXPECT_EQ(loaded->UniqueDeviceId, std::nullopt);
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, ACorruptStoredCopyIsTreatedAsNoCopyByTheServiceAndKept) {
    // The text breaks off after the name, as a cut write would leave it.
    Platform::PlayerPrefs::SetString("player", "{\"HC\":");
    std::shared_ptr<POCO::PlayerModel> loaded;
    int answered = 0;
    Service().RetrieveById("p1", [&](const std::shared_ptr<POCO::PlayerModel>& p) { loaded = p; }, true);
    // There is no record to edit, but the caller still gets its answer. The action must not save a
    // fresh record either, since that would overwrite the text that is to be kept.
    Service().BuyBossSlot("p1", [&] { ++answered; });
    ASSERT_TRUE(loaded);
    // The retrieval answers a new, empty record and not null, so a caller can read its members.
    // The missing id shows that it is not the stored player.
    EXPECT_FALSE(loaded->Id);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("player"), "{\"HC\":");
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, MockOnlyActionsDoNothingWithTheMockOff) {
    // Only the switch goes off; the stored copy stays, so the last check can show that no action
    // edited it.
    Service().UseMock(false, false);
    int called = 0;
    // A reply is queued, yet none of the calls below may send a request to use it up. The sent
    // count of 0 proves it.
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
        // The guard notes the switch, turns the mock on, and puts the noted value back when it is
        // destroyed. The inner braces matter, because they end it before the next check.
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
        // The noted value is already true, so the end of this scope must leave the mock on and not
        // simply turn it off.
        EXPECT_TRUE(scope.NotedValue());
    }
    EXPECT_TRUE(Service().Mock());
}

TEST_F(PlayerMockTest, EditsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    auto player = Stored();
    player->ExtraBossSlots = Max;
    player->InventoryUpgrades = Max;
    PlayerMockStore::Save(*player);

    Service().IncrementHardCurrency("p1", Max, nullptr);  // 10 + max
    // The first call takes the energy from 0 to the maximum and the second one tries to go beyond
    // it. The price of 0 keeps hard currency out of this case.
    Service().FillEnergy("p1", 3, 0, Max, nullptr);
    Service().FillEnergy("p1", 3, 0, Max, nullptr);
    // An empty list of items still pays out the price, so two sales are enough to push soft
    // currency past the end of the range.
    Service().SellItemsFromInventory("p1", {}, Max, nullptr);
    Service().SellItemsFromInventory("p1", {}, Max, nullptr);
    Service().BuyBossSlot("p1", nullptr);
    Service().UpgradeInventory("p1", nullptr);

    player = Stored();
    EXPECT_EQ(player->HardCurrency, Max);
    EXPECT_EQ((*player->Bosses)[0]->CurrentEnergy, Max);
    EXPECT_EQ((*player->Bosses)[1]->CurrentEnergy, Max);
    EXPECT_EQ(player->SoftCurrency, Max);
    EXPECT_EQ(player->ExtraBossSlots, Max);
    EXPECT_EQ(player->InventoryUpgrades, Max);

    // A price below the lowest number raises the balance to the top, never wraps it negative.
    Service().DecrementHardCurrency("p1", std::numeric_limits<std::int32_t>::min(), nullptr);
    EXPECT_EQ(Stored()->HardCurrency, Max);
}

TEST_F(PlayerMockTest, TheCurrencyCheatsAndTheProgressionResetAreDeveloperActions) {
    // The setting is changed while the service is running, so it has to be looked at on each call
    // and not once at the start.
    env.Config().UseDevelopmentServer = false;
    int called = 0;
    Service().IncrementHardCurrency("p1", 5, [&] { ++called; });
    Service().DecrementHardCurrency("p1", 5, [&] { ++called; });
    Service().ClearPlayerProgression("p1", [&] { ++called; });
    // A refused action does not call back either, so a caller cannot take silence for success.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Stored()->HardCurrency, 10);
    EXPECT_EQ(transport->SentCount(), 0u);

    env.Config().UseDevelopmentServer = true;
    Service().IncrementHardCurrency("p1", 5, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Stored()->HardCurrency, 15);
}

// What the game above tells the mock; a stand-in for the running game.
struct FakeOfflineGame : Corvane::Network::Service::IOfflineGame {
    // The time is optional, and the fake answers none until a test sets it.
    std::optional<Platform::DateTime> ServerNow() const override { return now; }
    std::int32_t CurrentLevelLuckyCharmRate() const override { return rate; }
    std::int32_t ChangeBossNamePrice() const override { return 0; }
    std::int32_t MaximumClassSkillSlots() const override { return 3; }
    bool TutorialRunning() const override { return tutorial; }
    // Null stands for "no raid reward", which the fake answers until a test puts one in.
    std::shared_ptr<POCO::RewardInfo> TutorialRaidReward() const override { return raidReward; }
    std::shared_ptr<POCO::RewardInfo> DailyLoginReward() const override { return loginReward; }

    std::optional<Platform::DateTime> now;
    std::int32_t rate = 0;
    bool tutorial = false;
    std::shared_ptr<POCO::RewardInfo> raidReward;
    std::shared_ptr<POCO::RewardInfo> loginReward;
};

TEST_F(PlayerMockTest, RaidsBoostersAndLoginRewardsAnswerWhatTheGameHolds) {
    FakeOfflineGame game;
    // The slot holds a bare pointer to the local game. It is declared after the game and so ends
    // first, which keeps the pointer from outliving what it points at.
    Corvane::Util::ScopedSlot installed(Corvane::Network::Service::RequestServices::OfflineGame, &game);
    std::vector<std::shared_ptr<POCO::RewardInfo>> answers;
    const auto reward = [&](const std::shared_ptr<POCO::RewardInfo>& r) { answers.push_back(r); };

    // Outside an interface tutorial the raids answer nothing.
    Service().Raid("p1", 3, 0, 1, 1, reward, nullptr);
    Service().DoubleLootRaid("p1", 3, 1, 1, reward, nullptr);
    // The callback is not called at all here. That differs from the booster below, which calls
    // back once with null.
    EXPECT_TRUE(answers.empty());

    // In one, without a raid reward for the boss's unit type, still nothing.
    game.tutorial = true;
    Service().Raid("p1", 3, 0, 1, 1, reward, nullptr);
    EXPECT_TRUE(answers.empty());

    // With one, both raids answer it.
    game.raidReward = std::make_shared<POCO::RewardInfo>();
    game.raidReward->SoftCurrency = 120;
    Service().Raid("p1", 3, 0, 1, 1, reward, nullptr);
    Service().DoubleLootRaid("p1", 3, 1, 1, reward, nullptr);
    ASSERT_EQ(answers.size(), 2u);
    // Pointers are compared, so the very object the game holds must be handed on and not an equal
    // copy of it.
    EXPECT_EQ(answers[0], game.raidReward);
    EXPECT_EQ(answers[1], game.raidReward);

    // A booster bought offline answers no reward at all.
    answers.clear();
    Service().BuyBooster("p1", 3, 1, 1, reward);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);

    // The login reward is the game's day reward.
    answers.clear();
    game.loginReward = std::make_shared<POCO::RewardInfo>();
    game.loginReward->HardCurrency = 5;
    Service().CollectDailyLoginReward("p1", 3, reward);
    ASSERT_EQ(answers.size(), 1u);
    // The reward is only passed to the caller. Its 5 hard currency is not added to the stored
    // balance, which stays at 10.
    EXPECT_EQ(answers[0], game.loginReward);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(Stored()->HardCurrency, 10);  // the copy is not touched
}

// Opening, retrying or replaying a level offline costs the first boss of the id the current
// level's lucky-charm rate and stamps the server's now; only the opening equips its potion.
TEST_F(PlayerMockTest, PlayingALevelOfflineChargesTheFirstBossOfTheIdTheCurrentLevelsRate) {
    FakeOfflineGame game;
    game.rate = 3;
    game.now = Platform::DateTime(2026, 12, 26, 12, 30, 0, Platform::DateTimeKind::Utc);
    Corvane::Util::ScopedSlot installed(Corvane::Network::Service::RequestServices::OfflineGame, &game);
    struct Case {
        const char* action;
        // The boss id is a parameter so that the same row can be played for boss 3, which exists,
        // and for boss 8, which does not.
        std::function<void(std::int32_t bossId, std::function<void()> done)> play;
        bool equipsPotion;
    };
    const Case cases[] = {
        {"OpenLevel",
         [](std::int32_t bossId, std::function<void()> done) {
             // The 11 is the potion, which is the number expected on the boss afterwards. The 77
             // is also passed by the other two actions, which leave the potion at 0.
             Service().OpenLevel("p1", bossId, 9, 4, 77, 11, {5}, std::move(done));
         },
         true},
        {"RetryLevel",
         [](std::int32_t bossId, std::function<void()> done) { Service().RetryLevel("p1", bossId, 77, std::move(done)); },
         false},
        {"ReplayLevel",
         [](std::int32_t bossId, std::function<void()> done) {
             Service().ReplayLevel("p1", bossId, 77, 9, std::move(done));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        auto player = Stored();
        // Each row edits the same stored copy, so energy, potion and time are put back first.
        // Otherwise the second row would start at 7 energy with potion 11 left over from the
        // opening.
        for (auto& boss : *player->Bosses) {
            boss->CurrentEnergy = 10;
            boss->EquipedPotion = 0;
            boss->LastTimeEnergyChanged = Platform::DateTime();
        }
        PlayerMockStore::Save(*player);
        int answered = 0;
        c.play(3, [&] { ++answered; });
        EXPECT_EQ(answered, 1);
        // The record is kept in its own variable because the boss list below is a reference into
        // it.
        const auto played = Stored();
        const auto& bosses = *played->Bosses;
        // 10 energy less the rate of 3 leaves 7. The rate comes from the game, not from an
        // argument of the call.
        EXPECT_EQ(bosses[0]->CurrentEnergy, 7);
        EXPECT_EQ(bosses[0]->LastTimeEnergyChanged, *game.now);
        EXPECT_EQ(bosses[0]->EquipedPotion, c.equipsPotion ? 11 : 0);
        EXPECT_EQ(bosses[1]->CurrentEnergy, 10) << "only the first boss of the id";
        EXPECT_EQ(bosses[1]->LastTimeEnergyChanged, Platform::DateTime());

        // A boss id no stored boss has: the copy is stored unchanged and the caller still hears.
        const std::string before = Platform::PlayerPrefs::GetString("player");
        c.play(8, [&] { ++answered; });
        EXPECT_EQ(answered, 2);
        EXPECT_EQ(Platform::PlayerPrefs::GetString("player"), before);
    }
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(PlayerMockTest, ScopesThatEndOutOfOrderLeaveTheMockOnUntilTheLastAndThenPutBackTheFirstValue) {
    Service().UseMock(false, false);
    // The scopes are held by pointers so that they can be ended in the wrong order, which plain
    // local variables would not allow.
    auto first = std::make_unique<MockScope>();
    auto second = std::make_unique<MockScope>();
    EXPECT_FALSE(first->NotedValue());
    // The second scope notes true because the first has already turned the mock on. Putting back
    // that value at the end would leave the mock on for good.
    EXPECT_TRUE(second->NotedValue());
    first.reset();  // the outer scope ends first
    // One scope is still open, so the first may not put its false back yet.
    EXPECT_TRUE(Service().Mock());
    second.reset();
    // The last scope to end puts back what the first one noted, false, and not its own true.
    EXPECT_FALSE(Service().Mock());
    EXPECT_EQ(MockScope::OpenScopes(), 0);
}

TEST_F(PlayerMockTest, ALocalAnswerIsDroppedWhenItsTargetIsGone) {
    auto* screen = Platform::GameObject::Create("screen");
    int called = 0;
    // The callback is tied to the screen object, so whether it runs depends on that object still
    // being there when the answer comes.
    Corvane::Network::Service::RequestCallback<> callback(screen, [&] { ++called; });
    Platform::Object::Destroy(screen);
    // A frame is stepped so that the destruction has been carried out before the action answers.
    Step();
    Service().BuyBossSlot("p1", callback);
    EXPECT_EQ(called, 0);
    // Only the answer is dropped. The slot is still bought and stored, because the edit does not
    // depend on who is listening.
    EXPECT_EQ(Stored()->ExtraBossSlots, 1);
}

}  // namespace
