// The server's player record as the client's Player, and the client's player back as a record.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "items/catalogues/GenericItem.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "net/records/config/UnitTypeText.h"
#include "net/service/RequestServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "support/RequestServicesRecorder.h"

using Corvane::Players::PlayerModelExtensionMethods;

namespace {

// Gives each conversion a known environment. The service language is German and the device
// language French, so a test can tell from the result which source was used. Services,
// preferences, device data and the configuration are shared by the process and are put back after
// each test.
class PlayerModelConversionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages marked as read live in the preferences, so marks from another test would change
        // the unread count.
        Platform::PlayerPrefs::SetStore(nullptr);
        services.Install();
        services.Language = "German";
        Platform::DeviceInfo::SetSystemLanguage("French");
    }
    void TearDown() override {
        // Done here rather than at the end of the test that registers it, because a failed ASSERT
        // leaves a test early but TearDown still runs.
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Corvane::Network::Service::RequestServices::Release();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::DeviceInfo::Release();
    }
    // Builds the least a record's boss needs here. The unit type is passed as text because parsing
    // it is part of what the conversion is tested for.
    static std::shared_ptr<POCO::BossModel> Boss(int id, const char* unitType) {
        auto boss = std::make_shared<POCO::BossModel>();
        boss->Id = id;
        boss->Name = "Vex";
        boss->UnitType = unitType;
        return boss;
    }
    TestSupport::RequestServicesRecorder services;
};

TEST_F(PlayerModelConversionTest, CopiesTheRecordsMembers) {
    POCO::PlayerModel record;
    record.Id = "p-1";
    record.Name = "Grim";
    record.AvatarId = 4;
    record.SoftCurrency = 100;
    record.SoftCurrencyLifetime = 900;
    record.HardCurrency = 7;
    record.DonationTicket = 2;
    record.Tickets = 3;
    record.Vouchers = 5;
    record.FinishedInitialTutorial = true;
    record.FinishGlobalWarTutorial = true;
    record.DefeatedHeroesArcherLifetime = 11;
    record.ExtraBossSlots = 2;
    // The missing friend id in the middle is dropped, and the other two keep their order.
    record.Friends.emplace(std::vector<Wire::Text>{"f1", std::nullopt, "f2"});
    // The record's lists are optional and must be created before anything is added to them.
    record.Fragments.emplace();
    auto fragment = std::make_shared<POCO::Fragment>();
    fragment->Id = 501;
    fragment->Quantity = 6;
    record.Fragments->push_back(fragment);
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, true);
    EXPECT_EQ(player->Id, "p-1");
    EXPECT_EQ(player->Name, "Grim");
    EXPECT_EQ(player->AvatarId(), 4);
    EXPECT_EQ(player->SoftCurrency(), 100);
    // The lifetime total is copied as it stands; loading the balance of 100 must not add to the
    // 900.
    EXPECT_EQ(player->SoftCurrencyLifetime(), 900);
    EXPECT_EQ(player->HardCurrency(), 7);
    EXPECT_EQ(player->DonationTicket(), 2);
    EXPECT_EQ(player->Tickets(), 3);
    EXPECT_EQ(player->Vouchers(), 5);
    EXPECT_TRUE(player->FinishedInitialTutorial);
    EXPECT_TRUE(player->FinishedGlobalWarTutorial);
    // The record above does not set this one, yet the player must have it finished.
    EXPECT_TRUE(player->FinishedOptionalNodeTutorial);
    // Some members change name on the way: DefeatedHeroesArcherLifetime arrives as
    // DefeatedHeroesRanged, and ExtraBossSlots as UnlockedBossSlots.
    EXPECT_EQ(player->DefeatedHeroesRanged, 11);
    EXPECT_EQ(player->UnlockedBossSlots, 2);
    EXPECT_EQ(player->FriendIds, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(player->FragmentQuantityById(501), 6);
    // Present even though the record brought no offers, so it can be read after loading.
    ASSERT_TRUE(player->OfferData);
    EXPECT_TRUE(player->PlayedLevels.empty());
}

