/*
 * Pins the array layout of the configuration, boss, skill, event, playthrough and message records,
 * and checks that their values survive writing and reading. The first test states for each record
 * which member sits at which key and how long the written array is. The second takes a list of
 * types and runs a round trip for each. Keys are positions in a MessagePack array, so a number
 * changed on one side alone moves a value into another member without any name to reveal it. The
 * tests share no state and do not depend on order.
 */
#include <gtest/gtest.h>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/config/ActiveSkill.h"
#include "net/records/config/ActiveSkillInfo.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/Country.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/EventModel.h"
#include "net/records/config/ExperienceLevel.h"
#include "net/records/config/GameConfiguration.h"
#include "net/records/config/GeographicLocation.h"
#include "net/records/config/GlobalMessageConfig.h"
#include "net/records/config/GlobalMessageLocalization.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/config/GuildSkillInfo.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/config/MonthlyConfig.h"
#include "net/records/config/MonthlyDurationConfig.h"
#include "net/records/config/MonthlyStartDateConfig.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/PlaythroughConfig.h"
#include "net/records/config/PlaythroughInfo.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/TemporaryBoostModel.h"
#include "net/records/config/TimedEventConfig.h"
#include "net/records/config/TimedEventTableItem.h"
#include "net/records/config/UnitType.h"
#include "net/records/config/UnlockGuildSkillTO.h"

using namespace RecordTests;

