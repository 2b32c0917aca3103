/*
 * Turns a player record into compact JSON text, keeps it in the platform's player preferences
 * under one key, and rebuilds the record from that text. Conversion is driven by types: ToJson and
 * FromJson pick a branch for each type at compile time and, for records, walk the entries of
 * Wire::RecordLayout, asking NameOf for each key. The two directions share no state beyond the
 * constant name tables, so their branches must stay mirror images. Bad input is reported by
 * exceptions throughout, which Get catches and turns into a logged error and a null result.
 */
#include "net/service/PlayerMockStore.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/records/base/MemberKinds.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/Potion.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/config/TemporaryBoostModel.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/levels/FailedLevelReward.h"
#include "net/records/levels/LevelPlayedInfoModel.h"
#include "net/records/levels/LevelRankingPosition.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/Message.h"
#include "net/records/vip_offers/OfferBoughtData.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/OfferTriggersData.h"
#include "net/records/vip_offers/VipData.h"
#include "net/service/RequestHandler.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/LocalTimeZone.h"

namespace Corvane::Network::Service {

namespace {

using Json = nlohmann::json;
using Names = std::map<std::string_view, std::string_view>;

// A member whose name maps to the empty name is not written.
constexpr std::string_view NotWritten;

// The null default means the record has no table, and NameOf then uses its member names as keys. A
// specialization has to stand ahead of the first code that instantiates JsonNames for that type,
// so new tables belong up here, before the conversion templates.
template <class T>
const Names* JsonNames() {
    return nullptr;
}

// Left-hand names must match the layout's entry names letter for letter, odd spellings included. A
// key that matches no entry has no effect, and the member is then written under its full name,
// even if it was meant to be NotWritten. Members mapped to NotWritten are skipped on reading as
// well, so they come back with the values of a freshly constructed player.
template <>
const Names* JsonNames<POCO::PlayerModel>() {
    // Built once, on the first call, and shared afterwards. The views point at string literals,
    // which live as long as the program. Changing a short name cuts off copies already stored:
    // reading looks for the new key, does not find it, and leaves the member at its default
    // without an error.
    static const Names names{
        {"Id", "ID"}, {"UniqueDeviceId", NotWritten}, {"Experience", "XP"}, {"LifetimeExperience", "LXP"},
        {"CreationTime", "CT"}, {"FacebookId", "FI"}, {"AvatarId", "AV"}, {"Name", "NA"}, {"Nickname", "NI"},
        {"SoftCurrency", "SC"}, {"HardCurrency", "HC"}, {"InventoryUpgrades", "IU"}, {"LootInfo", NotWritten},
        {"Progression", "P"}, {"ExtraBossSlots", "BS"}, {"Bosses", "B"}, {"Fragments", "F"}, {"Inventory", "I"},
        {"Minerals", "M"}, {"Potions", "PO"}, {"FinishedInitialTutorial", "FIT"},
        {"FinishedBossCreationTutorial", "FBCT"}, {"FinishedWorldMapTutorial", "FWMT"},
        {"FinishedClassSkillTutorial", "FCST"}, {"FinishedInventoryTutorial", "FIVT"},
        {"FinishedOptionalObjectivesTutorial", "FOOT"}, {"FinishedCraftingTutorial", "FCT"},
        {"FinishedGroupTasksTutorial", "FGTT"}, {"FinishedSecondBossCreationTutorial", "FSBCT"},
        {"FinishedRaidTutorial", "FRT"}, {"FinishedShopTutorial", "FST"}, {"FinishedMailTutorial", "FMT"},
        {"FinishedQuestsTutorial", "FQT"}, {"FinishedBossForHireTutorial", "FBFHT"},
        {"FinishGlobalWarTutorial", "FGWT"}, {"FinishedGuildTutorial", "FGT"}, {"FinishedGuildRaidTutorial", "FGRT"},
        {"FinishedPlaythroughTutorial", "FPTT"}, {"LastCollectedLoginRewardTime", "TLR"},
        {"LastCollectedLoginRewardIndex", "ILR"}, {"LastCollectedLoginRewardBundleId", "IDLR"},
        {"OverloadedItems", "OI"}, {"Playthrough", "PT"}, {"LevelConditionsCompleted", "LCC"},
        {"UnlockedAchievements", "UA"}, {"CollectedAchievements", "CA"}, {"SoftCurrencyLifetime", "SCL"},
        {"HardCurrencyLifetime", "HCL"}, {"LevelLifetime", "LL"}, {"UsedPotionsLifetime", "UPL"},
        {"BoughtPotionsLifeTime", "BP"}, {"TimeRaidsLifeTime", "TRL"}, {"SoldItemsLifeTime", "SIL"},
        {"CraftItemsLifeTime", "CIL"}, {"DefeatedHeroesWarriorLifetime", "DHW"},
        {"DefeatedHeroesMageLifetime", "DHM"}, {"DefeatedHeroesArcherLifetime", "DHA"},
        {"DefeatedHeroesSkeletonLifetime", "DHSk"}, {"DefeatedHeroesDragonLifetime", "DHDr"},
        {"DefeatedHeroesSquidLifetime", "DHSq"}, {"UnlockedTitles", "UT"}, {"Messages", "MSG"}, {"Friends", "FRI"},
        {"FriendsRequestsSent", "FRIS"}, {"FriendsRequestsReceived", "FRIR"}, {"DailyQuests", "DQ"},
        {"HardCurrencyPacks", NotWritten}, {"Guild", "PG"}, {"LastTimeRequestFragment", "LTRF"},
        {"GuildsLifetime", "GLT"}, {"GuildInvite", "GI"}, {"RequestToGuild", "RTG"},
        {"FragmentsDonationLifeTime", "FDLT"}, {"PowerUps", "PU"}, {"IsBot", "BOT"}, {"LastTimeLogin", "LTL"},
        {"Language", "LGG"}, {"OneSignalUserId", "OSUID"}, {"ExcludedFriends", NotWritten},
        {"OneSignalNotifications", NotWritten}, {"RecipesCompleted", "RC"}, {"LastTimeCollectVideoReward", "LTCVR"},
        {"VideoRewardReducedCount", "VRRC"}, {"VideoRewardReducedCountToday", "VRRCLT"},
        {"LastTimeReducedVideoRewardCooldown", "LTRVRC"}, {"HiredBossRewards", "HBR"}, {"DonationTicket", "DT"},
        {"DonationTicketLifeTime", "DTLT"}, {"LastGuildRaidRanking", "LGRR"},
        {"HasGuildRaidRewardToCollect", "HGRRTC"}, {"GuildRaidLifeTime", "GRPLT"}, {"SystemMemorySize", NotWritten},
        {"OperatinalSystem", NotWritten}, {"DeviceModel", NotWritten}, {"MaxBossTier", "MBXP"},
        {"TimeZoneStandartName", "TZSN"}, {"MineralFragments", "MF"}, {"HiredBossReward", "HBRN"},
        {"OfferData", "OFD"}, {"ReadedGlobalMessages", "RGM"}, {"VipData", "VD"}, {"LevelPlayedInfo", "LPI"},
        {"GoogleId", "GGID"}, {"GameCenterId", "GCID"}, {"PlayedLevels", "PL"}, {"GaveVipRecurrentReward", "GVRR"},
        {"LastLuckyCharmRefill", "LLCR"}, {"FinishedItemSkinsTutorial", "FIST"}, {"Tickets", "TCK"},
        {"Vouchers", "VCH"}, {"IsAdministrator", "ADM"}, {"LastFreeTicket", "LFT"}, {"DisplayFreeTicket", "DFT"},
        {"MultiplayerData", "MD"}, {"MaxBossRank", "MBRank"}, {"ShouldTrack", "Track"},
        {"GuildSkillData", "GuildSkillData"}};
    return &names;
}

// Keys are case-sensitive: the creation time is "ct" here but "CT" in the player's table. Mapping
// "Rank" to itself has the same effect as leaving it out.
template <>
const Names* JsonNames<POCO::BossModel>() {
    static const Names names{
        {"Id", "ID"}, {"CreationTime", "ct"}, {"Name", "N"}, {"TitleId", "T"}, {"UnitType", "UT"},
        {"EquippedItems", "EQ"}, {"UnlockedActiveSkills", "UAS"}, {"EquipedRaceSkills", "ERS"},
        {"PassiveSkills", "PS"}, {"Experience", "XP"}, {"CurrentEnergy", "CE"}, {"LastTimeEnergyChanged", "LTEC"},
        {"EquipedPotion", "EP"}, {"DefeatedHeroesLifetime", "DHL"}, {"LuckyCharm", "LC"}, {"EquippedSkins", "ES"},
        {"LastRanking", "LR"}, {"DisplayRankingNotification", "DRN"}, {"Deleted", "DEL"}, {"Rank", "Rank"},
        {"TemporaryBoost", "TP"}, {"CompletedChaptersIds", "CCI"}, {"GuildSkills", "PG"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::PassiveSkill>() {
    static const Names names{{"Id", "ID"}, {"Level", "L"}};
    return &names;
}

// Short names need to be unique only within one record, since each record becomes its own JSON
// object. "M" holds minerals here and means other things in other tables.
template <>
const Names* JsonNames<POCO::Item>() {
    static const Names names{{"InstanceId", "IID"}, {"Id", "ID"}, {"Upgrade", "U"}, {"Minerals", "M"}};
    return &names;
}

// "T" is the type and "TI" the tier here, whereas the table for MineralFragment gives "T" to the
// tier, so the two objects cannot be read as one another.
template <>
const Names* JsonNames<POCO::Mineral>() {
    static const Names names{{"Id", "ID"}, {"Quantity", "Q"}, {"Type", "T"}, {"Rarity", "R"},
                             {"Tier", "TI"}, {"Source", "S"}, {"Rank", "Rank"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Potion>() {
    static const Names names{
        {"Id", "ID"}, {"PriceSoftCurrency", "PSC"}, {"PriceHardCurrency", "PHC"}, {"Quantity", "Q"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Fragment>() {
    static const Names names{{"Id", "ID"}, {"Quantity", "Q"}, {"QuantityToRecipe", "QTR"}, {"Rarity", "R"}};
    return &names;
}

// The nested records of the copy, each under its own short names; a member left out of a table is
// written under its member name.
template <>
const Names* JsonNames<POCO::Player::BossForHire::BossForHireRewardModel>() {
    static const Names names{{"Reward", "R"}, {"HiredCount", "HC"}, {"LastTimeHired", "HT"}};
    return &names;
}

// The quantity goes under "QID", not under the "Q" that Mineral, Potion and Fragment use.
template <>
const Names* JsonNames<POCO::MineralFragment>() {
    static const Names names{{"Id", "ID"},    {"MineralRecipeId", "MID"}, {"Quantity", "QID"},
                             {"Source", "S"}, {"Tier", "T"},              {"Element", "E"},
                             {"OnlyDropsIfWeeklyElement", "ODIWE"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::VIP::VipData>() {
    static const Names names{{"LastTimeRecurrentRewardsGiven", "LTRRG"}, {"VipPoints", "VP"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Player::LevelPlayedInfoModel>() {
    static const Names names{{"LastLevelOpened", "LLO"},
                             {"LastLevelCompleted", "LLC"},
                             {"LastLevelRaided", "LLR"},
                             {"LastLevelDoubleLooted", "LLDL"},
                             {"LastLevelRaidedDoubleLooted", "LLRDL"},
                             {"LuckyCharmSpentOnOpenLevel", "LCSOOL"},
                             {"FailedLevelRewards", "FLR"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Player::PlayedLevel>() {
    static const Names names{{"LevelId", "LID"}, {"LastTimePlayed", "LTP"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::OverloadedItems>() {
    static const Names names{{"Items", "I"}};
    return &names;
}

// A message carries the envelope as members of its own (its own member name would hide the
// envelope's), so its table names them too.
template <>
const Names* JsonNames<POCO::Message>() {
    static const Names names{{"Id", "ID"},
                             {"PrecompiledMessageId", "PID"},
                             {"PrecompiledMessageExistsLocally", "PML"},
                             {"SenderId", "S"},
                             {"SenderName", "SN"},
                             {"SenderProfilePicture", "SP"},
                             {"Date", "D"},
                             {"Subject", "SU"},
                             {"Content", "C"},
                             {"Rewards", "R"},
                             {"Error", "e"},
                             {"ServerTime", "t"},
                             {"MaintenanceTime", "mt"},
                             {"Message", "M"},
                             {"MaintenanceHappened", "MTN"}};
    return &names;
}

// The quest's key is "Id" with a small d, unlike the "ID" of most other tables; a lookup for "ID"
// would miss it.
template <>
const Names* JsonNames<POCO::CollectedDailyQuest>() {
    static const Names names{
        {"QuestId", "Id"}, {"Quantity", "Qty"}, {"LastTimeCollected", "Time"}, {"Requirement", "R"}, {"Type", "T"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Guild::PlayerGuildModel>() {
    static const Names names{{"GuildId", "GID"}, {"GuildName", "GN"}, {"GuildRanking", "GR"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Guild::GuildInviteToPlayerModel>() {
    static const Names names{{"GuildId", "GID"},          {"GuildName", "GN"},       {"GuildAvatarId", "GAID"},
                             {"PlayerId", "PID"},         {"PlayerAvatarId", "PAID"}, {"InviterId", "IID"},
                             {"InviterName", "IN"},       {"InviterExperience", "IXP"}, {"InviteTime", "IT"}};
    return &names;
}

// The request time shares the key "IT" with the invite time of GuildInviteToPlayerModel. They do
// not collide, because the two records are separate objects.
template <>
const Names* JsonNames<POCO::Guild::PlayerRequestToGuildModel>() {
    static const Names names{{"GuildId", "GID"},          {"PlayerId", "PID"},        {"PlayerName", "PN"},
                             {"PlayerExperience", "PXP"}, {"PlayerAvatarId", "PAID"}, {"RequestTime", "IT"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Offer::OfferData>() {
    static const Names names{{"OffersBought", "OB"}, {"Triggers", "T"}, {"OffersBoughtData", "OBD"}};
    return &names;
}

// "TC" holds the chests and "TCC" the timed chest count; the keys differ by one letter, so take
// care when adding another.
template <>
const Names* JsonNames<POCO::Multiplayer::MultiplayerData>() {
    static const Names names{
        {"Experience", "XP"},          {"League", "LG"},
        {"Coins", "C"},                {"WinStreak", "WS"},
        {"WinsToChest", "WTC"},        {"TimedChestCount", "TCC"},
        {"CurrentFormationSlot", "CFS"}, {"Chests", "TC"},
        {"Minions", "MN"},             {"Formations", "FM"},
        {"EquippedFormations", "EFM"}, {"LastFreeChestCollected", "LFCC"},
        {"Tutorials", "TUT"},          {"TutorialChestsCollected", "TUTC"},
        {"LastOpponents", "LOPS"},     {"NextOpponents", "NOPS"},
        {"SkipCount", "SC"},           {"StartedQuickPlay", "SQP"},
        {"StartedChampionship", "SCH"}, {"LastWatchedVideo", "LWV"},
        {"WatchedVideoCount", "WVC"},  {"ShopEvents", "SE"},
        {"MinionSkins", "MS"},         {"MinionSkinToCollect", "MSTC"},
        {"UpgradeBoxes", "UB"},        {"Prestige", "P"}};
    return &names;
}

// TrophiesCurrentContribuition is the one member here whose key differs from its name; the other
// pairs map to themselves and only spell out the default.
template <>
const Names* JsonNames<POCO::Player::GuildSkillDataModel>() {
    static const Names names{{"PointsSpentThisWeek", "PointsSpentThisWeek"},
                             {"CurrentPoints", "CurrentPoints"},
                             {"PointsGainedThisWeek", "PointsGainedThisWeek"},
                             {"NextResetDay", "NextResetDay"},
                             {"TrophiesCurrentContribuition", "CurrentContribuition"},
                             {"TrophiesLifeTimeContribuition", "TrophiesLifeTimeContribuition"},
                             {"LastGuildId", "LastGuildId"}};
    return &names;
}

// The level goes under "ID" here, but under "LID" in PlayedLevel and LevelRankingPosition.
template <>
const Names* JsonNames<POCO::FailedLevelReward>() {
    static const Names names{{"LevelId", "ID"}, {"Boosters", "B"}, {"DecrementedPotions", "P"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Ranking::LevelRankingPosition>() {
    static const Names names{{"LevelId", "LID"}, {"Position", "P"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Boss::TemporaryBoostModel>() {
    static const Names names{{"ExpPotionEndDate", "ExpED"}, {"LootPotionEndDate", "LootED"}};
    return &names;
}

// Upgrade boxes are "UP" in a reward and "UB" in MultiplayerData, where the minerals' "M" also
// matters: NameOf leaves out the envelope's message for a record that claims that key itself.
template <>
const Names* JsonNames<POCO::RewardInfo>() {
    static const Names names{
        {"SoftCurrency", "S"},         {"HardCurrency", "H"},       {"DonationTicket", "DT"},
        {"BoosterReward", "BR"},       {"Experience", "XP"},        {"Evilness", "EV"},
        {"GuildRaidPoints", "GRP"},    {"Energy", "E"},             {"Items", "I"},
        {"Fragments", "F"},            {"Minerals", "M"},           {"MineralsFragments", "MF"},
        {"Potions", "POT"},            {"Messages", "MSG"},         {"HasEnoughSpaceForItems", "HESFI"},
        {"VipPoints", "VP"},           {"Vouchers", "VCH"},         {"MultiplayerChests", "MC"},
        {"UpgradeBoxes", "UP"},        {"GuildSkillPoints", "GuildSkillPoints"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Offer::OfferTriggersData>() {
    static const Names names{{"ShopTutorialCompletionTime", "STCT"}, {"ItemSkinsTutorialCompletionTime", "ISTCT"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Offer::OfferBoughtData>() {
    static const Names names{{"OfferId", "OID"}, {"BuyTime", "BT"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Multiplayer::Minion>() {
    static const Names names{{"Id", "ID"},         {"ArchetypeId", "AID"},      {"Experience", "XP"},
                             {"Level", "LVL"},     {"League", "LG"},            {"ModelId", "MI"},
                             {"Rarity", "R"},      {"AttackDV", "ADV"},         {"HealthDV", "HDV"},
                             {"SpeedDV", "SDV"},   {"CriticalDV", "CDV"},       {"Buffs", "B"},
                             {"Crowns", "CR"},     {"ActiveSkillAssets", "AS"}, {"PassiveSkillIds", "PS"},
                             {"CreationDate", "CD"}, {"UpgradesActive", "UB"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Multiplayer::Formation>() {
    static const Names names{{"Id", "ID"},    {"League", "LG"}, {"Rarity", "R"},        {"Buffs", "B"},
                             {"Cells", "C"}, {"Crowns", "CR"}, {"CreationDate", "CD"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Multiplayer::MultiplayerShopEvent>() {
    static const Names names{{"ShopEventType", "ET"}, {"StartDate", "SD"}, {"EndDate", "ED"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Multiplayer::MinionSkin>() {
    static const Names names{{"ModelId", "MI"}, {"ArchetypeId", "AID"}};
    return &names;
}

// "AID" carries the box's config id here and the archetype id in Minion and MinionSkin, so the
// key's meaning depends on the record around it.
template <>
const Names* JsonNames<POCO::Multiplayer::UpgradeBox>() {
    static const Names names{
        {"Id", "ID"}, {"UpgradeBoxConfigId", "AID"}, {"League", "LG"}, {"CreationDate", "CD"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::BoosterReward>() {
    static const Names names{
        {"BoosterId", "BID"}, {"Items", "I"}, {"Fragments", "F"}, {"Minerals", "M"}, {"MineralsFragments", "MF"}};
    return &names;
}

template <>
const Names* JsonNames<POCO::Multiplayer::FormationBuff>() {
    static const Names names{{"AttributeId", "ID"}, {"AttributeDV", "DV"}};
    return &names;
}

// The cell itself is stored under "ID", the key that other tables give to a record's Id.
template <>
const Names* JsonNames<POCO::Multiplayer::FormationCell>() {
    static const Names names{{"Cell", "ID"}, {"Archetype", "A"}};
    return &names;
}

// Dates of this type become an object with the day, month, year and kind under separate keys,
// while a Platform::DateTime is written as a single text by DateText.
template <>
const Names* JsonNames<POCO::SerializedDateTime>() {
    static const Names names{{"Day", "D"}, {"Month", "M"}, {"Year", "Y"}, {"Kind", "K"}};
    return &names;
}

// Keys for the members that a record takes over from ReturnPackage. NameOf looks them up with
// at(), so an envelope entry absent from this table raises std::out_of_range for each record that
// carries it, on writing and on reading.
const Names& EnvelopeNames() {
    static const Names names{{"Error", "e"}, {"ServerTime", "t"}, {"MaintenanceTime", "mt"}, {"Message", "M"},
                             {"MaintenanceHappened", "MTN"}};
    return names;
}

using Wire::MemberKinds::IsArray;
using Wire::MemberKinds::IsMap;
using Wire::MemberKinds::IsOptional;
using Wire::MemberKinds::IsPair;
using Wire::MemberKinds::IsShared;
using Wire::MemberKinds::IsVector;

// The name a member of record R is written under; empty when it is not written.
template <class R, class E>
std::string_view NameOf(const E& entry) {
    // Null for a record without a table, so it is tested before each use below.
    const Names* own = JsonNames<R>();
    // E::Class tells which class declares the member, so inherited envelope members can be told
    // apart from the record's own. A plain ReturnPackage is excluded and takes the other branch,
    // where it is handled like any record.
    if constexpr (std::is_same_v<typename E::Class, POCO::Misc::ReturnPackage> && !std::is_same_v<R, POCO::Misc::ReturnPackage>) {
        const std::string_view name = EnvelopeNames().at(entry.Name);
        // A record whose own member is written as "M" drops the envelope's message.
        if (name == "M" && own != nullptr) {
            // The table is keyed by member name, so finding a JSON name takes a scan over the
            // values. The player shows why it is needed: Minerals is written as "M", and an
            // envelope message under the same key would share its slot, the later entry replacing
            // the earlier on writing and both members being fed from one value on reading.
            for (const auto& [member, json] : *own) {
                if (json == "M") {
                    return NotWritten;
                }
            }
        }
        return name;
    } else {
        // An entry mapped to NotWritten is returned as it is, and the empty name tells both
        // callers to skip the member. Only a member absent from the table falls back to its own
        // name.
        if (own != nullptr) {
            if (const auto found = own->find(entry.Name); found != own->end()) {
                return found->second;
            }
        }
        return entry.Name;
    }
}

// yyyy-MM-ddTHH:mm:ss, the fraction without trailing zeros, then Z, the local offset or nothing.
std::string DateText(const Platform::DateTime& value) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                  value.Hour(), value.Minute(), value.Second());
    std::string result = text;
    // A tick is 100 nanoseconds, so there are 10000000 in a second and the remainder is the part
    // below one second, at most seven digits.
    std::int64_t fraction = value.Ticks() % 10000000;
    if (fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits = text;
        // Ends before it reaches the dot, because a fraction other than zero has at least one
        // digit that is not 0. For 2500000 ticks the text ".2500000" shrinks to ".25", and
        // ReadDate puts the zeros back.
        while (digits.back() == '0') {
            digits.pop_back();
        }
        result += digits;
    }
    if (value.Kind() == Platform::DateTimeKind::Utc) {
        result += 'Z';
    } else if (value.Kind() == Platform::DateTimeKind::Local) {
        // 600000000 ticks make one minute.
        const std::int64_t minutes = Platform::LocalTimeZone::UtcOffset().Ticks() / 600000000;
        // The sign is printed apart from the digits, since dividing a negative number would put a
        // minus on both parts. An offset of -210 minutes gives magnitude 210, then 3 hours and 30
        // minutes, printed as "-03:30".
        const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
        result += text;
    }
    return result;
}

// Inverse of DateText. The first nineteen characters must match the fixed pattern, then come an
// optional fraction and an optional designator.
Platform::DateTime ReadDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The %n conversion stores how many characters were consumed and does not count towards the
    // result, so a full match returns 6 and used marks where the fraction or designator begins.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6) {
        throw std::invalid_argument("not a date: " + text);
    }
    std::size_t at = static_cast<std::size_t>(used);
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        int digits = 0;
        // Digits past the seventh are stepped over but not added, since a tick is the finest unit;
        // they still have to be consumed, or they would be taken for the designator.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            if (digits < 7) {
                fraction = fraction * 10 + (text[at] - '0');
            }
        }
        // Scales a short fraction up to ticks: ".25" leaves 25 after two digits, and five more
        // factors of ten make 2500000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    const std::string_view designator = std::string_view(text).substr(at);
    // Nothing left means Unspecified and exactly "Z" means Utc. Other text gives Local; its digits
    // are not parsed, and the clock fields are kept as written.
    const Platform::DateTimeKind kind = designator.empty()   ? Platform::DateTimeKind::Unspecified
                                        : designator == "Z" ? Platform::DateTimeKind::Utc
                                                            : Platform::DateTimeKind::Local;
    return Platform::DateTime(year, month, day, hour, minute, second, kind).AddTicks(fraction);
}

// Declared ahead of their definitions because the record functions and these call each other. For
// members of built-in or standard library types, argument-dependent lookup would not find them
// later.
template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);

// Builds one JSON object from the members in the record's layout. A nested record comes back here
// through ToJson, so the depth of the JSON follows that of the data.
template <class R>
Json RecordToJson(const R& record) {
    Json object = Json::object();
    // The fold over the comma operator runs one immediately called lambda per entry, in layout
    // order. Should two entries have the same name, the later one would overwrite the earlier.
    Wire::Apply(
        [&](const auto&... entry) {
            (
                [&] {
                    const std::string_view name = NameOf<R>(entry);
                    if (!name.empty()) {
                        object[std::string(name)] = ToJson(record.*(entry.Pointer));
                    }
                }(),
                ...);
        },
        Wire::RecordLayout<R>::Entries);
    return object;
}

// Fills a record that already exists. Keys the layout doesn't know are ignored, and a member whose
// key is absent keeps its present value, so a copy stored before a member was added can still be
// read.
template <class R>
void RecordFromJson(const Json& object, R& record) {
    // Also catches a null in a place where a record is held by value; optional and shared members
    // deal with null before they get here.
    if (!object.is_object()) {
        throw std::invalid_argument("a record is not a JSON object");
    }
    Wire::Apply(
        [&](const auto&... entry) {
            (
                [&] {
                    const std::string_view name = NameOf<R>(entry);
                    if (name.empty()) {
                        // Leaves only the lambda for this entry; the fold carries on with the next
                        // one.
                        return;
                    }
                    if (const auto found = object.find(std::string(name)); found != object.end()) {
                        FromJson(*found, record.*(entry.Pointer));
                    }
                }(),
                ...);
        },
        Wire::RecordLayout<R>::Entries);
}

// Kinds without a JSON form of their own (untyped and primitive values) keep their wire bytes,
// written as hexadecimal text.
template <class T>
Json WireBytesToJson(const T& value) {
    // Goes through the same codec as the network format, so a type reaching this branch needs a
    // Wire::Codec that can both write and read it.
    Platform::MsgPack::Writer writer;
    Wire::Codec<T>::Write(writer, value);
    const auto bytes = writer.TakeBytes();
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t b : bytes) {
        // High half first, then low half: the byte 0xA3 becomes "a3". Two digits per byte let the
        // reader split the text without separators.
        hex += Digits[b >> 4];
        hex += Digits[b & 15];
    }
    return hex;
}

template <class T>
void WireBytesFromJson(const Json& json, T& value) {
    const std::string hex = json.get<std::string>();
    std::vector<std::uint8_t> bytes;
    // Takes two characters at a time, and the i + 1 bound keeps each step to a full pair. "a3" is
    // parsed in base 16 to 163, so a pair always fits in one byte.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    // The reader gets a span over bytes rather than a copy, so the vector has to stay alive until
    // Read has returned.
    Platform::MsgPack::Reader reader{std::span<const std::uint8_t>(bytes)};
    Wire::Codec<T>::Read(reader, value);
}

// The order of the branches decides the form: the first match wins, and the wire bytes are the
// last resort. A new kind needs a branch here and its counterpart in FromJson, or stored copies
// will not read back.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as their underlying number, so renumbering the enumerators changes the
        // meaning of copies already saved.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
        return DateText(value);
    } else if constexpr (std::is_same_v<T, Wire::Reserved>) {
        // Reserved entries are written as null to keep their key, and FromJson leaves them
        // untouched.
        return nullptr;
    } else if constexpr (IsArray<T>::value) {
        // The cast makes the recursive call deduce a plain std::vector, which the vector branch
        // then takes. An absent array becomes null and an empty one [], so the difference survives
        // the round trip.
        return value ? ToJson(static_cast<const std::vector<typename T::value_type::value_type>&>(*value)) : Json();
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (IsShared<T>::value) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else if constexpr (IsPair<T>::value) {
        // Json::array is spelled out because a bare brace list turns into an object when each
        // element is itself a two-element array starting with a string.
        return Json::array({ToJson(value.first), ToJson(value.second)});
    } else if constexpr (IsMap<T>::value) {
        // Written as an array of [key, value] arrays, because JSON object keys must be strings and
        // map keys here may be of other types. A map holding 7 with value 2 becomes [[7,2]].
        Json array = Json::array();
        for (const auto& [key, element] : value) {
            array.push_back(Json::array({ToJson(key), ToJson(element)}));
        }
        return array;
    } else if constexpr (Wire::Record<T>) {
        return RecordToJson(value);
    } else {
        return WireBytesToJson(value);
    }
}

// A stored number is taken only when the member can hold it: a whole number out of the member's
// range, or a fraction where a whole number belongs, makes the copy unreadable rather than wrap
// (the JSON library's own conversion would wrap, or be undefined for a fraction out of range).
template <class T>
T WholeNumber(const Json& json) {
    // Must be tested first: is_number_integer is also true for unsigned values, and a number above
    // the int64 maximum would wrap if read as signed. The parser stores whole numbers from zero up
    // as unsigned and negative ones as signed.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        // Compares by mathematical value whatever the signedness: 300 is refused for an 8-bit
        // member and -1 for an unsigned one, both ending in the out_of_range below.
        if (std::in_range<T>(number)) {
            return static_cast<T>(number);
        }
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (std::in_range<T>(number)) {
            return static_cast<T>(number);
        }
    } else {
        // Numbers written with a fraction or exponent land here too, even 1.0, since the parser
        // keeps them as floating point.
        throw std::invalid_argument("not a whole number: " + json.dump());
    }
    throw std::out_of_range("a number out of its member's range: " + json.dump());
}

// Accepts whole numbers as well, so a stored 5 can fill a floating-point member.
template <class T>
T FloatingNumber(const Json& json) {
    if (!json.is_number()) {
        throw std::invalid_argument("not a number: " + json.dump());
    }
    const double number = json.get<double>();
    // The check is made in double, before narrowing. For a float member 1e39 is above the maximum
    // of about 3.4e38 and is refused, as converting it would be undefined.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
        throw std::out_of_range("a number out of its member's range: " + json.dump());
    }
    return static_cast<T>(number);
}

// Mirrors ToJson branch by branch and throws when the JSON does not fit the type. A throw can
// leave the target partly filled, so callers should read into an object they can discard, as Read
// does.
template <class T>
void FromJson(const Json& json, T& value) {
    // Tested ahead of the integral branch, because bool counts as an integral type and
    // std::in_range does not accept it.
    if constexpr (std::is_same_v<T, bool>) {
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = WholeNumber<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = FloatingNumber<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        // The number is checked against the underlying type's range only, so a value that matches
        // no enumerator is still taken.
        value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.is_null() ? std::string() : json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
        value = ReadDate(json.get<std::string>());
    } else if constexpr (std::is_same_v<T, Wire::Reserved>) {
    } else if constexpr (IsArray<T>::value || IsOptional<T>::value) {
        // Null clears the member; other JSON first creates an empty value and then fills it in
        // place.
        if (json.is_null()) {
            value.reset();
        } else {
            value.emplace();
            FromJson(json, *value);
        }
    } else if constexpr (IsShared<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            // Filled completely before it is assigned, so a failure inside the nested record
            // leaves the old pointer in place.
            auto record = std::make_shared<typename T::element_type>();
            FromJson(json, *record);
            value = std::move(record);
        }
    } else if constexpr (IsVector<T>::value) {
        // Old elements are dropped first, so the result holds just what was stored. A JSON null
        // has nothing to iterate over and gives an empty vector.
        value.clear();
        for (const auto& element : json) {
            // Each element is read into a local value and then moved in, which would work even for
            // std::vector<bool>, whose elements cannot be bound to a bool reference.
            typename T::value_type read{};
            FromJson(element, read);
            value.push_back(std::move(read));
        }
    } else if constexpr (IsPair<T>::value) {
        // at() throws if the array is too short or the JSON is not an array, so half a pair is
        // never accepted.
        FromJson(json.at(0), value.first);
        FromJson(json.at(1), value.second);
    } else if constexpr (IsMap<T>::value) {
        value.clear();
        for (const auto& entry : json) {
            typename T::key_type key{};
            typename T::mapped_type element{};
            FromJson(entry.at(0), key);
            FromJson(entry.at(1), element);
            // emplace does not replace an existing key: if the same key is stored twice in a
            // std::map, the first entry wins.
            value.emplace(std::move(key), std::move(element));
        }
    } else if constexpr (Wire::Record<T>) {
        RecordFromJson(json, value);
    } else {
        WireBytesFromJson(json, value);
    }
}

}  // namespace

// Strings in the player must be valid UTF-8, because dump throws on other bytes by default.
std::string PlayerMockStore::Write(const POCO::PlayerModel& player) { return ToJson(player).dump(); }

// Returns null for empty text and throws for text that is malformed or does not fit the record; it
// does not log or catch, which is left to Get.
std::shared_ptr<POCO::PlayerModel> PlayerMockStore::Read(std::string_view text) {
    // Checked before parsing, since the JSON parser treats empty input as an error.
    if (text.empty()) {
        return nullptr;
    }
    auto player = std::make_shared<POCO::PlayerModel>();
    FromJson(Json::parse(text), *player);
    return player;
}

// Null means either that there is no copy or that it could not be read; only the second case is
// logged. The stored text is not deleted on failure, so the next call fails and logs again until
// Save or Remove changes it.
std::shared_ptr<POCO::PlayerModel> PlayerMockStore::Get() {
    const std::string text = Platform::PlayerPrefs::GetString(PlayerKey, "");
    try {
        return Read(text);
    } catch (const std::exception& e) {
        RequestHandler::LogError(std::string("Error: the offline copy of the player is not readable and is ignored: ") +
                                 e.what());
        return nullptr;
    }
}

// The whole player is converted before SetString is called, so an exception from Write leaves the
// previous copy as it was and passes on to the caller.
void PlayerMockStore::Save(const POCO::PlayerModel& player) {
    Platform::PlayerPrefs::SetString(PlayerKey, Write(player));
}

// Works on the same PlayerKey as Get and Save, which is all that ties the three together.
void PlayerMockStore::Remove() { Platform::PlayerPrefs::DeleteKey(PlayerKey); }

}  // namespace Corvane::Network::Service
