/*
 * Checks the wire form of the records nested in a player profile from three sides. Filled records
 * must survive a write and a read, chosen records must produce exact bytes, and hand-written
 * arrays that are too short, too long or hold unexpected values must read as the tests state. The
 * exact bytes matter because a round trip alone cannot notice a layout that is wrong in the same
 * way for writing and reading. Records that carry the envelope have it at keys 900 to 904, after a
 * run of nils, which is why nearly empty ones still take over 900 bytes.
 */
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/quests_stats/OneSignalNotificationModel.h"
#include "net/records/shop/HardCurrencyPack.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/Message.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/VipData.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;

namespace {

// As a MessagePack timestamp this is 1577836800 seconds, 5e0be100 in hex, so it appears below as
// d6 ff 5e 0b e1 00.
const Platform::DateTime NewYear2020(2020, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);

}  // namespace

// The records that the player profile nests: membership, invitations, hire reward, packs, VIP,
// offers, daily quests and push notifications.
TEST(ProfileNestedRecords, RoundTripByteForByte) {
    // Each type is also written from a null pointer, which must give the single byte c0, and a
    // record with its own members must differ from a default one once filled, so a filler that set
    // nothing would show.
    ExpectRoundTrips<POCO::Guild::GuildInviteToPlayerModel, POCO::Guild::PlayerRequestToGuildModel,
                     POCO::Guild::PlayerGuildModel, POCO::Guild::GuildInviteToPlayerModelList,
                     POCO::Guild::PlayerRequestToGuildModelList, POCO::Player::BossForHire::BossForHireRewardModel,
                     POCO::HardCurrencyPack, POCO::VIP::VipData, POCO::Offer::OfferData, POCO::Offer::OfferTriggersData,
                     POCO::Offer::OfferBoughtData, POCO::CollectedDailyQuest,
                     POCO::OneSignal::OneSignalNotificationModel>();
}

TEST(ProfileNestedRecords, WriteTheDocumentedBytes) {
    POCO::VIP::VipData vip;
    vip.LastTimeRecurrentRewardsGiven = NewYear2020;
    vip.VipPoints = 150;
    const Bytes vipBytes = Write(vip);
    // The array has 905 elements: 3 bytes of header, 6 for the date, 2 for 150 as cc 96, and one
    // byte for each of the other 903 elements make 914.
    EXPECT_EQ(vipBytes.size(), 914u);
    EXPECT_EQ(vipBytes, Answer(FromHex("d6 ff 5e 0b e1 00 cc 96"), 2, EmptyEnvelope()));
    vip.LastTimeRecurrentRewardsGiven = Platform::DateTime(2020, 1, 1, 0, 0, 0, 500, Platform::DateTimeKind::Utc);
    // Half a second does not fit the 6-byte timestamp, so the 10-byte form is used and the record
    // grows by 4, from 914 to 918.
    EXPECT_EQ(Write(vip).size(), 918u);

    POCO::Offer::OfferData offers;
    // With nothing set, each of the 905 elements takes one byte, and the 3-byte header brings the
    // total to 908.
    EXPECT_EQ(Write(offers).size(), 908u);
    offers.OffersBought = std::vector<std::int32_t>{3, 200};
    // The list is one element of the record however many offers it holds. 3 fits in one byte; 200
    // is above 127 and needs cc c8.
    EXPECT_EQ(Write(offers), Answer(FromHex("92 03 cc c8"), 1, EmptyEnvelope()));

    POCO::Offer::OfferTriggersData triggers;
    triggers.ShopTutorialCompletionTime = NewYear2020;
    triggers.ItemSkinsTutorialCompletionTime = NewYear2020;
    EXPECT_EQ(Write(triggers), Answer(FromHex("d6 ff 5e 0b e1 00 d6 ff 5e 0b e1 00"), 2, EmptyEnvelope()));

    POCO::Offer::OfferBoughtData bought;
    bought.OfferId = 7;
    bought.BuyTime = NewYear2020;
    // This record has no envelope: it is an array of just four, whose last two keys are reserved
    // and written as nil.
    EXPECT_EQ(Write(bought), FromHex("94 07 d6 ff 5e 0b e1 00 c0 c0"));

    POCO::OneSignal::OneSignalNotificationModel notification;
    notification.DeliveryDate = Platform::DateTime(1970, 1, 1, 0, 0, 1, Platform::DateTimeKind::Utc);
    // The date is one second past the Unix epoch, so its seconds field is 1. Before it stand an
    // unset member as nil and the kind as 0.
    EXPECT_EQ(Write(notification), Answer(FromHex("c0 00 d6 ff 00 00 00 01"), 3, EmptyEnvelope()));
    EXPECT_EQ(Write(notification).size(), 913u);

    POCO::Guild::PlayerGuildModel guild;
    guild.GuildId = "g";
    guild.GuildName = "n";
    guild.GuildRanking = 3;
    EXPECT_EQ(Write(guild), Answer(FromHex("a1 67 a1 6e 03"), 3, EmptyEnvelope()));

    POCO::HardCurrencyPack pack;
    pack.Id = 1;
    pack.HardCurrencyAmmount = 2;
    pack.Quantity = 3;
    pack.VipPointsAmmount = 4;
    // Keys 1 and 2 were left unset and still take a nil each; without them the three numbers would
    // be read at the wrong keys.
    EXPECT_EQ(Write(pack), Answer(FromHex("01 c0 c0 02 03 04"), 6, EmptyEnvelope()));
}

