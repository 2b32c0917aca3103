/*
 * Checks the exact text that ToString gives for records, both newly made and filled. Each test
 * first fills its records, then builds a table of actual and expected texts, and compares the rows
 * in one loop. Records that hold a list are checked apart, by prefix and length, because the text
 * that names a list is not pinned down here.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/records/config/ActiveSkill.h"
#include "net/records/config/ActiveSkillInfo.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/inventory/EquipmentInfo.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/inventory/Potion.h"
#include "net/records/loot/Loot.h"
#include "net/records/shop/SoftCurrencyPack.h"
#include "net/records/social/BossForHire.h"
#include "net/records/social/FriendModel.h"
#include "net/records/social/Message.h"
#include "net/records/texts/RecordTexts.h"

namespace {

using POCO::RecordTexts;

// The text forms of new records, and of filled ones where the figures matter.
TEST(RecordTextsTest, EachRecordWritesItsFormatAndLeavesAMissingTextEmpty) {
    POCO::Loot loot;
    loot.Id = 7;
    loot.Chance = 0.5f;
    loot.Quantity = 3;
    loot.DropChance = 10;
    POCO::SoftCurrencyPack pack;
    pack.Id = 2;
    pack.HardCurrencyPrice = 30;
    pack.SoftCurrencyAmmount = 5000;
    POCO::FriendModel friendModel;
    friendModel.Id = "p7";
    friendModel.AvatarId = 4;
    // An empty list that is present, as opposed to no list at all; the new FriendModel in the
    // table below covers the missing one.
    friendModel.UnlockedTitles.emplace();
    // The texts are made while this array is initialised, so a field set after this point would
    // not show in them.
    const struct {
        std::string actual;
        const char* expected;
    } rows[] = {
        {loot.ToString(), "Id: 7, Chance: 0.5, Quantity: 3, DropChance: 10"},
        {pack.ToString(), "Id: 2, StoreId: , HardCurrencyPrice: 30, SoftCurrencyAmmount: 5000"},
        {(POCO::BossForHire{}).ToString(), "PlayerId: , BossId: 0, BossName: , Experience: 0"},
        {(POCO::FriendModel{}).ToString(), "Id: , FacebookId: , AvatarId: 0, Name: , Nickname: , Bosses: , UnlockedTitles: "},
        {(POCO::Message{}).ToString(),
         "Id: 0, PrecompiledMessageId: 0, PrecompiledMessageExistsLocally: False, SenderId: , SenderName: , "
         "SenderProfilePicture: 0, Date: 01/01/0001 00:00:00, Subject: , Content: , Rewards: "},
    };
    // EXPECT_EQ does not stop the test, so one run reports each row that differs.
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected);
    const std::string filled = friendModel.ToString();
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this prefix.
    EXPECT_EQ(filled.rfind("Id: p7, FacebookId: , AvatarId: 4, Name: , Nickname: , Bosses: , UnlockedTitles: ", 0), 0u) << filled;
    // The prefix ends right after the last label, so a longer text proves that something was
    // written for the empty list.
    EXPECT_GT(filled.size(), std::string("Id: p7, FacebookId: , AvatarId: 4, Name: , Nickname: , Bosses: , UnlockedTitles: ").size())
        << "a list present is named";
}

// The skill, equipment, material and potion records: their own members in one fixed format, the
// envelope never; a tier without a name shows its number.
TEST(RecordTextsTest, SkillAndInventoryRecordsWriteTheirOwnMembersOnly) {
    POCO::PassiveSkill passive;
    passive.Id = 12;
    passive.Level = 3;
    // Error belongs to the envelope; the expected text stays at Id and Level although it is set.
    passive.Error = "ignored";
    POCO::ActiveSkill active;
    active.Id = 4;
    active.Position = 2;
    POCO::ActiveSkillInfo info;
    info.Id = 9;
    info.IsRaceSkill = true;
    info.Tier = 2;
    // Both minerals are 5, a digit that occurs in none of the other values of this item (700, 31,
    // 2), which the search for it below relies on.
    POCO::Item item(31, 2, std::vector<std::int32_t>{5, 5});
    item.InstanceId = 700;
    POCO::EquipmentInfo six;
    six.Id = 8;
    six.SellValue = 150;
    six.MineralSlots = 3;
    // Value 7 is expected as the name Six, so the name does not follow the number; value 0 is
    // expected as None.
    six.Tier = static_cast<POCO::EquipmentTier>(7);
    POCO::EquipmentInfo unnamed;
    // 12 is a tier without a name, so the text must fall back to the number itself.
    unnamed.Tier = static_cast<POCO::EquipmentTier>(12);
    POCO::Mineral mineral(6, 40);
    mineral.Type = 9;
    POCO::OverloadedItems overloaded;
    // Makes the list present but empty; the new OverloadedItems in the table has none and ends
    // after its label.
    overloaded.Items.emplace();
    const struct {
        std::string actual;
        const char* expected;
    } rows[] = {
        {passive.ToString(), "Id: 12, Level: 3"},
        {active.ToString(), "Id: 4, Position: 2"},
        {info.ToString(), "Id: 9, IsInitialSkill: False, IsRaceSkill: True, Tier: 2"},
        {(POCO::ActiveSkillInfo{}).ToString(), "Id: 0, IsInitialSkill: False, IsRaceSkill: False, Tier: 0"},
        {(POCO::Item{}).ToString(), "InstanceId: 0, Id: 0, Upgrade: 0, Minerals: "},
        {six.ToString(), "Id: 8, SellValue: 150, MineralSlots: 3, Tier: Six"},
        {(POCO::EquipmentInfo{}).ToString(), "Id: 0, SellValue: 0, MineralSlots: 0, Tier: None"},
        {unnamed.ToString(), "Id: 0, SellValue: 0, MineralSlots: 0, Tier: 12"},
        {mineral.ToString(), "Id: 6, Quantity: 40, Type: 9"},
        {(POCO::Fragment(14, 2)).ToString(), "Id: 14, Quantity: 2"},
        {(POCO::OverloadedItems{}).ToString(), "Items: "},
        {(POCO::Potion(7, 3)).ToString(), "Id: 7, Quantity: 3"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected);
    // A list present is named by its kind, not by its elements.
    const std::string withMinerals = item.ToString();
    // Only the part up to the last label is fixed; the name of the list that follows is left open.
    EXPECT_EQ(withMinerals.rfind("InstanceId: 700, Id: 31, Upgrade: 2, Minerals: ", 0), 0u) << withMinerals;
    // No other field of this item contains a 5, so finding one would mean that the mineral values
    // had been written out.
    EXPECT_EQ(withMinerals.find("5"), std::string::npos) << withMinerals;
    // Even an empty list must add text after the label, which tells it apart from a missing one.
    EXPECT_GT(overloaded.ToString().size(), std::string("Items: ").size()) << "a list present is named";
}

}  // namespace
