#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <vector>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/player/ReplaceNameModel.h"
#include "platform/msgpack/DecodeError.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;

TEST(PlayerProfile, KeysAreTheDocumentedOnes) {
    ExpectKeys<POCO::PlayerModel>({{"Id", 0},
                                   {"UniqueDeviceId", 1},
                                   {"Experience", 2},
                                   {"LifetimeExperience", 3},
                                   {"CreationTime", 4},
                                   {"FacebookId", 5},
                                   {"AvatarId", 6},
                                   {"Name", 7},
                                   {"Nickname", 8},
                                   {"SoftCurrency", 9},
                                   {"HardCurrency", 10},
                                   {"InventoryUpgrades", 11},
                                   {"LootInfo", 12},
                                   {"Progression", 16},
                                   {"ExtraBossSlots", 17},
                                   {"Bosses", 18},
                                   {"Fragments", 19},
                                   {"Inventory", 20},
                                   {"Minerals", 21},
                                   {"Potions", 22},
                                   {"FinishedInitialTutorial", 25},
                                   {"FinishedBossCreationTutorial", 26},
                                   {"FinishedWorldMapTutorial", 27},
                                   {"FinishedClassSkillTutorial", 28},
                                   {"FinishedInventoryTutorial", 29},
                                   {"FinishedOptionalObjectivesTutorial", 30},
                                   {"FinishedCraftingTutorial", 31},
                                   {"FinishedGroupTasksTutorial", 32},
                                   {"FinishedSecondBossCreationTutorial", 33},
                                   {"FinishedRaidTutorial", 34},
                                   {"FinishedShopTutorial", 35},
                                   {"FinishedMailTutorial", 36},
                                   {"FinishedQuestsTutorial", 37},
                                   {"FinishedBossForHireTutorial", 38},
                                   {"FinishGlobalWarTutorial", 39},
                                   {"FinishedGuildTutorial", 40},
                                   {"FinishedGuildRaidTutorial", 41},
                                   {"FinishedPlaythroughTutorial", 42},
                                   {"LastCollectedLoginRewardTime", 43},
                                   {"LastCollectedLoginRewardIndex", 44},
                                   {"LastCollectedLoginRewardBundleId", 45},
                                   {"OverloadedItems", 47},
                                   {"Playthrough", 48},
                                   {"LevelConditionsCompleted", 49},
                                   {"UnlockedAchievements", 50},
                                   {"CollectedAchievements", 51},
                                   {"SoftCurrencyLifetime", 52},
                                   {"HardCurrencyLifetime", 53},
                                   {"LevelLifetime", 54},
                                   {"UsedPotionsLifetime", 55},
                                   {"BoughtPotionsLifeTime", 56},
                                   {"TimeRaidsLifeTime", 57},
                                   {"SoldItemsLifeTime", 58},
                                   {"CraftItemsLifeTime", 59},
                                   {"DefeatedHeroesWarriorLifetime", 60},
                                   {"DefeatedHeroesMageLifetime", 61},
                                   {"DefeatedHeroesArcherLifetime", 62},
                                   {"DefeatedHeroesSkeletonLifetime", 63},
                                   {"DefeatedHeroesDragonLifetime", 64},
                                   {"DefeatedHeroesSquidLifetime", 65},
                                   {"UnlockedTitles", 66},
                                   {"Messages", 67},
                                   {"Friends", 68},
                                   {"FriendsRequestsSent", 69},
                                   {"FriendsRequestsReceived", 70},
                                   {"DailyQuests", 71},
                                   {"HardCurrencyPacks", 74},
                                   {"Guild", 75},
                                   {"LastTimeRequestFragment", 76},
                                   {"GuildsLifetime", 77},
                                   {"GuildInvite", 79},
                                   {"RequestToGuild", 80},
                                   {"FragmentsDonationLifeTime", 81},
                                   {"PowerUps", 82},
                                   {"IsBot", 83},
                                   {"LastTimeLogin", 84},
                                   {"Language", 85},
                                   {"OneSignalUserId", 86},
                                   {"ExcludedFriends", 87},
                                   {"OneSignalNotifications", 88},
                                   {"RecipesCompleted", 89},
                                   {"LastTimeCollectVideoReward", 90},
                                   {"VideoRewardReducedCount", 91},
                                   {"VideoRewardReducedCountToday", 92},
                                   {"LastTimeReducedVideoRewardCooldown", 93},
                                   {"HiredBossRewards", 94},
                                   {"DonationTicket", 95},
                                   {"DonationTicketLifeTime", 96},
                                   {"LastGuildRaidRanking", 97},
                                   {"HasGuildRaidRewardToCollect", 98},
                                   {"GuildRaidLifeTime", 99},
                                   {"SystemMemorySize", 100},
                                   {"OperatinalSystem", 101},
                                   {"DeviceModel", 102},
                                   {"MaxBossTier", 103},
                                   {"TimeZoneStandartName", 107},
                                   {"MineralFragments", 109},
                                   {"HiredBossReward", 116},
                                   {"OfferData", 117},
                                   {"ReadedGlobalMessages", 118},
                                   {"VipData", 119},
                                   {"LevelPlayedInfo", 120},
                                   {"GoogleId", 121},
                                   {"GameCenterId", 122},
                                   {"PlayedLevels", 123},
                                   {"GaveVipRecurrentReward", 124},
                                   {"LastLuckyCharmRefill", 125},
                                   {"FinishedItemSkinsTutorial", 126},
                                   {"Tickets", 127},
                                   {"Vouchers", 128},
                                   {"IsAdministrator", 129},
                                   {"LastFreeTicket", 130},
                                   {"DisplayFreeTicket", 131},
                                   {"MultiplayerData", 132},
                                   {"MaxBossRank", 133},
                                   {"ShouldTrack", 134},
                                   {"GuildSkillData", 135}},
                                  905);
    ExpectKeys<POCO::PlayerModelList>({{"Players", 0}}, 905);
    ExpectKeys<POCO::ReplaceNameModel>({{"PlayerId", 0}, {"PlayerNameToSet", 1}, {"BossesNamesToSet", 2}}, 905);
}

