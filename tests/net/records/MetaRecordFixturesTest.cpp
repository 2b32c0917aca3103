/*
 * Compares records for guilds, quests, shop, messages and VIP with exact MessagePack bytes written
 * out by hand, and checks how reading treats input that is longer, shorter, null or cut off. The
 * first test runs a table: each row builds a record, writes it, and compares the bytes, the length
 * or both. The later tests start from hand-made wire bytes, read them into a record, check the
 * members and in several cases write the record again. Most attention goes to the guild record,
 * whose chat and raid values must come back byte for byte. No test depends on another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "platform/msgpack/DecodeError.h"
#include "net/records/guild/ChatMessageModel.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/GuildRaidModel.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/RemoveGuildInviteTO.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/quests_stats/CancelPushNotificationTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/quests_stats/DailyQuestModel.h"
#include "net/records/quests_stats/OneSignalCreateNotificationModel.h"
#include "net/records/quests_stats/OneSignalTagItem.h"
#include "net/records/quests_stats/UpdateDailyQuestTO.h"
#include "net/records/shop/CoinsPack.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"
#include "net/records/social/FeedbackRewardsModel.h"
#include "net/records/social/FeedbackTO.h"
#include "net/records/social/FriendBonusModel.h"
#include "net/records/social/NewsTO.h"
#include "net/records/vip_offers/OfferRewardQuantityConfig.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/vip_offers/VipTierConfig.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;
using TestSupport::ToHex;

namespace {

// One row of the table. Hex and Size are separate checks: an empty Hex or a Size of 0 turns that
// one off, and a row may use both. At least one has to be given, or the row checks nothing beyond
// the write itself.
struct Fixture {
    std::string Name;
    // Called from the loop, so a record is built and written only when its row is reached.
    std::function<Bytes()> Written;
    std::string Hex;   // the whole encoding, or
    std::size_t Size;  // only its length where the documentation gives that
};

// One second past the epoch keeps the expected bytes readable: d6 ff 00 00 00 01 is the four-byte
// MessagePack timestamp holding the count 1.
const Platform::DateTime OneSecondPastEpoch(1970, 1, 1, 0, 0, 1, Platform::DateTimeKind::Utc);

// Turns a small function that sets members into one that returns finished bytes. T has to be named
// by the caller, while F is deduced from the lambda.
template <class T, class F>
std::function<Bytes()> Make(F fill) {
    // The fill function is captured by value because the returned function outlives this call.
    // Each run starts from a fresh value-initialised record, so members that a row does not set
    // are written at their defaults.
    return [fill] {
        T record{};
        fill(record);
        return Write(record);
    };
}

}  // namespace

TEST(MetaRecordFixtures, WriteTheDocumentedBytes) {
    const std::vector<Fixture> fixtures = {
        {"leave guild", Make<TO::Guild::Player::LeaveGuildTO>([](auto& r) {
             // 92 opens an array of two, then a2 67 31 is "g1" and a2 70 37 is "p7". The elements
             // stand in key order, whatever order the members are assigned in.
             r.Id = "g1";
             r.PlayerId = "p7";
         }),
         "92 a2 67 31 a2 70 37", 0},
        {"recommended search with the default options", Make<TO::Guild::SearchRecommendedTO>([](auto& r) {
             // The country -1 is the single byte ff and true is c3. The 00 between them is an
             // element this row does not set.
             r.Country = -1;
             r.IsOpen = true;
             r.PlayerId = "p7";
         }),
         "94 ff 00 c3 a2 70 37", 0},
        {"withdrawn invitation as sent", Make<TO::Guild::InviteAndRequest::RemoveGuildInviteTO>([](auto& r) {
             // Two members are set but three elements go out, the last as nil. The array length
             // belongs to the record type and does not shrink when a value is absent.
             r.PlayerId = "p";
             r.GuildId = "g";
         }),
         "93 a1 70 a1 67 c0", 0},
        {"collect message", Make<TO::Messages::CollectMessageTO>([](auto& r) {
             r.PlayerId = "abc";
             r.MessageId = 7;
         }),
         "92 a3 61 62 63 07", 0},
        {"delete message", Make<TO::Messages::DeleteMessageTO>([](auto&) {}), "92 c0 00", 0},
        {"lucky-charm refill by video", Make<TO::VIP::RefillLuckyCharmTO>([](auto& r) {
             // The refill mode goes out as its number, 01 for Ad, and not as a name.
             r.PlayerId = "abc";
             r.BossId = 5;
             r.Mode = POCO::VIP::LuckyCharmRefillMode::Ad;
         }),
         "93 a3 61 62 63 05 01", 0},
        {"lucky-charm refill without player", Make<TO::VIP::RefillLuckyCharmTO>([](auto& r) {
             // An unset player id is written as nil at its place, so the boss and the mode keep
             // their positions.
             r.BossId = 5;
             r.Mode = POCO::VIP::LuckyCharmRefillMode::Ad;
         }),
         "93 c0 05 01", 0},
        {"collect daily quest", Make<TO::DailyQuests::CollectDailyQuestTO>([](auto& r) {
             // The time difference is a 32-bit float even for a whole number: -3.0 is ca c0 40 00
             // 00.
             r.PlayerId = "abc";
             r.BossId = 5;
             r.QuestId = 3;
             r.ServerClientTimeDiff = -3.0f;
         }),
         "94 a3 61 62 63 05 03 ca c0 40 00 00", 0},
        {"update daily quest", Make<TO::DailyQuests::UpdateDailyQuestTO>([](auto& r) {
             r.PlayerId = "abc";
             r.QuestId = 3;
             r.Quantity = 2;
         }),
         "93 a3 61 62 63 03 02", 0},
        {"cancel energy notifications",
         Make<TO::OneSignal::CancelPushNotificationTO>([](auto& r) { r.PlayerId = "p"; }), "92 a1 70 00", 0},
        {"feedback at its defaults", Make<Corvane::Network::TO::Feedback::FeedbackTO>([](auto&) {}),
         "9a c0 c0 c0 00 00 c0 c0 c0 00 c2", 0},
        {"news request without player", Make<TO::NewsTO>([](auto& r) { r.NewsTime = OneSecondPastEpoch; }),
         "92 c0 d6 ff 00 00 00 01", 0},
        {"daily quest configuration", Make<POCO::DailyQuestModel>([](auto& r) {
             // The nine leading elements take 17 bytes, as each float needs five, so Answer is
             // given the element count besides the bytes. The length follows from that: a 3-byte
             // array header, 17 bytes, and one byte for each of the remaining 896 of 905 elements
             // make 916.
             r.Id = 1;
             r.TargetQuantity = 10;
             r.HardCurrencyReward = 5;
             r.SoftCurrencyMultiplier = 1.5f;
             r.XpMultiplier = 2.0f;
         }),
         ToHex(Answer(FromHex("01 0a 05 ca 3f c0 00 00 ca 40 00 00 00 00 00 00 00"), 9, EmptyEnvelope())), 916},
        {"soul-stone pack", Make<POCO::Multiplayer::CoinsPack>([](auto& r) {
             // The second element is not set and stays nil. The price 500 needs the 16-bit form cd
             // 01 f4, while 50 fits in the one byte 32.
             r.Id = 4;
             r.SoftCurrencyPrice = 500;
             r.CoinsAmmount = 50;
         }),
         ToHex(Answer(FromHex("04 c0 cd 01 f4 32"), 4, EmptyEnvelope())), 0},
        {"feedback rewards at their defaults", Make<POCO::Feedback::FeedbackRewardsModel>([](auto&) {}),
         ToHex(Answer(FromHex("00 00 c0"), 3, EmptyEnvelope())), 908},
        {"friend bonus at its defaults", Make<POCO::FriendBonusModel>([](auto&) {}), "", 916},
        {"tag item at its defaults", Make<POCO::OneSignal::OneSignalTagItem>([](auto&) {}), "", 908},
        {"notification-creation record", Make<POCO::OneSignal::OneSignalCreateNotificationModel>([](auto& r) {
             r.DeliveryDate = OneSecondPastEpoch;
             r.SendAfter = OneSecondPastEpoch;
         }),
         "", 920},
        {"daily VIP reward at its defaults", Make<POCO::VIP::VipRecurrentRewardBundle>([](auto&) {}),
         ToHex(Answer(FromHex("c0 00 00"), 3, EmptyEnvelope())), 908},
        {"permanent VIP perks",
         Make<POCO::VIP::VipPermanentRewardBundle>([](auto& r) { r.PotionPriceMultiplier = -10.0f; }), "", 944},
        {"VIP tier without bundles", Make<POCO::VIP::VipTierConfig>([](auto& r) { r.VipLevel = 1; }), "", 908},
        {"VIP tier with both bundles", Make<POCO::VIP::VipTierConfig>([](auto& r) {
             // The length follows from other rows. A tier without bundles takes 908 bytes, two of
             // them the nils that stand for the bundles. Replacing those with a daily reward of
             // 908 bytes and a perks record of 944 gives 908 - 2 + 908 + 944 = 2758, so each
             // bundle is nested whole, with its own 905 elements.
             r.RecurrentRewards = std::make_shared<POCO::VIP::VipRecurrentRewardBundle>();
             r.PermanentRewards = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
         }),
         "", 2758},
        {"VIP programme without tiers", Make<POCO::VIP::VipConfig>([](auto&) {}), "", 928},
        {"VIP programme with no tiers", Make<POCO::VIP::VipConfig>([](auto& r) {
             // An empty array (90) and nil (c0) both take one byte, so this row and the one before
             // it have the same length. Length alone cannot tell the two apart; a later test reads
             // them back to do so.
             r.Tiers = std::vector<std::shared_ptr<POCO::VIP::VipTierConfig>>{};
         }),
         "", 928},
        {"player-against-player shop event without dates", Make<POCO::Multiplayer::MultiplayerShopEvent>([](auto&) {}),
         "93 00 c0 c0", 0},
    };
    for (const Fixture& f : fixtures) {
        const Bytes bytes = f.Written();
        if (!f.Hex.empty()) {
            // The expected text goes through FromHex and ToHex as well, so spacing in the table
            // plays no part and a failure prints both sides in the same form.
            EXPECT_EQ(ToHex(bytes), ToHex(FromHex(f.Hex))) << f.Name;
        }
        if (f.Size != 0) {
            // EXPECT and not ASSERT, so one failing row does not hide the rows after it; the row's
            // name is printed with the failure.
            EXPECT_EQ(bytes.size(), f.Size) << f.Name;
        }
    }
}

TEST(MetaRecordFixtures, ReadsSkipWhatTheRecordDoesNotDefine) {
    // An id and quantity read from a longer array skips the rest; from a shorter one leaves zero.
    const auto quantity = Read<POCO::Offer::OfferRewardQuantityConfig>(FromHex("93 07 01 92 01 02"));
    // The pointer is checked with ASSERT because the next lines dereference it. The third input
    // element is an array of its own, 92 01 02, and has to be skipped as one value.
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->Id, 7);
    EXPECT_EQ(quantity->Quantity, 1);
    // Only the id is present here, so the quantity keeps its default.
    EXPECT_EQ(Read<POCO::Offer::OfferRewardQuantityConfig>(FromHex("91 07"))->Quantity, 0);

    // Key 0 of the daily VIP reward carries nothing, whatever stands there.
    const auto reward = Read<POCO::VIP::VipRecurrentRewardBundle>(FromHex("93 92 01 a1 78 05 06"));
    // Key 0 holds 92 01 a1 78, an array of the number 1 and the string "x". Skipping must pass
    // over all four bytes: stopping after the first would make HardCurrency 1 instead of 5.
    EXPECT_EQ(reward->HardCurrency, 5);
    EXPECT_EQ(reward->SoftCurrency, 6);

    // Null and empty tier arrays stay apart.
    POCO::VIP::VipConfig config;
    config.Tiers = std::vector<std::shared_ptr<POCO::VIP::VipTierConfig>>{};
    const auto back = Read<POCO::VIP::VipConfig>(Write(config));
    // Presence is asserted first, since the next line reads through the optional.
    ASSERT_TRUE(back->Tiers.has_value());
    EXPECT_TRUE(back->Tiers->empty());
    EXPECT_FALSE(Read<POCO::VIP::VipConfig>(Write(POCO::VIP::VipConfig{}))->Tiers.has_value());

    // The pair of the notification-creation record is exactly two elements.
    Bytes create =
        Concat({FromHex("dc 03 89"), Repeat(0xc0, 61), FromHex("91 c0"), Repeat(0xc0, 838), EmptyEnvelope()});
    // The header dc 03 89 announces 905 elements. Keys 0 to 60 are nil, key 61 is 91 c0, an array
    // of one, and 838 more nils bring the total to 900 ahead of the envelope. The outer array is
    // thus in order, and the pair of one element is the reason for the error.
    EXPECT_THROW(Read<POCO::OneSignal::OneSignalCreateNotificationModel>(create), Platform::MsgPack::DecodeError);
}

TEST(MetaRecordFixtures, GuildValuesKeepTheirOwnBytesWhateverTheirForm) {
    // Longer forms than the shortest ones: an 8-bit integer, a str8 of one character, an array16 of
    // one element and a map16 holding a uint32.
    const Bytes int8Five = FromHex("d0 05");
    const Bytes str8 = FromHex("d9 01 61");
    const Bytes array16 = FromHex("dc 00 01 c3");
    const Bytes map16 = FromHex("de 00 01 a1 70 ce 00 00 00 07");
    // An array of two behind a 32-bit length: 300 as a 16-bit integer and an empty string in the
    // str8 form. Shorter encodings exist for the array header and the string.
    const Bytes array32 = FromHex("dd 00 00 00 02 cd 01 2c d9 00");
    const Bytes newYear = FromHex("d6 ff 5e 0b e1 00");
    // dc 00 13 announces 19 elements, and this head supplies the first 14. The five values added
    // next therefore land on keys 14 to 18: messages, fragment requests, a timestamp, the last
    // raid and the current raid.
    const Bytes head = Concat({FromHex("dc 00 13 c0 c0 c0 c2 00 00 00 c0 c0 00 00"), newYear, FromHex("c0 c0")});
    const Bytes wire = Concat({head, int8Five, str8, newYear, array16, map16});
    const auto read = Read<POCO::Guild::GuildModel>(wire);
    ASSERT_NE(read, nullptr);
    // The values are a bare integer, a string, an array and a map, so none of these members may
    // expect one particular shape; each keeps the encoded bytes of its element.
    EXPECT_EQ(read->Messages.Bytes, int8Five);
    EXPECT_EQ(read->FragmentRequests.Bytes, str8);
    EXPECT_EQ(read->LastGuildRaid.Bytes, array16);
    EXPECT_EQ(read->CurrentGuildRaid.Bytes, map16);
    const Bytes written = Write(*read);
    // Looks for a run of bytes anywhere in the output. The input stops after 19 elements, and the
    // search leaves open what the writer puts around them.
    const auto contains = [&](const Bytes& part) {
        return std::search(written.begin(), written.end(), part.begin(), part.end()) != written.end();
    };
    // Each value goes back as it came, not in a shorter form (05, a1 61, 91 c3).
    EXPECT_TRUE(contains(Concat({int8Five, str8, newYear, array16, map16})));

    POCO::Guild::GuildModel deep;
    // The long-form array is set directly on the member, without a read first, so this covers
    // writing a value that did not come from the wire.
    deep.CurrentGuildRaid.Bytes = array32;
    const auto back = Read<POCO::Guild::GuildModel>(Write(deep));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->CurrentGuildRaid.Bytes, array32);
    // A value never set goes out as nil and comes back as nil.
    EXPECT_TRUE(back->Messages.IsNil());
    EXPECT_EQ(back->Messages.Bytes, FromHex("c0"));

    // A value cut short is a decode error, not a value of the bytes that happen to follow.
    const Bytes cut = Concat({head, FromHex("dc 00 05 c3")});
    // The last value claims five elements and supplies one before the input ends, so finding where
    // it stops has to fail.
    EXPECT_THROW(Read<POCO::Guild::GuildModel>(cut), Platform::MsgPack::DecodeError);
}

// A chat message and a fragment request as the development server writes them: the listed members
// at their keys, the text after them, the request's piece and count after the message's keys.
TEST(MetaRecordFixtures, GuildChatMessagesAndFragmentRequestsCarryTheirMembers) {
    const Bytes epoch = FromHex("d6 ff 00 00 00 00");
    // Seven elements: type 3, "p1", "Grom", 1200 as cd 04 b0, the epoch timestamp, privilege 2 and
    // "hi". The 7 passed to Answer on the next line must match this count, or the values after
    // them would shift.
    const Bytes messageOwn = Concat({FromHex("03 a2 70 31 a4 47 72 6f 6d cd 04 b0"), epoch, FromHex("02 a2 68 69")});
    const Bytes messageBytes = Answer(messageOwn, 7, EmptyEnvelope());
    const auto message = Read<POCO::Guild::ChatMessageModel>(messageBytes);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(static_cast<int>(message->MessageType), 3);
    EXPECT_EQ(message->PlayerId, std::optional<std::string>("p1"));
    EXPECT_EQ(message->PlayerName, std::optional<std::string>("Grom"));
    EXPECT_EQ(message->PlayerExperience, 1200);
    // The privilege arrives as the number 2 and must map to Administrator.
    EXPECT_EQ(message->NewGuildPrivilige, POCO::Guild::GuildPrivilege::Administrator);
    EXPECT_EQ(message->Content, std::optional<std::string>("hi"));
    // Comparing the whole output also covers the members not checked singly, such as the
    // timestamp, and the envelope at the end.
    EXPECT_EQ(ToHex(Write(*message)), ToHex(messageBytes));

    // The request reuses the seven message elements and adds 1001 as cd 03 e9 and 5, which makes
    // nine. A change to the message keys therefore moves the request's own members too.
    const Bytes requestBytes = Answer(Concat({messageOwn, FromHex("cd 03 e9 05")}), 9, EmptyEnvelope());
    const auto request = Read<POCO::Guild::FragmentRequestModel>(requestBytes);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->PlayerName, std::optional<std::string>("Grom"));
    EXPECT_EQ(request->FragmentId, 1001);
    EXPECT_EQ(request->ReceivedQuantity, 5);
    EXPECT_EQ(ToHex(Write(*request)), ToHex(requestBytes));
}

// Members set on a raid and on a contribution must leave the bytes equal to those of default
// records. If one of them were given a key, the comparison would fail, so these values do not
// survive a write and a read.
TEST(MetaRecordFixtures, GuildRaidMembersAreDeclaredButNotOnTheWire) {
    POCO::Guild::GuildRaidModel raid;
    raid.TotalPoints = 300;
    auto part = std::make_shared<POCO::Guild::GuildRaidPlayerContributionModel>();
    part->PlayerId = "p1";
    part->Points = 120;
    raid.PlayersContribution = std::vector<std::shared_ptr<POCO::Guild::GuildRaidPlayerContributionModel>>{part};
    EXPECT_EQ(Write(raid), Write(POCO::Guild::GuildRaidModel{}));
    EXPECT_EQ(Write(*part), Write(POCO::Guild::GuildRaidPlayerContributionModel{}));
}

TEST(MetaRecordFixtures, GuildListsHoldWholeGuilds) {
    POCO::Guild::GuildModelList list;
    list.Guilds = std::vector<std::shared_ptr<POCO::Guild::GuildModel>>{std::make_shared<POCO::Guild::GuildModel>(),
                                                                        std::make_shared<POCO::Guild::GuildModel>()};
    const Bytes bytes = Write(list);
    const Bytes guild = Write(POCO::Guild::GuildModel{});
    // The list has one element of its own, an array of two guilds. The guild bytes come from
    // writing a default guild separately, so each nested guild must be encoded exactly as it is
    // when it stands alone.
    EXPECT_EQ(bytes, Answer(Concat({FromHex("92"), guild, guild}), 1, EmptyEnvelope()));

    // The chat and raid values the guild carries are kept as they came and written back unchanged.
    const Bytes chat = FromHex("92 93 01 a1 61 c3 c0");
    // A map with two keys, "t" holding 300 and "p" holding an empty array.
    const Bytes raid = FromHex("82 a1 74 cd 01 2c a1 70 90");
    const Bytes newYear = FromHex("d6 ff 5e 0b e1 00");
    // The 19 elements again, now with nil for the fragment requests and the current raid, so nil
    // and filled values alternate and a value one place off would show.
    const Bytes wire = Concat({FromHex("dc 00 13 c0 c0 c0 c2 00 00 00 c0 c0 00 00"), newYear, FromHex("c0 c0"), chat,
                               FromHex("c0"), newYear, raid, FromHex("c0")});
    const auto read = Read<POCO::Guild::GuildModel>(wire);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Messages.Bytes, chat);
    EXPECT_TRUE(read->FragmentRequests.IsNil());
    EXPECT_EQ(read->LastGuildRaid.Bytes, raid);
    const Bytes written = Write(*read);
    const auto contains = [&](const Bytes& part) {
        return std::search(written.begin(), written.end(), part.begin(), part.end()) != written.end();
    };
    // The run starts with the two nils before the chat value and ends with the nil after the raid,
    // so the order of the neighbours is checked along with the values.
    EXPECT_TRUE(contains(Concat({FromHex("c0 c0"), chat, FromHex("c0"), newYear, raid, FromHex("c0")})));
    // Reading the written form and writing it once more must change nothing.
    EXPECT_EQ(Write(*Read<POCO::Guild::GuildModel>(written)), written);
}