// Without bosses the service language wins and the record's is ignored. With a boss, the record's
// language is used if it is a known name, and the device language otherwise.
TEST_F(PlayerModelConversionTest, TheLanguageComesFromTheBossesAndTheRecord) {
    POCO::PlayerModel noBosses;
    noBosses.Language = "Spanish";
    EXPECT_EQ(PlayerModelExtensionMethods::GetPlayer(noBosses, true)->Language, "German");
    // The conversion also changes its argument: a record that came without a boss list leaves with
    // an empty one.
    ASSERT_TRUE(noBosses.Bosses);
    EXPECT_TRUE(noBosses.Bosses->empty());

    struct Row {
        const char* Language;
        const char* Expected;
    };
    // The match is exact, so "spanish" falls back to French just as the empty and the unknown name
    // do.
    for (const Row row : {Row{"Spanish", "Spanish"}, Row{"spanish", "French"}, Row{"", "French"}, Row{"Klingon", "French"}}) {
        POCO::PlayerModel record;
        record.Bosses.emplace(std::vector{Boss(1, "0103020101")});
        record.Language = row.Language;
        EXPECT_EQ(PlayerModelExtensionMethods::GetPlayer(record, true)->Language, row.Expected) << row.Language;
    }
}

// A unit type that cannot be parsed does not cost the player the boss: it is kept with race None,
// and the list keeps its length and order.
TEST_F(PlayerModelConversionTest, BossesAndAnUnreadableUnitType) {
    POCO::PlayerModel record;
    record.Bosses.emplace(std::vector{Boss(1, "0103020101"), Boss(2, "xx")});
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, false);
    ASSERT_EQ(player->Bosses.size(), 2u);
    EXPECT_EQ(player->Bosses[0]->Id, 1);
    EXPECT_EQ(player->Bosses[0]->Name, "Vex");
    EXPECT_EQ(player->Bosses[0]->UnitType.Race, Corvane::Units::UnitRace::Dragon);
    EXPECT_EQ(player->Bosses[1]->UnitType.Race, Corvane::Units::UnitRace::None);
    // Nobody has chosen a boss yet, so the first in the list is current.
    EXPECT_EQ(player->CurrentBoss(), player->Bosses[0].get());
    const auto friendPlayer = PlayerModelExtensionMethods::GetFriend(record);
    EXPECT_EQ(friendPlayer->Bosses.size(), 2u);
    EXPECT_EQ(friendPlayer->SoftCurrency(), 0);
}

TEST_F(PlayerModelConversionTest, MessagesReadOnDeviceAreNotCountedAndInventoryTakesPositionsInOrder) {
    POCO::PlayerModel record;
    record.Messages.emplace();
    for (int id = 1; id <= 5; ++id) {
        auto message = std::make_shared<POCO::Message>();
        message->Id = id;
        record.Messages->push_back(message);
    }
    // The key is the message id as text, and just the value 1 means read. Of five messages 2 and 4
    // are read, while 5 holds the value 2 and still counts, so 1, 3 and 5 make three new ones.
    Platform::PlayerPrefs::SetInt("2", 1);
    Platform::PlayerPrefs::SetInt("4", 1);
    Platform::PlayerPrefs::SetInt("5", 2);
    record.Inventory.emplace();
    // The instance ids are out of order on purpose: positions 0, 1, 2 must follow the record's
    // order and not a sorted one. Dividing by ten gives upgrades 3, 1 and 2.
    for (int instance : {30, 10, 20}) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = 501;
        item->InstanceId = instance;
        item->Upgrade = instance / 10;
        record.Inventory->push_back(item);
    }
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, true);
    EXPECT_EQ(player->NewMessages(), 3);
    ASSERT_EQ(player->Inventory.Items.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(player->Inventory.Items[static_cast<std::size_t>(i)].Position, i);
    EXPECT_EQ(player->Inventory.Items[0].InstanceId, 30);
    EXPECT_EQ(player->Inventory.Items[0].UpgradeLevel, 3);
}