namespace {

// msgpack-cxx's reading of one member, compared with the member, nested records and lists included.
void ExpectSame(const msgpack::object& o, const Wire::Text& v, const std::string& where);
void ExpectSame(const msgpack::object& o, const std::string& v, const std::string& where);
void ExpectSame(const msgpack::object& o, bool v, const std::string& where);
void ExpectSame(const msgpack::object& o, const Wire::Reserved&, const std::string& where);
void ExpectSame(const msgpack::object& o, const Platform::DateTime& v, const std::string& where);
template <class I>
requires std::is_integral_v<I> || std::is_enum_v<I>
void ExpectSame(const msgpack::object& o, I v, const std::string& where);
template <class T>
void ExpectSame(const msgpack::object& o, const std::optional<T>& v, const std::string& where);
template <class T>
void ExpectSame(const msgpack::object& o, const std::vector<T>& v, const std::string& where);
template <class K, class V>
void ExpectSame(const msgpack::object& o, const std::map<K, V>& v, const std::string& where);
template <Wire::Record R>
void ExpectSame(const msgpack::object& o, const std::shared_ptr<R>& v, const std::string& where);
template <Wire::Record R>
void ExpectSame(const msgpack::object& o, const R& record, const std::string& where);

void ExpectSame(const msgpack::object& o, const Wire::Text& v, const std::string& where) {
    if (!v) {
        EXPECT_TRUE(o.is_nil()) << where;
    } else {
        ExpectSame(o, *v, where);
    }
}
void ExpectSame(const msgpack::object& o, const std::string& v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::STR) << where;
    EXPECT_EQ(o.as<std::string>(), v) << where;
}
void ExpectSame(const msgpack::object& o, bool v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::BOOLEAN) << where;
    EXPECT_EQ(o.as<bool>(), v) << where;
}
void ExpectSame(const msgpack::object& o, const Wire::Reserved&, const std::string& where) {
    EXPECT_TRUE(o.is_nil()) << where;
}
void ExpectSame(const msgpack::object& o, const Platform::DateTime& v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::EXT) << where;
    const timespec ts = o.as<timespec>();
    const std::int64_t ticks =
        Platform::DateTime::UnixEpochTicks + std::int64_t{ts.tv_sec} * 10'000'000 + ts.tv_nsec / 100;
    EXPECT_EQ(ticks, v.ToUniversalTime().Ticks()) << where;
}
template <class I>
requires std::is_integral_v<I> || std::is_enum_v<I>
void ExpectSame(const msgpack::object& o, I v, const std::string& where) {
    ASSERT_TRUE(o.type == msgpack::type::POSITIVE_INTEGER || o.type == msgpack::type::NEGATIVE_INTEGER) << where;
    EXPECT_EQ(o.as<std::int64_t>(), static_cast<std::int64_t>(v)) << where;
}
template <class T>
void ExpectSame(const msgpack::object& o, const std::optional<T>& v, const std::string& where) {
    if (!v) {
        EXPECT_TRUE(o.is_nil()) << where;
    } else {
        ExpectSame(o, *v, where);
    }
}
template <class T>
void ExpectSame(const msgpack::object& o, const std::vector<T>& v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::ARRAY) << where;
    ASSERT_EQ(o.via.array.size, v.size()) << where;
    for (std::size_t i = 0; i < v.size(); ++i) {
        ExpectSame(o.via.array.ptr[i], v[i], where + "[" + std::to_string(i) + "]");
    }
}
template <class K, class V>
void ExpectSame(const msgpack::object& o, const std::map<K, V>& v, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::MAP) << where;
    ASSERT_EQ(o.via.map.size, v.size()) << where;
    std::size_t i = 0;
    for (const auto& [key, value] : v) {
        ExpectSame(o.via.map.ptr[i].key, key, where + " key");
        ExpectSame(o.via.map.ptr[i].val, value, where + " value");
        ++i;
    }
}
template <Wire::Record R>
void ExpectSame(const msgpack::object& o, const std::shared_ptr<R>& v, const std::string& where) {
    if (!v) {
        EXPECT_TRUE(o.is_nil()) << where;
    } else {
        ExpectSame(o, *v, where);
    }
}
template <Wire::Record R>
void ExpectSame(const msgpack::object& o, const R& record, const std::string& where) {
    ASSERT_EQ(o.type, msgpack::type::ARRAY) << where;
    const msgpack::object_array& array = o.via.array;
    ASSERT_EQ(array.size, Wire::RecordLayout<R>::Length) << where;
    std::vector<bool> used(array.size, false);
    const auto check = [&](const auto& e) {
        constexpr std::size_t key = std::remove_cvref_t<decltype(e)>::Index;
        used[key] = true;
        ExpectSame(array.ptr[key], record.*(e.Pointer), where + "." + std::string(e.Name));
    };
    std::apply([&](const auto&... e) { (check(e), ...); }, Wire::RecordLayout<R>::Entries);
    for (std::uint32_t i = 0; i < array.size; ++i) {
        if (!used[i]) {
            EXPECT_TRUE(array.ptr[i].is_nil()) << where << " gap " << i;
        }
    }
}

}  // namespace

