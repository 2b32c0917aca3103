/*
 * Pins the wire key of each named reward member and the array length, then checks that rewards
 * survive writing and reading unchanged.
 */
#include <gtest/gtest.h>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/rewards/RewardInfo.h"

using namespace RecordTests;

// The reward record.
TEST(RewardRecords, KeysAreTheDocumentedOnes) {
    // Key 4 is left out because no member uses it. The length is 905 although the last key here is
    // 20, since the envelope takes elements 900 to 904.
    ExpectKeys<POCO::RewardInfo>({{"SoftCurrency", 0},    {"HardCurrency", 1},     {"DonationTicket", 2},
                                  {"BoosterReward", 3},   {"Experience", 5},       {"Evilness", 6},
                                  {"GuildRaidPoints", 7}, {"Energy", 8},           {"Items", 9},
                                  {"Fragments", 10},      {"Minerals", 11},        {"MineralsFragments", 12},
                                  {"Potions", 13},        {"Messages", 14},        {"HasEnoughSpaceForItems", 15},
                                  {"VipPoints", 16},      {"Vouchers", 17},        {"MultiplayerChests", 18},
                                  {"UpgradeBoxes", 19},   {"GuildSkillPoints", 20}},
                                 905);
}

TEST(RewardRecords, RoundTripByteForByte) { ExpectRoundTrips<POCO::RewardInfo>(); }