// The unit type, boss, skill, guild skill, configuration, event, playthrough and country records.
TEST(ConfigRecords, KeysAreTheDocumentedOnes) {
    // The list pairs each member name with its array position, and the last argument is the length
    // of the array. Here the five own keys fill 0 to 4, yet the length is 905: the record is laid
    // out as a server answer, with the common envelope in the last places and unused places
    // between.
    ExpectKeys<POCO::UnitType>({{"Controller", 0}, {"Race", 1}, {"Class", 2}, {"Spec", 3}, {"Special", 4}}, 905);
    // Same shape as the active skill below except for the second member, a level here and a
    // position there. Mixing the two types up would still decode, so the names carry the
    // difference.
    ExpectKeys<POCO::PassiveSkill>({{"Id", 0}, {"Level", 1}}, 905);
    // Two own members in an array of 905: the length comes from the answer layout and not from the
    // number of members.
    ExpectKeys<POCO::ActiveSkill>({{"Id", 0}, {"Position", 1}}, 905);
    // Two flags stand next to each other at keys 1 and 2. Exchanged, they would still read without
    // an error, as both are plain true or false on the wire.
    ExpectKeys<POCO::ActiveSkillInfo>({{"Id", 0}, {"IsInitialSkill", 1}, {"IsRaceSkill", 2}, {"Tier", 3}}, 905);
    // The keys start at 1. Place 0 belongs to no member but still counts, so two members make an
    // array of three. Renumbering them from 0 would shift both dates.
    ExpectKeys<POCO::Boss::TemporaryBoostModel>({{"ExpPotionEndDate", 1}, {"LootPotionEndDate", 2}}, 3);
    // The 23 own keys run from 0 to 22 without a gap. The names are compared as text, so their
    // spelling has to match the member exactly: EquipedRaceSkills and EquipedPotion have one p,
    // EquippedItems and EquippedSkins two. A new member takes the next free key, as inserting one
    // in the middle would move those behind it.
    ExpectKeys<POCO::BossModel>({{"Id", 0},
                                 {"CreationTime", 1},
                                 {"Name", 2},
                                 {"TitleId", 3},
                                 {"UnitType", 4},
                                 {"EquippedItems", 5},
                                 {"UnlockedActiveSkills", 6},
                                 {"EquipedRaceSkills", 7},
                                 {"PassiveSkills", 8},
                                 {"Experience", 9},
                                 {"CurrentEnergy", 10},
                                 {"LastTimeEnergyChanged", 11},
                                 {"EquipedPotion", 12},
                                 {"DefeatedHeroesLifetime", 13},
                                 {"LuckyCharm", 14},
                                 {"EquippedSkins", 15},
                                 {"LastRanking", 16},
                                 {"DisplayRankingNotification", 17},
                                 {"Deleted", 18},
                                 {"Rank", 19},
                                 {"TemporaryBoost", 20},
                                 {"CompletedChaptersIds", 21},
                                 {"GuildSkills", 22}},
                                905);
    // Requests have no envelope, so the length is just the highest key plus one, here 2 + 1 = 3.
    // As in the other requests of this test, the player id comes first.
    ExpectKeys<TO::Bosses::AddBossTO>({{"PlayerId", 0}, {"UnitType", 1}, {"BossName", 2}}, 3);
    // This layout is the same as that of the next record. The bytes of the two requests can be
    // equal, so nothing in the body tells raising a rank from removing a boss.
    ExpectKeys<TO::Bosses::IncreaseBossRankTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::Bosses::RemoveBossTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    // The price travels with the request as its last element, so the array has four places and not
    // the three the renaming alone would need.
    ExpectKeys<TO::Bosses::RenameBossTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"NewName", 2}, {"HardCurrencyToDecrement", 3}}, 4);
    // This and the passive skill request differ in the name of key 2 alone; on the wire both are a
    // player, a boss and a skill.
    ExpectKeys<TO::Skills::ActiveSkillTO>({{"PlayerId", 0}, {"BossId", 1}, {"ActiveSkillId", 2}}, 3);
    ExpectKeys<TO::Skills::PassiveSkillTO>({{"PlayerId", 0}, {"BossId", 1}, {"PassiveSkillId", 2}}, 3);
    // The old skill goes before the new one. Both are skill ids, so an exchange would pass
    // unnoticed by the reader and would reverse the switch.
    ExpectKeys<TO::Skills::SwitchUnlockedActiveSkillsTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"OldActiveSkillId", 2}, {"NewActiveSkillId", 3}}, 4);
    // The third member is plain SkillId here, without the kind of skill in its name as in the two
    // requests above.
    ExpectKeys<TO::Skills::UnlockGuildSkillTO>({{"PlayerId", 0}, {"BossId", 1}, {"SkillId", 2}}, 3);
    // No skill is named: the player and the boss are the whole content, two elements.
    ExpectKeys<TO::Skills::ResetSkillsTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    // The skill comes before its position at keys 2 and 3, the same order the switch request below
    // uses for each of its pairs.
    ExpectKeys<TO::Skills::EquipRaceSkillTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"RaceSkillId", 2}, {"RaceSkillPosition", 3}}, 4);
    // Two pairs of skill and position follow the player and the boss: the first at 2 and 3, the
    // second at 4 and 5. Grouping them as two skills and then two positions would keep the length
    // of 6 and still mix the values up.
    ExpectKeys<TO::Skills::SwitchEquipedRaceSkillsTO>({{"PlayerId", 0},
                                                       {"BossId", 1},
                                                       {"FirstSkillId", 2},
                                                       {"FirstSkillPosition", 3},
                                                       {"SecondSkillId", 4},
                                                       {"SecondSkillPosition", 5}},
                                                      6);
    // Three own keys in the long answer layout, although the type is named inside the boss. Where
    // a type is declared does not decide its length.
    ExpectKeys<POCO::Player::Boss::GuildSkillInfo>({{"Id", 0}, {"Price", 1}, {"Tier", 2}}, 905);
    // No envelope here, unlike the skill record above: seven keys from 0 to 6 make exactly seven
    // elements. The two names ending in Contribuition are matched as they are spelled in the
    // record.
    ExpectKeys<POCO::Player::GuildSkillDataModel>({{"PointsSpentThisWeek", 0},
                                                   {"CurrentPoints", 1},
                                                   {"PointsGainedThisWeek", 2},
                                                   {"NextResetDay", 3},
                                                   {"TrophiesCurrentContribuition", 4},
                                                   {"TrophiesLifeTimeContribuition", 5},
                                                   {"LastGuildId", 6}},
                                                  7);
    // The three experience values share one form on the wire, so the order of the minimum at 1 and
    // the maximum at 2 is guarded by this table and not by the reader.
    ExpectKeys<POCO::Experience::ExperienceLevel>(
        {{"LevelExperience", 0}, {"MinAccumulatedExperience", 1}, {"MaxAccumulatedExperience", 2}}, 3);
    // Keys 0 to 102 make 103 own members, followed by unused places up to the envelope at the end
    // of the 905. With so many neighbours of one type, a shifted key would mostly decode without
    // complaint and give a wrong setting. Later additions belong behind RankCap and its follower,
    // so that existing numbers keep their meaning. Misspelt names such as GuildMaxLenghtName are
    // pinned as they stand; correcting one means changing the member and this list together.
    ExpectKeys<POCO::GameConfiguration>({{"Version", 0},
                                         {"HomologationVersion", 1},
                                         {"ProductionVersion", 2},
                                         {"DevelopmentVersion", 3},
                                         {"UseHTTPS", 4},
                                         {"HTTPHomologationURI", 5},
                                         {"HTTPSHomologationURI", 6},
                                         {"HTTPProductionURI", 7},
                                         {"HTTPSProductionURI", 8},
                                         {"HTTPDevelopmentURI", 9},
                                         {"HTTPSDevelopmentURI", 10},
                                         {"UseLocalhost", 11},
                                         {"UseDevelopmentServer", 12},
                                         {"ProxyURI", 13},
                                         {"LocalProxyURI", 14},
                                         {"LocalHTTPBaseURI", 15},
                                         {"LocalHTTPSBaseURI", 16},
                                         {"LevelCap", 17},
                                         {"LuckyCharmRefundOnFailPercentage", 18},
                                         {"LuckyCharmStepCost", 19},
                                         {"LuckyCharmStep", 20},
                                         {"LuckyCharmTickTime", 21},
                                         {"LuckyCharmBase", 22},
                                         {"LuckyCharmIncrementRatio", 23},
                                         {"LuckyCharmCalculationLogBase", 24},
                                         {"LuckyCharmTickBase", 25},
                                         {"LuckyCharmTickIncrementRatio", 26},
                                         {"ChangeBossNamePrice", 27},
                                         {"UnlockBossSlotBasePrice", 28},
                                         {"UnlockBossSlotPriceIncrementPerSlot", 29},
                                         {"ResetSkillsBasePrice", 30},
                                         {"ResetSkillsPriceIncrementPerSkill", 31},
                                         {"SwitchSkillBasePrice", 32},
                                         {"SwitchSkillPriceIncrementPerTier", 33},
                                         {"ReviveCurrencyPrice", 34},
                                         {"BaseExperienceNeededMultiplier", 35},
                                         {"InventorySlotBasePrice", 36},
                                         {"InventorySlotIncrementPerUpgrade", 37},
                                         {"InventoryBaseSlots", 38},
                                         {"InventorySlotsPerUpgrade", 39},
                                         {"InventoryMaxSlots", 40},
                                         {"GuildMaxMembers", 41},
                                         {"GuildMaxLenghtName", 42},
                                         {"GuildMaxLenghtDescription", 43},
                                         {"GuildCreationPrice", 44},
                                         {"GuildSearchResultCount", 45},
                                         {"GuildMaxMessageToSave", 46},
                                         {"GuildMaxMessageLength", 47},
                                         {"GuildCooldownRequest", 48},
                                         {"GuildPlayerLevelDivider", 49},
                                         {"GuildMultiplierDonation", 50},
                                         {"GuildMultiplierFragmentCommon", 51},
                                         {"GuildMultiplierFragmentUncommon", 52},
                                         {"GuildMultiplierFragmentRare", 53},
                                         {"GuildMultiplierFragmentEpic", 54},
                                         {"GuildTimeMaxPlays", 55},
                                         {"GuildMaxRequest", 56},
                                         {"MaxInviteToPlayer", 57},
                                         {"GuildRankingPageSize", 58},
                                         {"GuildRankingMaxSize", 59},
                                         {"InitialPotion", 60},
                                         {"InitialHardCurrency", 61},
                                         {"InitialSoftCurrency", 62},
                                         {"InitialPotionsQuantity", 63},
                                         {"InitialFragments", 64},
                                         {"InitialMinerals", 65},
                                         {"MaxPotionsPerLevel", 66},
                                         {"WallOfFamePageSize", 67},
                                         {"BossForHireQuantity", 68},
                                         {"BossForHireExperienceRangePercentage", 69},
                                         {"BossForHireSoftCurrencyPerLevel", 70},
                                         {"HoursToPushNotificationAboutLogin", 71},
                                         {"ThresholdForEnergyRefillNotification", 72},
                                         {"IOSPushNotificationSound", 73},
                                         {"AndroidPushNotificationSound", 74},
                                         {"AndroidNotificationIconColor", 75},
                                         {"BoosterToGiveInVideoDailyQuest", 76},
                                         {"VideoRewardCooldownInMinutes", 77},
                                         {"MinutesToReducePerVideoForVideoReward", 78},
                                         {"MaxTimesReduceVideoCooldown", 79},
                                         {"MaxLengthOfBossForHireMessage", 80},
                                         {"CraftTutorialWarriorFragmentId", 81},
                                         {"CraftTutorialMageFragmentId", 82},
                                         {"CraftTutorialArcherFragmentId", 83},
                                         {"MaxLengthFeedbackMessage", 84},
                                         {"MaintenancePassword", 85},
                                         {"MaintenanceDay", 86},
                                         {"HourOfMaintenance", 87},
                                         {"RaidXpMultiplier", 88},
                                         {"MaxBossSlots", 89},
                                         {"MineralFragmentRequiredForMineral", 90},
                                         {"ProductionAssetServerUrl", 91},
                                         {"HomologationAssetServerUrl", 92},
                                         {"DevelopmentAssetServerUrl", 93},
                                         {"GuildRaidDesiredMatches", 94},
                                         {"GuildRaidFirstBoosterId", 95},
                                         {"GuildRaidLevelsThreshold", 96},
                                         {"MaxHardCurrencyToGiveOnGuildRaidReward", 97},
                                         {"MaxGuildRankingToReceiveRubies", 98},
                                         {"BossForHireMessageTemplayPrecompiledId", 99},
                                         {"ExperienceLevels", 100},
                                         {"RankCap", 101},
                                         {"MaxBossSetTierForLastRank", 102}},
                                        905);
    // The start stands before the end at keys 1 and 2; both are dates, and an exchange would give
    // an event that ends before it begins.
    ExpectKeys<POCO::EventModel>(
        {{"Id", 0}, {"StartDateTime", 1}, {"EndDateTime", 2}, {"EventType", 3}, {"Multiplier", 4}}, 905);
    // The event type is at key 0 here but at key 3 in the event record above, so the two cannot be
    // read in place of one another.
    ExpectKeys<POCO::Misc::TimedEventConfig>({{"EventType", 0}, {"Duration", 1}}, 2);
    // The start and the end are offsets here and not dates as in the event record, and the array
    // has no envelope: three keys, three elements.
    ExpectKeys<POCO::Misc::TimedEventTableItem>({{"Index", 0}, {"StartDateOffset", 1}, {"EndDateOffset", 2}}, 3);
    // Five elements from the week down to the seconds. The hour is at key 2 and the minutes at key
    // 3, one place later than in the duration below.
    ExpectKeys<POCO::Playthrough::MonthlyStartDateConfig>(
        {{"Week", 0}, {"DayOfWeek", 1}, {"Hour", 2}, {"Minutes", 3}, {"Seconds", 4}}, 5);
    // The member names are in the plural and there is no week, so hours are at 1 and minutes at 2.
    // Bytes of a start read as a duration would put the day of the week into Hours.
    ExpectKeys<POCO::Playthrough::MonthlyDurationConfig>({{"Days", 0}, {"Hours", 1}, {"Minutes", 2}, {"Seconds", 3}},
                                                         4);
    // A pair of the two records above, each nested as an array of its own: the outer array has two
    // elements, whatever the inner ones hold.
    ExpectKeys<POCO::Playthrough::MonthlyConfig>({{"Start", 0}, {"Duration", 1}}, 2);
    // The last key holds a member with the same name as its type, the pair pinned just above. The
    // fixed start and end are at 3 and 4, and the monthly flag at 5 comes directly before the
    // monthly part. Each has its own place, so a playthrough that uses one form still writes the
    // places of the other.
    ExpectKeys<POCO::Playthrough::PlaythroughConfig>({{"Index", 0},
                                                      {"MapIndex", 1},
                                                      {"IsLimited", 2},
                                                      {"Start", 3},
                                                      {"End", 4},
                                                      {"IsMonthly", 5},
                                                      {"MonthlyConfig", 6}},
                                                     905);
    // One member makes an array of one element, which in turn holds the list. The wrapping array
    // has to be there: a bare list of playthroughs would be taken for the record itself, and its
    // first entry for the whole list.
    ExpectKeys<POCO::Playthrough::PlaythroughInfo>({{"PlaythroughConfigs", 0}}, 1);
    // Two own members in the answer layout, so each country written inside a list brings its full
    // 905 places along.
    ExpectKeys<POCO::Country>({{"Id", 0}, {"Name", 1}}, 905);
    // Like the playthrough list it has a single member, but in the long layout of 905. Two records
    // of equal shape can thus differ in length, which is why the length is given for each one.
    ExpectKeys<POCO::GeographicLocation>({{"Countries", 0}}, 905);
    // The language comes first, then the title and the content. The latter two are both texts, so
    // an exchange would show as swapped wording and not as an error.
    ExpectKeys<POCO::GlobalMessages::GlobalMessageLocalization>({{"Language", 0}, {"Title", 1}, {"Content", 2}}, 3);
    // Eight elements without an envelope. The localised texts are at key 6, next to the rewards at
    // 7, and hold records of the type pinned just above.
    ExpectKeys<POCO::GlobalMessages::GlobalMessageConfig>({{"GlobalMessageId", 0},
                                                           {"PrecompiledMessageId", 1},
                                                           {"Date", 2},
                                                           {"SenderId", 3},
                                                           {"SenderName", 4},
                                                           {"SenderProfilePicture", 5},
                                                           {"Messages", 6},
                                                           {"Rewards", 7}},
                                                          8);
}