// Every member of the profile set, nested records two levels deep: the bytes come back the same,
// and an independent decoder finds every member at its key with its value.
TEST(PlayerProfile, AFullProfileRoundTripsAndMsgpackCxxAgrees) {
    const POCO::PlayerModel full = Filled<POCO::PlayerModel>();
    const Bytes bytes = Write(full);
    std::size_t readSize = 0;
    const auto back = Read<POCO::PlayerModel>(bytes, &readSize);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(readSize, bytes.size());
    EXPECT_EQ(Write(*back), bytes);
    ASSERT_TRUE(back->Bosses.has_value());
    EXPECT_EQ((*back->Bosses)[0]->Name, (*full.Bosses)[0]->Name);
    EXPECT_EQ(back->MultiplayerData->League, full.MultiplayerData->League);

    const msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ExpectSame(handle.get(), *back, "PlayerModel");
    ExpectSame(handle.get(), full, "PlayerModel");
}

TEST(PlayerProfile, AFreshProfileIsTheDocumentedArray) {
    const Bytes bytes = Write(POCO::PlayerModel{});
    const msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const msgpack::object& root = handle.get();
    ASSERT_EQ(root.type, msgpack::type::ARRAY);
    ASSERT_EQ(root.via.array.size, 905u);
    // Keys without a member, then the kinds of the defaults, transcribed from the key table.
    for (const int key :
         {13, 14, 15, 23, 24, 46, 72, 73, 78, 104, 105, 106, 108, 110, 111, 112, 113, 114, 115, 136, 137, 500, 899}) {
        EXPECT_TRUE(root.via.array.ptr[key].is_nil()) << key;
    }
    for (const int key : {0, 1, 5, 7, 8, 12, 16, 18, 22, 47, 67, 75, 85, 121, 132, 135}) {
        EXPECT_TRUE(root.via.array.ptr[key].is_nil()) << key;
    }
    for (const int key : {2, 3, 6, 9, 10, 11, 17, 44, 45, 48, 99, 103, 127, 128, 133}) {
        EXPECT_EQ(root.via.array.ptr[key].type, msgpack::type::POSITIVE_INTEGER) << key;
        EXPECT_EQ(root.via.array.ptr[key].as<int>(), 0) << key;
    }
    for (const int key : {25, 39, 42, 83, 98, 124, 126, 129, 131, 134}) {
        EXPECT_EQ(root.via.array.ptr[key].type, msgpack::type::BOOLEAN) << key;
    }
    for (const int key : {4, 43, 76, 84, 90, 93, 125, 130}) {
        EXPECT_EQ(root.via.array.ptr[key].type, msgpack::type::EXT) << key;
    }
    EXPECT_TRUE(std::equal(bytes.end() - 5, bytes.end(), EmptyEnvelope().begin()));
    const auto back = Read<POCO::PlayerModel>(bytes);
    EXPECT_EQ(Write(*back), bytes);
    EXPECT_EQ(back->CreationTime.Ticks(), 0);
}

