/*
 * Builds one reward with every kind of grant and sends it through writing, reading and cloning.
 * Encoded bytes are the main yardstick: a decoded reward is written again and compared, and a
 * source is written before and after its copy is changed, so fields that no check names are
 * covered too. The later tests pin the exact bytes of new records and the difference between an
 * absent list and an empty one.
 */
#include <gtest/gtest.h>

#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/rewards/RewardInfoUtil.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;

namespace {

template <class T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

// A level-complete answer as the server sends it: every kind of grant once.
POCO::RewardInfo LevelComplete() {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 1200;
    reward.HardCurrency = 3;
    reward.Experience = 450;
    reward.HasEnoughSpaceForItems = true;
    auto booster = Make<POCO::BoosterReward>();
    booster->BoosterId = 12;
    auto boosterItem = Make<POCO::Item>();
    boosterItem->Id = 501;
    // The outer braces make the optional list and the inner ones its elements; the other grant
    // lists are filled the same way.
    booster->Items = {{boosterItem}};
    reward.BoosterReward = {{booster}};
    auto item = Make<POCO::Item>();
    item->InstanceId = 9001;
    item->Id = 77;
    item->Minerals = std::vector<std::int32_t>{7, 7, 3};
    // The null second element checks that a list keeps its gaps: it must come back as a null
    // pointer, with the size still two.
    reward.Items = {{item, nullptr}};
    auto fragment = Make<POCO::Fragment>();
    fragment->Id = 77;
    fragment->Quantity = 5;
    reward.Fragments = {{fragment}};
    auto mineral = Make<POCO::Mineral>();
    mineral->Id = 3;
    mineral->Quantity = 2;
    reward.Minerals = {{mineral}};
    auto mineralFragment = Make<POCO::MineralFragment>();
    mineralFragment->Id = 8;
    mineralFragment->Quantity = 4;
    reward.MineralsFragments = {{mineralFragment}};
    auto potion = Make<POCO::Potion>();
    potion->Id = 1;
    potion->Quantity = 2;
    reward.Potions = {{potion}};
    auto mail = Make<POCO::Message>();
    mail->Id = 5;
    mail->Subject = "Well fought";
    mail->Rewards = Make<POCO::RewardInfo>();
    mail->Rewards->HardCurrency = 10;
    auto bare = Make<POCO::Message>();
    bare->Id = 6;
    reward.Messages = {{mail, bare}};
    auto chest = Make<POCO::Multiplayer::ChestContent>();
    chest->Rarity = POCO::Multiplayer::Rarity::Rare;
    chest->Coins = 40;
    chest->Minions = {{Make<POCO::Multiplayer::Minion>()}};
    reward.MultiplayerChests = {{chest}};
    auto box = Make<POCO::Multiplayer::UpgradeBox>();
    box->Id = 31;
    box->League = 2;
    reward.UpgradeBoxes = {{box}};
    return reward;
}

}  // namespace

TEST(RewardInfo, ALevelCompleteAnswerDecodes) {
    const Bytes bytes = Write(LevelComplete());
    std::size_t readSize = 0;
    const auto back = Read<POCO::RewardInfo>(bytes, &readSize);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(readSize, bytes.size());
    EXPECT_EQ(back->SoftCurrency, 1200);
    EXPECT_EQ(back->Experience, 450);
    EXPECT_TRUE(back->HasEnoughSpaceForItems);
    EXPECT_EQ((*(*back->BoosterReward)[0]->Items)[0]->Id, 501);
    ASSERT_EQ(back->Items->size(), 2u);
    EXPECT_EQ((*back->Items)[0]->Minerals, (std::vector<std::int32_t>{7, 7, 3}));
    EXPECT_EQ((*back->Items)[1], nullptr);
    EXPECT_EQ((*back->Fragments)[0]->Quantity, 5);
    EXPECT_EQ((*back->Minerals)[0]->Quantity, 2);
    EXPECT_EQ((*back->MineralsFragments)[0]->Quantity, 4);
    EXPECT_EQ((*back->Potions)[0]->Quantity, 2);
    EXPECT_EQ((*back->Messages)[0]->Rewards->HardCurrency, 10);
    EXPECT_EQ((*back->Messages)[1]->Rewards, nullptr);
    EXPECT_EQ((*back->MultiplayerChests)[0]->Rarity, POCO::Multiplayer::Rarity::Rare);
    EXPECT_EQ((*back->MultiplayerChests)[0]->Minions->size(), 1u);
    EXPECT_EQ((*back->UpgradeBoxes)[0]->Id, 31);
    // Writing the decoded reward again also covers the members not compared above, such as the
    // chest's coins and the box's league.
    EXPECT_EQ(Write(*back), bytes);
}