// The key test compares tables and writes nothing; this one sends values through the writer and
// the reader. A member with the right key but a wrong way of writing it would pass the first and
// fail here.
TEST(ConfigRecords, RoundTripByteForByte) {
    // The list of types is separate from the calls above, so a record pinned there gets no round
    // trip unless it is named here as well. Nested records appear in their own right beside those
    // that contain them, such as the unit type beside the boss and the country beside the
    // location, so a failure of the inner type also shows under its own name.
    ExpectRoundTrips<POCO::UnitType, POCO::PassiveSkill, POCO::ActiveSkill, POCO::ActiveSkillInfo,
                     POCO::Boss::TemporaryBoostModel, POCO::BossModel, TO::Bosses::AddBossTO,
                     TO::Bosses::IncreaseBossRankTO, TO::Bosses::RemoveBossTO, TO::Bosses::RenameBossTO,
                     TO::Skills::ActiveSkillTO, TO::Skills::PassiveSkillTO, TO::Skills::SwitchUnlockedActiveSkillsTO,
                     TO::Skills::UnlockGuildSkillTO, TO::Skills::ResetSkillsTO, TO::Skills::EquipRaceSkillTO,
                     TO::Skills::SwitchEquipedRaceSkillsTO, POCO::Player::Boss::GuildSkillInfo,
                     POCO::Player::GuildSkillDataModel, POCO::Experience::ExperienceLevel, POCO::GameConfiguration,
                     POCO::EventModel, POCO::Playthrough::MonthlyStartDateConfig,
                     POCO::Playthrough::MonthlyDurationConfig, POCO::Playthrough::MonthlyConfig,
                     POCO::Playthrough::PlaythroughConfig, POCO::Country, POCO::GeographicLocation>();
}