TEST(PlayerProfile, ShortLongAndNoisyArrays) {
    std::size_t readSize = 0;
    const auto empty = Read<POCO::PlayerModel>(FromHex("90"), &readSize);
    EXPECT_EQ(readSize, 1u);
    EXPECT_FALSE(empty->Id.has_value());
    EXPECT_FALSE(empty->Progression.has_value());

    // 137 elements fill every member and leave the envelope empty.
    POCO::PlayerModel full = Filled<POCO::PlayerModel>();
    full.Error = "e";
    full.ServerTime = 0;
    full.MaintenanceTime = 0;
    full.Message.reset();
    full.MaintenanceHappened = false;
    const Bytes bytes = Write(full);
    const std::size_t tail = 763 + 6;  // keys 137 to 899, then the envelope "e", 0, 0, nil, false
    ASSERT_TRUE(std::equal(bytes.end() - 6, bytes.end(), FromHex("a1 65 00 00 c0 c2").begin()));
    const Bytes first137 =
        Concat({FromHex("dc 00 89"), Bytes(bytes.begin() + 3, bytes.end() - static_cast<std::ptrdiff_t>(tail))});
    const auto members = Read<POCO::PlayerModel>(first137, &readSize);
    EXPECT_EQ(readSize, first137.size());
    EXPECT_FALSE(members->Error.has_value());
    full.Error.reset();
    EXPECT_EQ(Write(*members), Write(full));

    // A value at a key without a member is skipped, whatever it holds; so is everything past key 904.
    const Bytes noisy = FromHex(
        "dc 00 11 c0 c0 07 00 d6 ff 00 00 00 00 c0 00 a4 47 72 69 6d c0 00 00 00 c0"
        " 92 01 a1 78 81 01 02 c3 91 05");
    const auto read = Read<POCO::PlayerModel>(noisy, &readSize);
    EXPECT_EQ(readSize, noisy.size());
    EXPECT_EQ(read->Name, "Grim");
    EXPECT_EQ(read->Experience, 7);
    EXPECT_EQ(read->Progression, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(read->CreationTime, Platform::DateTime::UnixEpoch);
    EXPECT_FALSE(read->Bosses.has_value());

    POCO::PlayerModel small;
    small.Name = "Grim";
    const Bytes written = Write(small);
    const Bytes longer =
        Concat({FromHex("dc 03 8b"), Bytes(written.begin() + 3, written.end()), FromHex("92 01 02 c0")});
    EXPECT_EQ(Write(*Read<POCO::PlayerModel>(longer, &readSize)), written);
    EXPECT_EQ(readSize, longer.size());
}

// A null list stays null, a missing number is a decode error rather than a zero.
TEST(PlayerProfile, NilAtAListIsNullAndNilAtANumberFails) {
    POCO::PlayerModel profile;
    profile.Progression = std::vector<std::int32_t>{};
    profile.Bosses.emplace();
    const auto back = Read<POCO::PlayerModel>(Write(profile));
    ASSERT_TRUE(back->Progression.has_value());
    EXPECT_TRUE(back->Progression->empty());
    EXPECT_TRUE(back->Bosses->empty());
    EXPECT_FALSE(back->Inventory.has_value());
    const Bytes nilExperience = Concat({FromHex("93 c0 c0 c0")});
    EXPECT_THROW(Read<POCO::PlayerModel>(nilExperience), Platform::MsgPack::DecodeError);
    EXPECT_FALSE(Read<POCO::PlayerModel>(FromHex("91 c0"))->Id.has_value());
}

TEST(PlayerList, WireForms) {
    POCO::PlayerModelList list;
    EXPECT_EQ(Write(list), Answer(FromHex("c0"), 1, EmptyEnvelope()));
    list.Players.emplace();
    EXPECT_EQ(Write(list).size(), 908u);
    EXPECT_EQ(Write(list), Answer(FromHex("90"), 1, EmptyEnvelope()));
    list.Players->push_back(std::make_shared<POCO::PlayerModel>());
    list.Players->push_back(nullptr);
    const auto back = Read<POCO::PlayerModelList>(Write(list));
    ASSERT_EQ(back->Players->size(), 2u);
    EXPECT_EQ((*back->Players)[1], nullptr);
    EXPECT_FALSE(Read<POCO::PlayerModelList>(FromHex("90"))->Players.has_value());

    POCO::ReplaceNameModel rename;
    rename.BossesNamesToSet = std::map<std::int32_t, Wire::Text>{{7, "b"}, {3, "a"}};
    EXPECT_EQ(Write(rename), Answer(FromHex("c0 c0 82 03 a1 61 07 a1 62"), 3, EmptyEnvelope()));
}