TEST(RewardInfo, KeyFourIsEmptyAndTheArrayHas905Elements) {
    POCO::RewardInfo reward;
    reward.DonationTicket = 2;
    reward.Experience = 9;
    reward.GuildSkillPoints = 4;
    // One byte for each of keys 0 to 20: 02 is the ticket at key 2, the second c0 is the unused
    // key 4, 09 is the experience at key 5, c2 is false at key 15 and the last 04 is key 20.
    const Bytes own = FromHex("00 00 02 c0 c0 09 00 00 00 c0 c0 c0 c0 c0 c0 c2 00 00 c0 c0 04");
    EXPECT_EQ(Write(reward), Answer(own, 21, EmptyEnvelope()));
    // A value at key 4 is skipped; a short array leaves the rest at zero.
    const auto read = Read<POCO::RewardInfo>(FromHex("96 01 02 03 c0 a1 78 05"));
    // The six elements are 1, 2, 3, nil, the text x and 5. The two-byte text at key 4 must be
    // stepped over whole, or the experience at key 5 would be misread.
    EXPECT_EQ(read->DonationTicket, 3);
    EXPECT_EQ(read->Experience, 5);
    EXPECT_FALSE(read->Items.has_value());
    EXPECT_FALSE(read->Error.has_value());
}

// A copy shares nothing with its source, chests and upgrade boxes included, and a mail without a
// reward copies as a mail without a reward.
TEST(RewardInfo, CloneSharesNothing) {
    const POCO::RewardInfo source = LevelComplete();
    const Bytes before = Write(source);
    const auto copy = source.Clone();
    EXPECT_EQ(Write(*copy), before);

    // Two kinds of sharing are probed: adding and clearing catch a shared list, while changing an
    // element's field catches a list that was copied with its pointers still aimed at the source's
    // records.
    copy->Items->push_back(Make<POCO::Item>());
    (*copy->Items)[0]->Minerals->push_back(1);
    (*copy->BoosterReward)[0]->BoosterId = 99;
    (*(*copy->BoosterReward)[0]->Items)[0]->Id = 1;
    (*copy->Messages)[0]->Rewards->HardCurrency = 999;
    // Clearing comes after the change to the first mail, which needs that element to exist; chests
    // and boxes follow the same order.
    copy->Messages->clear();
    (*copy->MultiplayerChests)[0]->Coins = 0;
    (*copy->MultiplayerChests)[0]->Minions->clear();
    copy->MultiplayerChests->push_back(nullptr);
    (*copy->UpgradeBoxes)[0]->League = 7;
    copy->UpgradeBoxes->clear();
    (*copy->Potions)[0]->Quantity = 0;
    EXPECT_EQ(Write(source), before);

    const POCO::RewardInfo empty;
    const auto emptyCopy = empty.Clone();
    // A list without a value stays without one here, whereas a booster reward's copy turns it into
    // an empty list.
    EXPECT_FALSE(emptyCopy->Items.has_value());
    EXPECT_FALSE(emptyCopy->MultiplayerChests.has_value());
    EXPECT_EQ(Write(*emptyCopy), Write(empty));
}

TEST(RewardInfo, TextForm) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 10;
    reward.HardCurrency = 2;
    EXPECT_EQ(reward.ToString(), "SoftCurrency: 10, HardCurrency: 2, Items: ");
    reward.Items.emplace();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix;
    // the next check asks that a present list, even an empty one, adds some text after it.
    EXPECT_EQ(reward.ToString().rfind("SoftCurrency: 10, HardCurrency: 2, Items: ", 0), 0u);
    EXPECT_NE(reward.ToString(), "SoftCurrency: 10, HardCurrency: 2, Items: ");
}

namespace {

// A new booster reward writes its four lists empty; a decoded one of one element has them none; a
// copy fills a list its source lacks with an empty one, copies each element and not the envelope.
TEST(BoosterReward, ANewRecordHoldsFourEmptyListsAndItsCopyFillsAMissingOne) {
    EXPECT_EQ(Write(POCO::BoosterReward{}), Answer(FromHex("00 90 90 90 90"), 5, EmptyEnvelope()));
    const auto decoded = Read<POCO::BoosterReward>(FromHex("91 07"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->BoosterId, 7);
    // Reading does not keep the empty lists a new record starts with: keys beyond the end of the
    // array leave their lists without a value.
    EXPECT_FALSE(decoded->Items || decoded->Fragments || decoded->Minerals || decoded->MineralsFragments);

    POCO::BoosterReward source;
    source.BoosterId = 12;
    source.Minerals.reset();
    // Works without creating the list first, because a new booster reward already holds an empty
    // one.
    source.Items->push_back(Make<POCO::Item>());
    (*source.Items)[0]->Id = 41;
    source.Error = "kept out";
    const auto copy = source.Clone();
    EXPECT_EQ(copy->BoosterId, 12);
    ASSERT_TRUE(copy->Minerals);
    EXPECT_TRUE(copy->Minerals->empty());
    ASSERT_EQ(copy->Items->size(), 1u);
    (*copy->Items)[0]->Id = 1;
    EXPECT_EQ((*source.Items)[0]->Id, 41);
    EXPECT_FALSE(copy->Error.has_value()) << "the envelope is not copied";
}

// A new chest content writes its four lists empty (keys 1, 2, 4 and 5).
TEST(ChestContent, ANewRecordHoldsFourEmptyLists) {
    // Seven elements, keys 0 to 6: zeros at 0, 3 and 6, empty arrays between them.
    EXPECT_EQ(Write(POCO::Multiplayer::ChestContent{}), Answer(FromHex("00 90 90 00 90 90 00"), 7, EmptyEnvelope()));
}

}  // namespace