TEST_F(PlayerModelConversionTest, AnEmptyInventoryEntryYieldsNoItemAndKeepsItsPlaceInTheNumbering) {
    POCO::PlayerModel record;
    record.Inventory.emplace();
    // An id of -1 stands for an empty place in the inventory.
    for (int id : {501, -1, 501}) {
        auto item = std::make_shared<POCO::Item>();
        item->Id = id;
        // The list's size before the push serves as the index, so the instance ids come out as 40,
        // 0 and 42.
        item->InstanceId = id == -1 ? 0 : 40 + static_cast<int>(record.Inventory->size());
        record.Inventory->push_back(item);
    }
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, true);
    ASSERT_EQ(player->Inventory.Items.size(), 2u);
    EXPECT_EQ(player->Inventory.Items[0].Position, 0);
    EXPECT_EQ(player->Inventory.Items[0].InstanceId, 40);
    // The second item sits at index 1 but has position 2, because the empty place used up position
    // 1. Code must not treat an item's index as its position.
    EXPECT_EQ(player->Inventory.Items[1].Position, 2);
    EXPECT_EQ(player->Inventory.Items[1].InstanceId, 42);
    ASSERT_TRUE(player->Inventory.ItemIds().has_value());
    // The id list still has three entries where Items has two, so the two cannot be walked side by
    // side by index.
    EXPECT_EQ(*player->Inventory.ItemIds(), (std::vector<int>{501, -1, 501})) << "the record keeps the empty entry";
}

TEST_F(PlayerModelConversionTest, TheRecordsExperienceBecomesLevelAndRemainder) {
    // The level is worked out during the conversion, so the multiplier has to be set before
    // GetPlayer is called.
    Corvane::Players::Player::BaseExperienceNeededMultiplier = 10;
    POCO::PlayerModel record;
    // With multiplier 10, level 1 costs 20 and level 2 costs 23. A total of 47 pays for both,
    // which leaves level 3 with 4 points, and the total can still be read back as 47.
    record.Experience = 20 + 23 + 4;
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, true);
    EXPECT_EQ(player->ExperienceLevel(), 3);
    EXPECT_EQ(player->Experience(), 4);
    EXPECT_EQ(player->TotalExperience(), 47);
    // The multiplier is static, so leaving it at 10 would shift the levels in later tests.
    Corvane::Players::Player::BaseExperienceNeededMultiplier = 0;
}

}  // namespace

namespace {

TEST_F(PlayerModelConversionTest, ABossKeepsItsLastRankingPositionsAndItsRankingMark) {
    POCO::PlayerModel record;
    auto boss = Boss(1, "0103020101");
    boss->DisplayRankingNotification = true;
    boss->LastRanking.emplace();
    // Both entries name the same level, and both must survive in order: the list is a history of
    // positions, not one entry per level.
    for (int position : {3, 8}) {
        auto entry = std::make_shared<POCO::Ranking::LevelRankingPosition>();
        entry->LevelId = 100001;
        entry->Position = position;
        boss->LastRanking->push_back(entry);
    }
    // A null entry is skipped, hence two positions and not three below.
    boss->LastRanking->push_back(nullptr);
    record.Bosses.emplace(std::vector{boss});
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, false);
    const auto& ranking = player->Bosses[0]->LastRanking;
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0].LevelId, 100001);
    EXPECT_EQ(ranking[0].Position, 3);
    EXPECT_EQ(ranking[1].Position, 8);
    EXPECT_TRUE(player->Bosses[0]->DisplayRankingNotification);
}

