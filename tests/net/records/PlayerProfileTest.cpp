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
    {
        using R = POCO::PlayerModel;
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::UniqueDeviceId>("UniqueDeviceId", 1),
                       Pin<R, &R::Experience>("Experience", 2),
                       Pin<R, &R::LifetimeExperience>("LifetimeExperience", 3),
                       Pin<R, &R::CreationTime>("CreationTime", 4),
                       Pin<R, &R::FacebookId>("FacebookId", 5),
                       Pin<R, &R::AvatarId>("AvatarId", 6),
                       Pin<R, &R::Name>("Name", 7),
                       Pin<R, &R::Nickname>("Nickname", 8),
                       Pin<R, &R::SoftCurrency>("SoftCurrency", 9),
                       Pin<R, &R::HardCurrency>("HardCurrency", 10),
                       Pin<R, &R::InventoryUpgrades>("InventoryUpgrades", 11),
                       Pin<R, &R::LootInfo>("LootInfo", 12),
                       Pin<R, &R::Progression>("Progression", 16),
                       Pin<R, &R::ExtraBossSlots>("ExtraBossSlots", 17),
                       Pin<R, &R::Bosses>("Bosses", 18),
                       Pin<R, &R::Fragments>("Fragments", 19),
                       Pin<R, &R::Inventory>("Inventory", 20),
                       Pin<R, &R::Minerals>("Minerals", 21),
                       Pin<R, &R::Potions>("Potions", 22),
                       Pin<R, &R::FinishedInitialTutorial>("FinishedInitialTutorial", 25),
                       Pin<R, &R::FinishedBossCreationTutorial>("FinishedBossCreationTutorial", 26),
                       Pin<R, &R::FinishedWorldMapTutorial>("FinishedWorldMapTutorial", 27),
                       Pin<R, &R::FinishedClassSkillTutorial>("FinishedClassSkillTutorial", 28),
                       Pin<R, &R::FinishedInventoryTutorial>("FinishedInventoryTutorial", 29),
                       Pin<R, &R::FinishedOptionalObjectivesTutorial>("FinishedOptionalObjectivesTutorial", 30),
                       Pin<R, &R::FinishedCraftingTutorial>("FinishedCraftingTutorial", 31),
                       Pin<R, &R::FinishedGroupTasksTutorial>("FinishedGroupTasksTutorial", 32),
                       Pin<R, &R::FinishedSecondBossCreationTutorial>("FinishedSecondBossCreationTutorial", 33),
                       Pin<R, &R::FinishedRaidTutorial>("FinishedRaidTutorial", 34),
                       Pin<R, &R::FinishedShopTutorial>("FinishedShopTutorial", 35),
                       Pin<R, &R::FinishedMailTutorial>("FinishedMailTutorial", 36),
                       Pin<R, &R::FinishedQuestsTutorial>("FinishedQuestsTutorial", 37),
                       Pin<R, &R::FinishedBossForHireTutorial>("FinishedBossForHireTutorial", 38),
                       Pin<R, &R::FinishGlobalWarTutorial>("FinishGlobalWarTutorial", 39),
                       Pin<R, &R::FinishedGuildTutorial>("FinishedGuildTutorial", 40),
                       Pin<R, &R::FinishedGuildRaidTutorial>("FinishedGuildRaidTutorial", 41),
                       Pin<R, &R::FinishedPlaythroughTutorial>("FinishedPlaythroughTutorial", 42),
                       Pin<R, &R::LastCollectedLoginRewardTime>("LastCollectedLoginRewardTime", 43),
                       Pin<R, &R::LastCollectedLoginRewardIndex>("LastCollectedLoginRewardIndex", 44),
                       Pin<R, &R::LastCollectedLoginRewardBundleId>("LastCollectedLoginRewardBundleId", 45),
                       Pin<R, &R::OverloadedItems>("OverloadedItems", 47),
                       Pin<R, &R::Playthrough>("Playthrough", 48),
                       Pin<R, &R::LevelConditionsCompleted>("LevelConditionsCompleted", 49),
                       Pin<R, &R::UnlockedAchievements>("UnlockedAchievements", 50),
                       Pin<R, &R::CollectedAchievements>("CollectedAchievements", 51),
                       Pin<R, &R::SoftCurrencyLifetime>("SoftCurrencyLifetime", 52),
                       Pin<R, &R::HardCurrencyLifetime>("HardCurrencyLifetime", 53),
                       Pin<R, &R::LevelLifetime>("LevelLifetime", 54),
                       Pin<R, &R::UsedPotionsLifetime>("UsedPotionsLifetime", 55),
                       Pin<R, &R::BoughtPotionsLifeTime>("BoughtPotionsLifeTime", 56),
                       Pin<R, &R::TimeRaidsLifeTime>("TimeRaidsLifeTime", 57),
                       Pin<R, &R::SoldItemsLifeTime>("SoldItemsLifeTime", 58),
                       Pin<R, &R::CraftItemsLifeTime>("CraftItemsLifeTime", 59),
                       Pin<R, &R::DefeatedHeroesWarriorLifetime>("DefeatedHeroesWarriorLifetime", 60),
                       Pin<R, &R::DefeatedHeroesMageLifetime>("DefeatedHeroesMageLifetime", 61),
                       Pin<R, &R::DefeatedHeroesArcherLifetime>("DefeatedHeroesArcherLifetime", 62),
                       Pin<R, &R::DefeatedHeroesSkeletonLifetime>("DefeatedHeroesSkeletonLifetime", 63),
                       Pin<R, &R::DefeatedHeroesDragonLifetime>("DefeatedHeroesDragonLifetime", 64),
                       Pin<R, &R::DefeatedHeroesSquidLifetime>("DefeatedHeroesSquidLifetime", 65),
                       Pin<R, &R::UnlockedTitles>("UnlockedTitles", 66),
                       Pin<R, &R::Messages>("Messages", 67),
                       Pin<R, &R::Friends>("Friends", 68),
                       Pin<R, &R::FriendsRequestsSent>("FriendsRequestsSent", 69),
                       Pin<R, &R::FriendsRequestsReceived>("FriendsRequestsReceived", 70),
                       Pin<R, &R::DailyQuests>("DailyQuests", 71),
                       Pin<R, &R::HardCurrencyPacks>("HardCurrencyPacks", 74),
                       Pin<R, &R::Guild>("Guild", 75),
                       Pin<R, &R::LastTimeRequestFragment>("LastTimeRequestFragment", 76),
                       Pin<R, &R::GuildsLifetime>("GuildsLifetime", 77),
                       Pin<R, &R::GuildInvite>("GuildInvite", 79),
                       Pin<R, &R::RequestToGuild>("RequestToGuild", 80),
                       Pin<R, &R::FragmentsDonationLifeTime>("FragmentsDonationLifeTime", 81),
                       Pin<R, &R::PowerUps>("PowerUps", 82),
                       Pin<R, &R::IsBot>("IsBot", 83),
                       Pin<R, &R::LastTimeLogin>("LastTimeLogin", 84),
                       Pin<R, &R::Language>("Language", 85),
                       Pin<R, &R::OneSignalUserId>("OneSignalUserId", 86),
                       Pin<R, &R::ExcludedFriends>("ExcludedFriends", 87),
                       Pin<R, &R::OneSignalNotifications>("OneSignalNotifications", 88),
                       Pin<R, &R::RecipesCompleted>("RecipesCompleted", 89),
                       Pin<R, &R::LastTimeCollectVideoReward>("LastTimeCollectVideoReward", 90),
                       Pin<R, &R::VideoRewardReducedCount>("VideoRewardReducedCount", 91),
                       Pin<R, &R::VideoRewardReducedCountToday>("VideoRewardReducedCountToday", 92),
                       Pin<R, &R::LastTimeReducedVideoRewardCooldown>("LastTimeReducedVideoRewardCooldown", 93),
                       Pin<R, &R::HiredBossRewards>("HiredBossRewards", 94),
                       Pin<R, &R::DonationTicket>("DonationTicket", 95),
                       Pin<R, &R::DonationTicketLifeTime>("DonationTicketLifeTime", 96),
                       Pin<R, &R::LastGuildRaidRanking>("LastGuildRaidRanking", 97),
                       Pin<R, &R::HasGuildRaidRewardToCollect>("HasGuildRaidRewardToCollect", 98),
                       Pin<R, &R::GuildRaidLifeTime>("GuildRaidLifeTime", 99),
                       Pin<R, &R::SystemMemorySize>("SystemMemorySize", 100),
                       Pin<R, &R::OperatinalSystem>("OperatinalSystem", 101),
                       Pin<R, &R::DeviceModel>("DeviceModel", 102),
                       Pin<R, &R::MaxBossTier>("MaxBossTier", 103),
                       Pin<R, &R::TimeZoneStandartName>("TimeZoneStandartName", 107),
                       Pin<R, &R::MineralFragments>("MineralFragments", 109),
                       Pin<R, &R::HiredBossReward>("HiredBossReward", 116),
                       Pin<R, &R::OfferData>("OfferData", 117),
                       Pin<R, &R::ReadedGlobalMessages>("ReadedGlobalMessages", 118),
                       Pin<R, &R::VipData>("VipData", 119),
                       Pin<R, &R::LevelPlayedInfo>("LevelPlayedInfo", 120),
                       Pin<R, &R::GoogleId>("GoogleId", 121),
                       Pin<R, &R::GameCenterId>("GameCenterId", 122),
                       Pin<R, &R::PlayedLevels>("PlayedLevels", 123),
                       Pin<R, &R::GaveVipRecurrentReward>("GaveVipRecurrentReward", 124),
                       Pin<R, &R::LastLuckyCharmRefill>("LastLuckyCharmRefill", 125),
                       Pin<R, &R::FinishedItemSkinsTutorial>("FinishedItemSkinsTutorial", 126),
                       Pin<R, &R::Tickets>("Tickets", 127),
                       Pin<R, &R::Vouchers>("Vouchers", 128),
                       Pin<R, &R::IsAdministrator>("IsAdministrator", 129),
                       Pin<R, &R::LastFreeTicket>("LastFreeTicket", 130),
                       Pin<R, &R::DisplayFreeTicket>("DisplayFreeTicket", 131),
                       Pin<R, &R::MultiplayerData>("MultiplayerData", 132),
                       Pin<R, &R::MaxBossRank>("MaxBossRank", 133),
                       Pin<R, &R::ShouldTrack>("ShouldTrack", 134),
                       Pin<R, &R::GuildSkillData>("GuildSkillData", 135)},
                      905);
    }
    {
        using R = POCO::PlayerModelList;
        ExpectKeys<R>({Pin<R, &R::Players>("Players", 0)},
                      905);
    }
    {
        using R = POCO::ReplaceNameModel;
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::PlayerNameToSet>("PlayerNameToSet", 1),
                       Pin<R, &R::BossesNamesToSet>("BossesNamesToSet", 2)},
                      905);
    }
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
// Walks the record's key table to find each member in the array: the table itself is not the
// expectation here, since the profile's keys are pinned above member by member where the bytes put
// them, so a member the table swapped with another fails there and, through the filler's values of
// their own, here.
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
    Wire::Apply([&](const auto&... e) { (check(e), ...); }, Wire::RecordLayout<R>::Entries);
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

// The filler's nested copies hold values of their own: two bosses of one profile, and a boss and the
// records nested in it, differ member by member, so a formatter that wrote one in the other's place
// would not write the same bytes.
TEST(PlayerProfile, EachNestedCopyOfAFilledProfileHoldsItsOwnValues) {
    const POCO::PlayerModel full = Filled<POCO::PlayerModel>();
    ASSERT_TRUE(full.Bosses.has_value());
    ASSERT_EQ(full.Bosses->size(), 2u);
    const POCO::BossModel& first = *(*full.Bosses)[0];
    const POCO::BossModel& second = *(*full.Bosses)[1];
    EXPECT_NE(first.Name, second.Name);
    EXPECT_NE(Write(first), Write(second));
    POCO::PlayerModel swapped = full;
    std::swap((*swapped.Bosses)[0], (*swapped.Bosses)[1]);
    EXPECT_NE(Write(swapped), Write(full));
    // The same record type at two depths: the profile's own name and a boss's are not one text.
    EXPECT_NE(full.Name, first.Name);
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