TEST(ProfileNestedRecords, ReadShortLongAndOddArrays) {
    // Reserved keys of a bought offer are skipped whatever they hold, and written back as nil.
    const auto bought = Read<POCO::Offer::OfferBoughtData>(FromHex("96 07 d6 ff 5e 0b e1 00 a1 78 92 01 02 05 c3"));
    // The input has six elements: the id, the date, "x" and [1, 2] at the reserved keys, then 5
    // and true beyond the last key the record knows.
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->OfferId, 7);
    EXPECT_EQ(bought->BuyTime, NewYear2020);
    EXPECT_EQ(Write(*bought), FromHex("94 07 d6 ff 5e 0b e1 00 c0 c0"));

    // An empty array is a record, not null; nil at a date-time is an error.
    const auto vip = Read<POCO::VIP::VipData>(FromHex("90"));
    // Read gives a null pointer for nil, so this tells an array without elements, whose members
    // keep their defaults, from a missing record.
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->VipPoints, 0);
    EXPECT_THROW(Read<POCO::VIP::VipData>(FromHex("92 c0 01")), Platform::MsgPack::DecodeError);
    EXPECT_THROW(Read<POCO::Offer::OfferTriggersData>(FromHex("92 c0 c0")), Platform::MsgPack::DecodeError);

    // A daily quest without envelope; a requirement the enumeration does not name travels as its number.
    const auto quest = Read<POCO::CollectedDailyQuest>(FromHex("95 03 02 d6 ff 5e 0b e1 00 07 04"));
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->QuestId, 3);
    EXPECT_EQ(static_cast<int>(quest->Requirement), 7);
    EXPECT_EQ(quest->Type, POCO::DailyQuestType::ParticipateGuildRaid);
    // The array ends after five elements, long before key 900, so the envelope's error stays
    // unset.
    EXPECT_FALSE(quest->Error.has_value());

    // Null lists stay null, a nil element of a record list is a null record.
    const auto invites = Read<POCO::Guild::GuildInviteToPlayerModelList>(FromHex("91 c0"));
    ASSERT_NE(invites, nullptr);
    EXPECT_FALSE(invites->Invites.has_value());
    // Key 2 holds a list of two: nil, then a purchase cut short after its id and date.
    const auto withNull = Read<POCO::Offer::OfferData>(FromHex("93 c0 c0 92 c0 92 01 d6 ff 5e 0b e1 00"));
    ASSERT_TRUE(withNull->OffersBoughtData.has_value());
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(withNull->OffersBoughtData->size(), 2u);
    EXPECT_EQ((*withNull->OffersBoughtData)[0], nullptr);
    EXPECT_EQ((*withNull->OffersBoughtData)[1]->OfferId, 1);

    // A notification kind outside the named ones is kept.
    const auto notification = Read<POCO::OneSignal::OneSignalNotificationModel>(FromHex("92 c0 ff"));
    // The byte ff is MessagePack's one-byte -1.
    EXPECT_EQ(static_cast<int>(notification->Type), -1);

    // Longer than the envelope: the rest is skipped and counted.
    const Bytes membership =
        Concat({FromHex("dc 03 8b a1 67 c0 05"), Repeat(0xc0, 897), EmptyEnvelope(), FromHex("81 01 02 a1 7a")});
    // The header dc 03 8b announces 907 elements: 3 members, 897 nils up to key 899, 5 of the
    // envelope and 2 unknown ones, a map and a text. The size read must cover those last two as
    // well, or a caller would go on reading from inside this record.
    std::size_t readSize = 0;
    const auto guild = Read<POCO::Guild::PlayerGuildModel>(membership, &readSize);
    EXPECT_EQ(guild->GuildRanking, 5);
    EXPECT_EQ(readSize, membership.size());
}