// Each boss takes into levels the potion its record names, as many as the player's stock of it and
// never more than a level allows; the server's -1 is no potion at all, and a friend's bosses carry none.
TEST_F(PlayerModelConversionTest, EachBossCarriesItsEquippedPotionFromThePlayersStock) {
    auto config = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    // This limit caps the quantity a boss carries: a stock of 5 becomes 3, a stock of 2 stays 2,
    // and -3 is raised to 0.
    config->MaxUsablePotionsPerLevel = 3;
    Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(config);
    struct Stock {
        int id;
        int quantity;
    };
    struct Row {
        const char* name;
        std::vector<Stock> stock;
        bool noPotionList;
        int equipped;
        bool carries;
        int quantity;
    };
    // Carrying a potion and having some left are separate matters. A named potion with no stock,
    // or with no potion list at all, is still carried with quantity 0; of these rows just -1
    // leaves the boss without one.
    const Row rows[] = {
        {"more than a level allows", {{1, 5}}, false, 1, true, 3},
        {"fewer than the limit", {{1, 2}}, false, 1, true, 2},
        {"the matching one of several", {{1, 2}, {4, 1}}, false, 4, true, 1},
        {"a potion the player does not hold", {{1, 2}}, false, 7, true, 0},
        {"no potion list", {}, true, 1, true, 0},
        {"a negative stock", {{1, -3}}, false, 1, true, 0},
        {"no potion", {{1, 2}}, false, -1, false, 0},
    };
    for (const auto& row : rows) {
        POCO::PlayerModel record;
        // Leaves the optional list unset in that row, which is a different input from a list with
        // nothing in it.
        if (!row.noPotionList) {
            record.Potions.emplace();
            for (const auto& stock : row.stock) {
                auto potion = std::make_shared<POCO::Potion>();
                potion->Id = stock.id;
                potion->Quantity = stock.quantity;
                record.Potions->push_back(potion);
            }
        }
        // A missing entry before the boss must not shift which record the potion is read from.
        auto boss = Boss(2, "0103020101");
        boss->EquipedPotion = row.equipped;
        auto other = Boss(3, "0103020101");
        other->EquipedPotion = -1;
        // The player's boss 0 comes from record entry 1, because the null is dropped. Looking
        // potions up by the player's index would read the null for the first boss and the first
        // boss's potion for the second.
        record.Bosses.emplace(std::vector<std::shared_ptr<POCO::BossModel>>{nullptr, boss, other});
        const auto player = PlayerModelExtensionMethods::GetPlayer(record, false);
        ASSERT_EQ(player->Bosses.size(), 2u) << row.name;
        const auto& potion = player->Bosses[0]->EquipedPotion;
        // Fatal on a mismatch, because the lines below read through the optional.
        ASSERT_EQ(potion.has_value(), row.carries) << row.name;
        if (row.carries) {
            EXPECT_EQ(potion->Id, row.equipped) << row.name;
            EXPECT_EQ(potion->Quantity, row.quantity) << row.name;
        }
        EXPECT_FALSE(player->Bosses[1]->EquipedPotion.has_value()) << row.name;
        // The same record is used again, so the missing potion comes from the friend conversion
        // and not from different data.
        const auto friendPlayer = PlayerModelExtensionMethods::GetFriend(record);
        ASSERT_EQ(friendPlayer->Bosses.size(), 2u);
        EXPECT_FALSE(friendPlayer->Bosses[0]->EquipedPotion.has_value()) << row.name << ": a friend's boss";
    }
}

TEST_F(PlayerModelConversionTest, APotionKindListedTwiceIsHeldOnceWithBothQuantities) {
    POCO::PlayerModel record;
    record.Potions.emplace();
    for (const auto& [id, quantity] : std::vector<std::pair<int, int>>{{4, 2}, {6, 1}, {4, 3}}) {
        auto potion = std::make_shared<POCO::Potion>();
        potion->Id = id;
        potion->Quantity = quantity;
        record.Potions->push_back(potion);
    }
    const auto player = PlayerModelExtensionMethods::GetPlayer(record, false);
    // Ids and quantities are parallel lists matched by index. Potion 4 appears twice with 2 and 3,
    // so it keeps its first place with 5, and potion 6 follows with 1.
    EXPECT_EQ(player->PotionsIds, (std::vector<int>{4, 6}));
    EXPECT_EQ(player->PotionsQuantities, (std::vector<int>{5, 1}));
}

}  // namespace
