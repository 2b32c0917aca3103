/*
 * Holds level, raid, energy and ranking records to a fixed wire layout in two ways. The first test
 * sets a hand-written list of member names, array keys and a closing number against each record
 * type; the second passes a list of types to a shared round-trip check. The two cover different
 * mistakes: if reading and writing both moved a member to the same wrong key, a round trip would
 * still agree with itself, and only the written-out keys would show the change. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/levels/EnergyTO.h"
#include "net/records/levels/FailedLevelReward.h"
#include "net/records/levels/FillEnergyTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelConditionInfo.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelInfo.h"
#include "net/records/levels/LevelPlayedInfoModel.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingPosition.h"
#include "net/records/levels/LevelRankingReward.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/LevelTicket.h"
#include "net/records/levels/LootForReviveTO.h"
#include "net/records/levels/LootInfoModel.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/RaidWithoutItemsTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetrieveFastestByRaidIdTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/levels/ReviveLevelTO.h"

using namespace RecordTests;

// The level, level progress and ranking records and the level, raid, energy and ranking requests.
TEST(LevelRecords, KeysAreTheDocumentedOnes) {
    // In the calls of this test that do not end in 905, the closing number is one past the highest
    // key: here the keys run from 0 to 7 and the number is 8. It follows the highest key and not
    // the count of members, which matters below where keys are left out. A member appended at key
    // 8 changes both the list and this number.
    ExpectKeys<TO::Level::OpenLevelTO>({{"PlayerId", 0},
                                        {"BossId", 1},
                                        {"LevelId", 2},
                                        {"EquipedPotionId", 3},
                                        {"PowerUps", 4},
                                        {"ServerClientTimeDiff", 5},
                                        {"LuckyCharmSpent", 6},
                                        {"Tickets", 7}},
                                       8);
    // Key 3 is ServerClientTimeDiff here but EquipedPotionId in OpenLevelTO, so a key has a
    // meaning only together with its record type.
    ExpectKeys<TO::Level::RetryLevelTO>({{"PlayerId", 0}, {"BossId", 1}, {"LevelId", 2}, {"ServerClientTimeDiff", 3}},
                                        4);
    // These are the same four keys as in RetryLevelTO. Nothing in the layout tells the two
    // requests apart, so each is pinned under its own type and a change to one must not be carried
    // over to the other unasked.
    ExpectKeys<TO::Level::QuitLevelTO>({{"PlayerId", 0}, {"BossId", 1}, {"LevelId", 2}, {"ServerClientTimeDiff", 3}},
                                       4);
    // The first four keys match RetryLevelTO and LuckyCharmSpent is appended at 4. In OpenLevelTO
    // the same member sits at 6, behind the potion, power-up and time members.
    ExpectKeys<TO::Level::ReplayLevelTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"LevelId", 2}, {"ServerClientTimeDiff", 3}, {"LuckyCharmSpent", 4}}, 5);
    // The list goes from 4 to 6. A member's key is its position in the array, so closing the gap
    // would move HeroesKilled to 5 and ServerClientTimeDiff to 6, and a peer using the old keys
    // would take both from the wrong places. Seven members therefore end in the number 8.
    ExpectKeys<TO::Level::LevelFailedTO>({{"PlayerId", 0},
                                          {"BossId", 1},
                                          {"LevelId", 2},
                                          {"DroppedBoostersQuantity", 3},
                                          {"PotionsToDecrement", 4},
                                          {"HeroesKilled", 6},
                                          {"ServerClientTimeDiff", 7}},
                                         8);
    // This matches LevelFailedTO through key 6, the gap at 5 included, and parts from it at 7:
    // there the key holds ServerClientTimeDiff, here LevelConditionsCompleted, with the time
    // difference last at 12. Twelve members and one gap give 13.
    ExpectKeys<TO::Level::LevelCompleteTO>({{"PlayerId", 0},
                                            {"BossId", 1},
                                            {"LevelId", 2},
                                            {"DroppedBoostersQuantity", 3},
                                            {"PotionsToDecrement", 4},
                                            {"HeroesKilled", 6},
                                            {"LevelConditionsCompleted", 7},
                                            {"HiredBossPlayerId", 8},
                                            {"SpecialEventBonuses", 9},
                                            {"LevelScore", 10},
                                            {"Vouchers", 11},
                                            {"ServerClientTimeDiff", 12}},
                                           13);
    // Keys 1 and 2 both carry instance ids, but for opposite directions: 1 for what is sold, 2 for
    // what is added. Swapping them on both the reading and the writing side would still survive a
    // round trip, so this list is what catches it.
    ExpectKeys<TO::Level::HandleOverloadedItemTO>({{"PlayerId", 0},
                                                   {"SoldItemsFromInventoryInstanceIds", 1},
                                                   {"ItemsToAddInstanceIds", 2},
                                                   {"ServerClientTimeDiff", 3}},
                                                  4);
    // The keys are those of LevelFailedTO, again without 5, plus LuckyCharmSpent at 8. Eight
    // members and the gap give 9.
    ExpectKeys<TO::Level::LootForReviveTO>({{"PlayerId", 0},
                                            {"BossId", 1},
                                            {"LevelId", 2},
                                            {"DroppedBoostersQuantity", 3},
                                            {"PotionsToDecrement", 4},
                                            {"HeroesKilled", 6},
                                            {"ServerClientTimeDiff", 7},
                                            {"LuckyCharmSpent", 8}},
                                           9);
    // With no BossId in this request, LevelId moves up to key 1, the place where OpenLevelTO has
    // BossId.
    ExpectKeys<TO::Level::ReviveLevelTO>({{"PlayerId", 0}, {"LevelId", 1}}, 2);
    // RaidQuantity takes key 3, which puts ServerClientTimeDiff and LuckyCharmSpent at 4 and 5,
    // one place further along than in ReplayLevelTO.
    ExpectKeys<TO::Raid::RaidTO>({{"PlayerId", 0},
                                  {"BossId", 1},
                                  {"LevelId", 2},
                                  {"RaidQuantity", 3},
                                  {"ServerClientTimeDiff", 4},
                                  {"LuckyCharmSpent", 5}},
                                 6);
    // Key 3 is the one amount to subtract, and keys 4 to 9 are amounts to add. An offset of one
    // would therefore turn a cost into a gain without any change of shape that a reader could
    // notice.
    ExpectKeys<TO::Raid::RaidWithoutItemsTO>({{"PlayerId", 0},
                                              {"BossId", 1},
                                              {"LevelId", 2},
                                              {"EnergyToDecrement", 3},
                                              {"MineralsToAdd", 4},
                                              {"FragmentsToAdd", 5},
                                              {"SoftCurrencyToIncrement", 6},
                                              {"HardCurrencyToIncrement", 7},
                                              {"ExperienceToIncrement", 8},
                                              {"EvilnessToIncrement", 9}},
                                             10);
    // LevelId comes first here, with PlayerId and BossId after it. The requests above start with
    // PlayerId at 0, so the order must not be evened out to match them.
    ExpectKeys<TO::Ranking::LevelRankingTO>({{"LevelId", 0}, {"PlayerId", 1}, {"BossId", 2}}, 3);
    // Key 2 is an amount to add in this request, while in EnergyTO, pinned next, the same key is
    // the plain Energy member.
    ExpectKeys<TO::Energy::FillEnergyTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"EnergyToIncrement", 2}, {"HardCurrencyToDecrement", 3}}, 4);
    ExpectKeys<TO::Energy::EnergyTO>({{"PlayerId", 0}, {"BossId", 1}, {"Energy", 2}}, 3);
    ExpectKeys<TO::WallOfFame::RetrieveFastestByRaidIdTO>({{"RaidId", 0}, {"Page", 1}}, 2);
    // Records marked 905 do not end at their highest key, which is 9 here: the array is longer
    // than their own members. The notification-creation case in MetaRecordFixturesTest.cpp spells
    // this length as the header dc 03 89, 0x0389 being 905, and puts the envelope at the tail. The
    // number is the same for records with two members and for LevelInfo with 26, so a new member
    // changes the key list and not the 905.
    ExpectKeys<POCO::LevelConditionInfo>({{"Id", 0},
                                          {"HardCurrencyReward", 1},
                                          {"SoftCurrencyReward", 2},
                                          {"ExperienceReward", 3},
                                          {"DonationTicketReward", 4},
                                          {"GuildRaidProgressionReward", 5},
                                          {"Optional", 6},
                                          {"PrecompiledMessageId", 7},
                                          {"Childs", 8},
                                          {"VipPointsReward", 9}},
                                         905);
    // Keys 0 to 25 are used without a gap, but related members are not always neighbours:
    // ChanceToDropShopBooster is 14 and ChanceToDropShopBoosterOnRaid is 16, with
    // ShopBoosterToDrop between them. Grouping them by subject would shift keys.
    ExpectKeys<POCO::LevelInfo>({{"Id", 0},
                                 {"LevelConditions", 1},
                                 {"LevelLoot", 2},
                                 {"LuckyCharmRate", 3},
                                 {"RaidBaseCost", 4},
                                 {"RaidIncrementValue", 5},
                                 {"NumberOfUnitsOnRaid", 6},
                                 {"ChanceToDropBoosterOnRaid", 7},
                                 {"MaxBoosterDrops", 8},
                                 {"Dependencies", 9},
                                 {"RaidBossHP", 10},
                                 {"RaidAchivementsByPosition", 11},
                                 {"DoubleLootPrice", 12},
                                 {"RevivePrice", 13},
                                 {"ChanceToDropShopBooster", 14},
                                 {"ShopBoosterToDrop", 15},
                                 {"ChanceToDropShopBoosterOnRaid", 16},
                                 {"PowerUpHealthPrice", 17},
                                 {"PowerUpAttackPrice", 18},
                                 {"PowerUpLootPrice", 19},
                                 {"PowerUpXpPrice", 20},
                                 {"IsEndless", 21},
                                 {"LevelRequirement", 22},
                                 {"PlaythroughIndex", 23},
                                 {"TimeInterval", 24},
                                 {"LootRank", 25}},
                                905);
    ExpectKeys<POCO::Level::LevelTicket>({{"LevelId", 0}, {"Tickets", 1}}, 2);
    // The keys start at 1 and jump from 6 to 46, so seven members need an array of 47. That is the
    // rule of one past the highest key again, although the record is a POCO type like those with
    // 905.
    ExpectKeys<POCO::Player::LevelPlayedInfoModel>({{"LastLevelOpened", 1},
                                                    {"LastLevelCompleted", 2},
                                                    {"LastLevelRaided", 3},
                                                    {"LastLevelDoubleLooted", 4},
                                                    {"LastLevelRaidedDoubleLooted", 5},
                                                    {"LuckyCharmSpentOnOpenLevel", 6},
                                                    {"FailedLevelRewards", 46}},
                                                   47);
    // Key 2 is not used between Boosters at 1 and DecrementedPotions at 3. As the total is 905
    // either way, the number gives no hint of the gap; only the key list shows it.
    ExpectKeys<POCO::FailedLevelReward>({{"LevelId", 0}, {"Boosters", 1}, {"DecrementedPotions", 3}}, 905);
    // Key 2 is passed over here as well, so LuckyCharm is at 3 and not next to PowerUps.
    ExpectKeys<POCO::Player::LootInfoModel>(
        {{"LootSeed", 0}, {"PowerUps", 1}, {"LuckyCharm", 3}, {"ApplyFirstPlayBonus", 4}}, 905);
    ExpectKeys<POCO::Player::PlayedLevel>({{"LevelId", 0}, {"LastTimePlayed", 1}}, 905);
    // The highest key is 7, so the number is 8. The namespace does not decide which form a record
    // takes: LevelRankingList, also in POCO::Ranking, has 905.
    ExpectKeys<POCO::Ranking::LevelRanking>({{"LevelId", 0},
                                             {"PlayerId", 1},
                                             {"PlayerName", 2},
                                             {"BossId", 3},
                                             {"Boss", 4},
                                             {"LevelScore", 5},
                                             {"LastUpdate", 6},
                                             {"Position", 7}},
                                            8);
    ExpectKeys<POCO::Ranking::LevelRankingList>({{"Ranking", 0}, {"PlayersBossScore", 1}}, 905);
    ExpectKeys<POCO::Ranking::LevelRankingPosition>({{"LevelId", 0}, {"Position", 1}}, 2);
    // The first two keys are those of LevelRankingPosition, but that record ends after two
    // elements while this one adds Reward and takes the long form with 905.
    ExpectKeys<POCO::Ranking::LevelRankingReward>({{"LevelId", 0}, {"Position", 1}, {"Reward", 2}}, 905);
}

TEST(LevelRecords, RoundTripByteForByte) {
    // Types are passed as template arguments without values, so the sample contents come from the
    // shared helpers. A record is covered by this test once its type stands in this list; pinning
    // its keys above does not add it.
    ExpectRoundTrips<TO::Level::OpenLevelTO, TO::Level::RetryLevelTO, TO::Level::QuitLevelTO, TO::Level::ReplayLevelTO,
                     TO::Level::LevelFailedTO, TO::Level::LevelCompleteTO, TO::Level::HandleOverloadedItemTO,
                     TO::Level::LootForReviveTO, TO::Level::ReviveLevelTO, TO::Raid::RaidTO,
                     TO::Raid::RaidWithoutItemsTO, TO::Ranking::LevelRankingTO, TO::Energy::FillEnergyTO,
                     TO::Energy::EnergyTO, TO::WallOfFame::RetrieveFastestByRaidIdTO, POCO::LevelConditionInfo,
                     POCO::LevelInfo, POCO::Player::LevelPlayedInfoModel, POCO::FailedLevelReward,
                     POCO::Player::LootInfoModel, POCO::Player::PlayedLevel, POCO::Ranking::LevelRanking,
                     POCO::Ranking::LevelRankingList, POCO::Ranking::LevelRankingPosition,
                     POCO::Ranking::LevelRankingReward>();
}
