#include <gtest/gtest.h>

#include <string>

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
    friendModel.UnlockedTitles.emplace();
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
    for (const auto& row : rows) EXPECT_EQ(row.actual, row.expected);
    const std::string filled = friendModel.ToString();
    EXPECT_EQ(filled.rfind("Id: p7, FacebookId: , AvatarId: 4, Name: , Nickname: , Bosses: , UnlockedTitles: ", 0), 0u) << filled;
    EXPECT_GT(filled.size(), std::string("Id: p7, FacebookId: , AvatarId: 4, Name: , Nickname: , Bosses: , UnlockedTitles: ").size())
        << "a list present is named";
}

}  // namespace
