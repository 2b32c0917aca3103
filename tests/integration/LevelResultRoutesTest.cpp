// The end of a level against the development server over real HTTP: a won level pays its
// conditions' rewards and a chest into the stored player (kept across a restart), a failed one
// pays nothing, the loot of a won level doubles once for its price, and results for a level the
// player is not playing are refused without touching the player.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/inventory/Potion.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/net/CurlHttpTransport.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "support/DevServerProcess.h"
#include "support/HttpStepping.h"
#include "support/TempContent.h"

namespace {

// Two levels: the first pays 300 gold, 2 rubies and 120 experience for its obligatory conditions
// and 40 gold more for its optional one; the second costs 5 rubies to double, prices its
// power-ups at 100 gold (health), 150 gold (attack), 6 rubies (loot) and 7 rubies (experience) and
// has an optional condition that pays nothing.
constexpr const char* Locations = R"json([
  {"Id": 11, "Name": "Swamp", "SceneName": "Game", "Levels": [
    {"Id": 1101, "Name": "Swamp 1", "IsActive": true, "LevelConditionsSerialized": [
      "{\"$type\":\"KillAllHeroesAllSpawnPointsCondition\",\"Id\":110101,\"Rewards\":{\"SoftCurrency\":300,\"Xp\":120}}",
      "{\"$type\":\"StayAliveCondition\",\"Id\":110102,\"CanOnlyFail\":true,\"Rewards\":{\"HardCurrency\":2}}",
      "{\"$type\":\"SurviveTimeCondition\",\"Id\":110103,\"IsOptional\":true,\"TimeToSurvive\":60,\"Rewards\":{\"SoftCurrency\":40}}"
    ]},
    {"Id": 1102, "Name": "Swamp 2", "IsActive": true, "DoubleLootPrice": 5, "LuckyCharmRate": 3, "PowerUpHealthPrice": 100,
     "PowerUpAttackPrice": 150, "PowerUpLootPrice": 6, "PowerUpXpPrice": 7, "LevelConditionsSerialized": [
      "{\"$type\":\"KillAllHeroesAllSpawnPointsCondition\",\"Id\":110201,\"Rewards\":{\"SoftCurrency\":500,\"HardCurrency\":4,\"Xp\":200}}",
      "{\"$type\":\"SurviveTimeCondition\",\"Id\":110202,\"IsOptional\":true,\"TimeToSurvive\":60}"
    ]},
    {"Id": 1103, "Name": "Swamp 3", "IsActive": true, "ShopBoosterToDrop": 7, "ChanceToDropShopBooster": 1.0},
    {"Id": 1104, "Name": "Swamp 4", "IsActive": true, "ShopBoosterToDrop": 7, "ChanceToDropShopBooster": 0.5},
    {"Id": 1105, "Name": "Swamp 5", "IsActive": true, "LuckyCharmRate": 3}
  ]}
])json";

// The power-ups of the content: health and attack for gold, loot and experience for rubies.
constexpr const char* PowerUps = R"json([
  {"Id": 1, "Type": 0, "Multiplier": 0.25, "CurrencyType": 1},
  {"Id": 2, "Type": 1, "Multiplier": 0.25, "CurrencyType": 1},
  {"Id": 3, "Type": 2, "Multiplier": 0.5, "CurrencyType": 2},
  {"Id": 4, "Type": 3, "Multiplier": 0.5, "CurrencyType": 2}
])json";

// The mode minions of the third and fourth levels; level 99 is not in the content.
constexpr const char* SinglePlayerChests = R"json({"Chests": [
  {"LevelId": 1103, "Minions": [{"ArchetypeId": 1, "ModelId": 101, "DropChance": 0.2},
                                {"ArchetypeId": 2, "ModelId": 201, "DropChance": 0.1}]},
  {"LevelId": 99, "Minions": [{"ArchetypeId": 3, "ModelId": 301}]},
  {"LevelId": 1104, "Minions": [{"ArchetypeId": 4, "ModelId": 401}]}
]})json";

// The fifth level is a minigame played for 4 tickets (its first entry; the second is not read).
constexpr const char* Minigames = R"json({"Levels": [{"LevelId": 1105, "Tickets": 4}, {"LevelId": 1105, "Tickets": 1}]})json";

// The ranked level, whose location stands in the ranked configuration: its high-score condition
// pays 200 gold and 100 experience.
constexpr const char* RankedConfig = R"json({"LevelsConfig": [{"Location": {"Id": 90, "Name": "Ranked Arena", "SceneName": "Game",
  "Levels": [{"Id": 100001, "Name": "Ranked Arena 1", "IsActive": true, "LevelConditionsSerialized": [
    "{\"$type\":\"HighScoreCondition\",\"Id\":10000101,\"Rewards\":{\"SoftCurrency\":200,\"Xp\":100}}"
  ]}]}, "RankedRewards": []}]})json";

// Two optional-objective achievements: one objective of any level, and both optional conditions of
// the first two levels.
constexpr const char* Achievements = R"json({"Achievements": [
  {"Id": 50, "Type": 5, "ValueRequired": [1], "SoftCurrencyReward": 100},
  {"Id": 51, "Type": 6, "ValueRequired": [110103, 110202], "SoftCurrencyReward": 200},
  {"Id": 52, "Type": 9, "ValueRequired": [1], "BossClass": 2, "BossRace": 1, "SoftCurrencyReward": 300}
]})json";

const Wire::IFormatterResolver& Resolver() { return Corvane::Network::RecordResolvers::Composite(); }

class LevelResultRoutesTest : public ::testing::Test {
public:
    void SetUp() override {
        content.Write("holder/Locations.json", Locations);
        content.Write("holder/PowerUps.json", PowerUps);
        content.Write("holder/AchievementCollection.json", Achievements);
        content.Write("bundles/multiplayer/scriptableobjects/misc/SinglePlayerChests.json", SinglePlayerChests);
        content.Write("bundles/scriptableobjects/misc/RankedConfig.json", RankedConfig);
        content.Write("bundles/scriptableobjects/misc/MinigamesConfiguration.json", Minigames);
        content.Write("bundles/scriptableobjects/essential/MiscConfiguration.json", R"json({"MaxSimultaneousRaid": 5})json");
        ASSERT_TRUE(server.Start({"--content", content.Root().string()})) << server.Problem();
        TO::CreatePlayer::CreatePlayerTO create;
        create.UDID = "level-device";
        create.Name = "Victor";
        ASSERT_EQ(Post("create", create).Status, 200);
        const auto created = Load();
        ASSERT_TRUE(created && created->Id);
        playerId = *created->Id;
        TO::Bosses::AddBossTO add;
        add.PlayerId = playerId;
        add.BossName = "Vex";
        add.UnitType = std::make_shared<POCO::UnitType>();
        add.UnitType->Class = POCO::UnitClassNew::Warrior;
        const Answer added = Post("add_boss", add);
        ASSERT_EQ(added.Status, 200);
        const auto boss = Decode<POCO::BossModel>(added);
        ASSERT_TRUE(boss);
        bossId = boss->Id;
        // This content has no boss configuration, so no cap fills a new boss's lucky charms: enough
        // for every opening of a test, arranged as the server would have left them.
        auto player = Load();
        ASSERT_TRUE(player && player->Bosses && !player->Bosses->empty());
        (*player->Bosses)[0]->LuckyCharm = 1000;
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }

    struct Answer {
        int Status = 0;
        std::vector<std::uint8_t> Body;
    };

    template <class T>
    Answer Post(const std::string& action, const T& record) {
        return PostBytes(action, Wire::MessagePackSerializer::Serialize(record, Resolver()));
    }
    Answer PostBytes(const std::string& action, std::vector<std::uint8_t> body) {
        auto data = Platform::HttpRequestData::Post(server.BaseUrl() + "api/player/" + action, std::move(body),
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = transport.Send(std::move(data));
        EXPECT_TRUE(TestSupport::StepUntilDone(transport, *request));
        return {request->Status(), request->Body()};
    }

    template <class T>
    static std::shared_ptr<T> Decode(const Answer& answer) {
        std::shared_ptr<T> record;
        if (!Wire::MessagePackSerializer::TryDeserialize<T>(std::span(answer.Body), record, nullptr, Resolver())) {
            return nullptr;
        }
        return record;
    }

    // The reward a level result answers, after the level was opened; null (and a failure) when the
    // result is refused.
    template <class T>
    std::shared_ptr<POCO::RewardInfo> OpenedThen(const std::string& action, const T& result) {
        EXPECT_EQ(Open(result.LevelId).Status, 200);
        const Answer answer = Post(action, result);
        EXPECT_EQ(answer.Status, 200) << action;
        return answer.Status == 200 ? Decode<POCO::RewardInfo>(answer) : nullptr;
    }

    std::shared_ptr<POCO::PlayerModel> Load() {
        TO::Retrieve::RetrieveByUniqueDeviceIdTO retrieve;
        retrieve.UniqueDeviceId = "level-device";
        return Decode<POCO::PlayerModel>(Post("retrieve_by_unique_device_id", retrieve));
    }

    Answer Open(int levelId, std::vector<std::int32_t> powerUps = {}) {
        TO::Level::OpenLevelTO open;
        open.PlayerId = playerId;
        open.BossId = bossId;
        open.LevelId = levelId;
        open.EquipedPotionId = openedPotion;
        if (!powerUps.empty()) open.PowerUps.emplace(std::move(powerUps));
        // The level's lucky-charm rate (3 for 1102 of this content, none for the others).
        open.LuckyCharmSpent = levelId == 1102 ? 3 : 0;
        return Post("open_level", open);
    }

    // The potion an opening takes into the level: the client sends the boss's equipped one, and the
    // server equips what it is sent.
    std::int32_t openedPotion = 0;

    void Quit(int levelId) {
        TO::Level::QuitLevelTO quit;
        quit.PlayerId = playerId;
        quit.BossId = bossId;
        quit.LevelId = levelId;
        ASSERT_EQ(Post("quit_level", quit).Status, 200);
    }

    TO::Level::LevelCompleteTO Won(int levelId, int droppedBoosters = 0, std::vector<std::int32_t> optional = {}) const {
        TO::Level::LevelCompleteTO won;
        won.PlayerId = playerId;
        won.BossId = bossId;
        won.LevelId = levelId;
        won.DroppedBoostersQuantity = droppedBoosters;
        won.LevelConditionsCompleted = std::move(optional);
        won.HiredBossPlayerId = "";
        return won;
    }

    TO::Level::LevelFailedTO Lost(int levelId) const {
        TO::Level::LevelFailedTO lost;
        lost.PlayerId = playerId;
        lost.BossId = bossId;
        lost.LevelId = levelId;
        return lost;
    }

    // The stored player's gold, rubies, experience and its boss's experience.
    std::vector<int> Purse() {
        const auto player = Load();
        if (!player || !player->Bosses || player->Bosses->empty()) return {};
        return {player->SoftCurrency, player->HardCurrency, player->Experience, (*player->Bosses)[0]->Experience};
    }

    void SetRubies(int rubies) {
        auto player = Load();
        ASSERT_TRUE(player);
        player->HardCurrency = rubies;
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    // The raided levels cleared, as winning them would have left them, and the boss's lucky charms.
    void ArrangeRaids(std::vector<std::int32_t> cleared, int charms) {
        auto player = Load();
        ASSERT_TRUE(player && player->Bosses && !player->Bosses->empty());
        player->Progression.emplace(std::move(cleared));
        (*player->Bosses)[0]->LuckyCharm = charms;
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    int Charms() {
        const auto player = Load();
        return player && player->Bosses && !player->Bosses->empty() ? (*player->Bosses)[0]->LuckyCharm : -1;
    }

    TestSupport::TempContent content;
    TestSupport::DevServerProcess server;
    Platform::CurlHttpTransport transport;
    std::string playerId;
    std::int32_t bossId = 0;
};

std::vector<int> InstanceIds(const Wire::List<std::shared_ptr<POCO::Item>>& items) {
    std::vector<int> ids;
    if (items) {
        for (const auto& item : *items) ids.push_back(item->InstanceId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(LevelResultRoutesTest, AWonLevelPaysItsConditionsAndAChestIntoTheStoredPlayer) {
    const auto reward = OpenedThen("level_complete", Won(1101));
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->Error);
    // The optional condition was not named as completed: its 40 gold stay out.
    EXPECT_EQ(reward->SoftCurrency, 300);
    EXPECT_EQ(reward->HardCurrency, 2);
    EXPECT_EQ(reward->Experience, 120);
    EXPECT_TRUE(reward->HasEnoughSpaceForItems);
    ASSERT_TRUE(reward->BoosterReward);
    ASSERT_EQ(reward->BoosterReward->size(), 1u);
    const auto& chest = *(*reward->BoosterReward)[0];
    ASSERT_TRUE(chest.Items && chest.Items->size() == 1u);
    ASSERT_TRUE(chest.Minerals && chest.Minerals->size() == 1u);
    const int pieceId = (*chest.Items)[0]->InstanceId;
    EXPECT_GT(pieceId, 0);

    // Kept in SQLite across a restart of the server.
    ASSERT_TRUE(server.Restart({"--content", content.Root().string()})) << server.Problem();
    const auto stored = Load();
    ASSERT_TRUE(stored && stored->Bosses && !stored->Bosses->empty());
    EXPECT_EQ(Purse(), (std::vector<int>{300, 2, 120, 120}));
    EXPECT_EQ(stored->Progression, std::vector<std::int32_t>{1101});
    EXPECT_EQ((*stored->Bosses)[0]->CompletedChaptersIds, std::vector<std::int32_t>{1101});
    EXPECT_EQ(InstanceIds(stored->Inventory), std::vector<int>{pieceId});
    ASSERT_TRUE(stored->Minerals && stored->Minerals->size() == 1u);
    EXPECT_EQ((*stored->Minerals)[0]->Quantity, 1);
}

TEST_F(LevelResultRoutesTest, OptionalConditionsAndCollectedBoostersAddToTheReward) {
    struct Case {
        const char* name;
        int droppedBoosters;
        std::vector<std::int32_t> named;
        int gold;
        std::size_t chests;
    };
    const Case cases[] = {
        {"the optional condition named", 0, {110103}, 340, 1},
        {"an obligatory condition named again", 0, {110101}, 300, 1},
        {"two collected boosters", 2, {}, 300, 3},
        {"a collected count far beyond the cap", 1000000, {}, 300, 5},
        {"a negative collected count", -3, {}, 300, 1},
    };
    for (const Case& c : cases) {
        const auto reward = OpenedThen("level_complete", Won(1101, c.droppedBoosters, c.named));
        ASSERT_TRUE(reward && reward->BoosterReward) << c.name;
        EXPECT_EQ(reward->SoftCurrency, c.gold) << c.name;
        EXPECT_EQ(reward->BoosterReward->size(), c.chests) << c.name;
    }
    // Every chest's piece has an instance id of its own.
    const auto stored = Load();
    const std::vector<int> ids = InstanceIds(stored->Inventory);
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(stored->Progression, std::vector<std::int32_t>{1101});
}

TEST_F(LevelResultRoutesTest, ACertainShopBoosterAndTheLevelsMinionChestJoinTheReward) {
    // A minion by archetype and model.
    using Minion = std::pair<int, int>;
    struct Case {
        const char* name;
        int level;
        std::vector<int> boosters;
        std::vector<Minion> cage;  // empty: no cage at all
    };
    const Case cases[] = {
        {"a certain shop booster and two minions", 1103, {1, 7}, {{1, 101}, {2, 201}}},
        {"a likely shop booster is not paid; one minion", 1104, {1}, {{4, 401}}},
        {"a level no chest entry names", 1101, {1}, {}},
    };
    for (const Case& c : cases) {
        const auto reward = OpenedThen("level_complete", Won(c.level));
        ASSERT_TRUE(reward && reward->BoosterReward) << c.name;
        std::vector<int> boosters;
        for (const auto& booster : *reward->BoosterReward) {
            boosters.push_back(booster->BoosterId);
            // Every chest holds its piece and its mineral.
            EXPECT_TRUE(booster->Items && booster->Items->size() == 1u) << c.name;
            EXPECT_TRUE(booster->Minerals && booster->Minerals->size() == 1u) << c.name;
        }
        EXPECT_EQ(boosters, c.boosters) << c.name;
        if (c.cage.empty()) {
            EXPECT_FALSE(reward->MultiplayerChests && !reward->MultiplayerChests->empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(reward->MultiplayerChests && reward->MultiplayerChests->size() == 1u) << c.name;
        const auto& cage = *reward->MultiplayerChests->front();
        ASSERT_TRUE(cage.Minions) << c.name;
        std::vector<Minion> minions;
        for (const auto& minion : *cage.Minions) minions.push_back({minion->ArchetypeId, minion->ModelId});
        EXPECT_EQ(minions, c.cage) << c.name;
    }
    // The shop booster's piece is a piece of its own.
    const std::vector<int> ids = InstanceIds(Load()->Inventory);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// The client takes a power-up's price from its purse as the player buys it; the opening that takes
// the power-ups in pays the same on the server, or the two purses part.
TEST_F(LevelResultRoutesTest, AnOpeningPaysItsPowerUpsAtTheLevelsPricesAndOneItCannotPayIsRefused) {
    struct Case {
        const char* name;
        int level;
        std::vector<std::int32_t> powerUps;
        int status;
        int goldPaid;
        int rubiesPaid;
    };
    // Each case starts from 300 gold and 10 rubies.
    const Case cases[] = {
        {"health and loot", 1102, {1, 3}, 200, 100, 6},
        {"attack and experience", 1102, {2, 4}, 200, 150, 7},
        {"rubies beyond the purse", 1102, {3, 4}, 409, 0, 0},
        {"gold beyond the purse", 1102, {1, 2, 1}, 409, 0, 0},
        {"a level without prices charges nothing", 1101, {1, 2, 3, 4}, 200, 0, 0},
        {"an unknown power-up costs nothing", 1102, {99}, 200, 0, 0},
    };
    for (const Case& c : cases) {
        auto player = Load();
        ASSERT_TRUE(player);
        player->SoftCurrency = 300;
        player->HardCurrency = 10;
        ASSERT_EQ(server.StorePlayer(*player), 200);
        const std::vector<int> before = Purse();
        EXPECT_EQ(Open(c.level, c.powerUps).Status, c.status) << c.name;
        const std::vector<int> after = Purse();
        ASSERT_EQ(after.size(), 4u) << c.name;
        EXPECT_EQ(after, (std::vector<int>{300 - c.goldPaid, 10 - c.rubiesPaid, before[2], before[3]})) << c.name;
        Quit(c.level);
    }
}

// A play or a raid of a level with a ticket price costs its tickets (a raid's a raid) from the stored
// player and no lucky charms, whatever the request says of either; a client opening or raiding it on
// tickets it lacks, or on charms in their place, opens and raids nothing.
TEST_F(LevelResultRoutesTest, ATicketLevelCostsItsTicketsNotTheTicketsOrCharmsTheRequestNames) {
    struct Case {
        const char* name;
        // 0: an opening; otherwise that many raids.
        int raids;
        int held, namedTickets, namedCharms, status, ticketsLeft;
    };
    const Case cases[] = {
        {"the price", 0, 10, 4, 0, 200, 6},
        {"none named", 0, 10, 0, 0, 200, 6},
        {"charms named instead", 0, 10, 0, 3, 200, 6},
        {"short of the price", 0, 3, 4, 0, 409, 3},
        {"two raids at 4 tickets each", 2, 10, 0, 0, 200, 2},
        {"a raid's charms named are not spent", 1, 4, 0, 3, 200, 0},
        {"two raids, short of the second's tickets", 2, 7, 0, 0, 409, 7},
        {"a raid on charms in the place of the tickets lacking", 1, 3, 0, 3, 409, 3},
        {"a raid with no tickets at all", 1, 0, 0, 6, 409, 0},
    };
    ArrangeRaids({1105}, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = Load();
        ASSERT_TRUE(player);
        player->Tickets = c.held;
        ASSERT_EQ(server.StorePlayer(*player), 200);
        const int charms = Charms();
        const std::size_t pieces = InstanceIds(Load()->Inventory).size();
        if (c.raids == 0) {
            TO::Level::OpenLevelTO open;
            open.PlayerId = playerId;
            open.BossId = bossId;
            open.LevelId = 1105;
            open.EquipedPotionId = -1;
            open.Tickets = c.namedTickets;
            open.LuckyCharmSpent = c.namedCharms;
            EXPECT_EQ(Post("open_level", open).Status, c.status);
        } else {
            TO::Raid::RaidTO raid;
            raid.PlayerId = playerId;
            raid.BossId = bossId;
            raid.LevelId = 1105;
            raid.RaidQuantity = c.raids;
            raid.LuckyCharmSpent = c.namedCharms;
            EXPECT_EQ(Post("raid", raid).Status, c.status);
            // A refused raid pays no chest either.
            if (c.status != 200) {
                EXPECT_EQ(InstanceIds(Load()->Inventory).size(), pieces);
            }
        }
        EXPECT_EQ(Load()->Tickets, c.ticketsLeft);
        EXPECT_EQ(Charms(), charms);
        if (c.raids == 0 && c.status == 200) Quit(1105);
    }
}

// The optional objectives a won level completed are booked on the stored player, only the level's own
// optional conditions among those its result names, and their achievements are paid by that record:
// a client claiming objectives it never completed, in a saved record or in another level's result,
// collects nothing.
TEST_F(LevelResultRoutesTest, OptionalObjectivesAreBookedFromTheWinsAndTheirAchievementsCheckedAgainstThem) {
    const auto collect = [&](std::int32_t id) {
        TO::Achievements::CollectAchievementTO r;
        r.PlayerId = playerId;
        r.AchievementId = id;
        return Post("collect_achievement", r).Status;
    };
    const auto booked = [&] {
        const auto player = Load();
        return player && player->LevelConditionsCompleted ? *player->LevelConditionsCompleted : std::vector<std::int32_t>{};
    };
    // A saved record claiming both objectives books neither.
    auto forged = Load();
    ASSERT_TRUE(forged);
    forged->LevelConditionsCompleted.emplace(std::vector<std::int32_t>{110103, 110202});
    ASSERT_EQ(Post("save_player", *forged).Status, 200);
    EXPECT_EQ(booked(), std::vector<std::int32_t>{});
    EXPECT_EQ(collect(50), 409);
    EXPECT_EQ(collect(51), 409);
    EXPECT_EQ(Load()->SoftCurrency, 0);

    // The first level's win names its optional condition, its obligatory one, the second level's
    // optional one and one no level has: only its own optional one is booked.
    ASSERT_TRUE(OpenedThen("level_complete", Won(1101, 0, {110103, 110101, 110202, 999})));
    EXPECT_EQ(booked(), std::vector<std::int32_t>{110103});
    EXPECT_EQ(collect(51), 409);
    EXPECT_EQ(collect(50), 200);
    EXPECT_EQ(Load()->SoftCurrency, 340 + 100);

    // Won again with it named, it is booked once; the second level's own win books the other.
    ASSERT_TRUE(OpenedThen("level_complete", Won(1101, 0, {110103})));
    ASSERT_TRUE(OpenedThen("level_complete", Won(1102, 0, {110202})));
    EXPECT_EQ(booked(), (std::vector<std::int32_t>{110103, 110202}));
    EXPECT_EQ(collect(51), 200);
    // Kept across a restart.
    ASSERT_TRUE(server.Restart({"--content", content.Root().string()})) << server.Problem();
    EXPECT_EQ(booked(), (std::vector<std::int32_t>{110103, 110202}));
}

TEST_F(LevelResultRoutesTest, AFailedLevelPaysNothingAndEndsThePlay) {
    const auto reward = OpenedThen("level_failed", Lost(1101));
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->SoftCurrency, 0);
    EXPECT_EQ(reward->Experience, 0);
    EXPECT_FALSE(reward->BoosterReward && !reward->BoosterReward->empty());
    EXPECT_EQ(Purse(), (std::vector<int>{0, 0, 0, 0}));
    // The lost level cannot be reported won afterwards.
    EXPECT_EQ(Post("level_complete", Won(1101)).Status, 409);
    EXPECT_EQ(Purse(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(LevelResultRoutesTest, TheLootOfAWonLevelDoublesOnceForItsPrice) {
    SetRubies(5);
    const auto won = OpenedThen("level_complete", Won(1102));
    ASSERT_TRUE(won && won->BoosterReward && !won->BoosterReward->empty());
    EXPECT_EQ(Purse(), (std::vector<int>{500, 9, 200, 200}));

    const Answer doubled = Post("double_loot", Won(1102));
    ASSERT_EQ(doubled.Status, 200);
    const auto again = Decode<POCO::RewardInfo>(doubled);
    ASSERT_TRUE(again && again->BoosterReward && again->BoosterReward->size() == won->BoosterReward->size());
    EXPECT_EQ(again->SoftCurrency, 500);
    EXPECT_EQ(again->Experience, 200);
    // The doubled chest's piece is a new one.
    EXPECT_NE((*(*again->BoosterReward)[0]->Items)[0]->InstanceId, (*(*won->BoosterReward)[0]->Items)[0]->InstanceId);
    // 9 rubies, less the price of 5, plus the doubled 4.
    EXPECT_EQ(Purse(), (std::vector<int>{1000, 8, 400, 400}));
    EXPECT_EQ(InstanceIds(Load()->Inventory).size(), 2u);

    // The 5 rubies spent earn the player 5 VIP points.
    EXPECT_EQ(again->VipPoints, 5);
    const auto vip = Load()->VipData;
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->VipPoints, 5);

    // A second press (or the first one sent again) is answered with what the first paid, and
    // doubles nothing more.
    const Answer pressedAgain = Post("double_loot", Won(1102));
    ASSERT_EQ(pressedAgain.Status, 200);
    const auto same = Decode<POCO::RewardInfo>(pressedAgain);
    ASSERT_TRUE(same && same->BoosterReward && !same->BoosterReward->empty());
    EXPECT_EQ(same->SoftCurrency, 500);
    EXPECT_EQ((*(*same->BoosterReward)[0]->Items)[0]->InstanceId, (*(*again->BoosterReward)[0]->Items)[0]->InstanceId);
    EXPECT_EQ(Purse(), (std::vector<int>{1000, 8, 400, 400}));
    EXPECT_EQ(InstanceIds(Load()->Inventory).size(), 2u);
}

// A client whose answer was lost sends its win again: it gets the same reward, paid once.
TEST_F(LevelResultRoutesTest, AWinSentAgainIsAnsweredAsPaidAndPaysNothingMore) {
    const auto won = OpenedThen("level_complete", Won(1101));
    ASSERT_TRUE(won && won->BoosterReward && !won->BoosterReward->empty());
    const std::vector<int> paid = Purse();
    const auto inventory = InstanceIds(Load()->Inventory);

    for (int resend = 0; resend < 3; ++resend) {
        const Answer again = Post("level_complete", Won(1101));
        ASSERT_EQ(again.Status, 200) << resend;
        const auto reward = Decode<POCO::RewardInfo>(again);
        ASSERT_TRUE(reward && reward->BoosterReward && reward->BoosterReward->size() == won->BoosterReward->size());
        EXPECT_EQ(reward->SoftCurrency, won->SoftCurrency);
        EXPECT_EQ(reward->Experience, won->Experience);
        EXPECT_EQ((*(*reward->BoosterReward)[0]->Items)[0]->InstanceId, (*(*won->BoosterReward)[0]->Items)[0]->InstanceId);
    }
    EXPECT_EQ(Purse(), paid);
    EXPECT_EQ(InstanceIds(Load()->Inventory), inventory);

    // The next play of the level is a new one and pays again.
    ASSERT_TRUE(OpenedThen("level_complete", Won(1101)));
    EXPECT_GT(Purse()[0], paid[0]);
}

// The player and the level are stored in one transaction: when the level's state cannot be
// written, the player keeps what it had, and the level stays open to be won.
TEST_F(LevelResultRoutesTest, AWinWhoseLevelCannotBeStoredPaysNothing) {
    ASSERT_EQ(Open(1101).Status, 200);
    const std::vector<int> purse = Purse();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.DbPath().c_str(), &db), SQLITE_OK);
    const auto exec = [&](const char* sql) {
        char* message = nullptr;
        const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << (message != nullptr ? message : "");
        sqlite3_free(message);
    };
    sqlite3_busy_timeout(db, 5000);
    exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON level_plays BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON level_plays BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    EXPECT_EQ(Post("level_complete", Won(1101)).Status, 500);
    EXPECT_EQ(Purse(), purse);

    exec("DROP TRIGGER refuse_update; DROP TRIGGER refuse_insert;");
    sqlite3_close(db);
    const Answer won = Post("level_complete", Won(1101));
    EXPECT_EQ(won.Status, 200);
    EXPECT_GT(Purse()[0], purse[0]);
}

TEST_F(LevelResultRoutesTest, ALostRunIsReplayedAndTheReplayCanBeWon) {
    EXPECT_EQ(Open(1101).Status, 200);
    ASSERT_EQ(Post("level_failed", Lost(1101)).Status, 200);
    // Over: the lost run cannot be reported won.
    EXPECT_EQ(Post("level_complete", Won(1101)).Status, 409);
    TO::Level::ReplayLevelTO replay;
    replay.PlayerId = playerId;
    replay.BossId = bossId;
    replay.LevelId = 1101;
    ASSERT_EQ(Post("replay_level", replay).Status, 200);
    const Answer won = Post("level_complete", Won(1101));
    ASSERT_EQ(won.Status, 200);
    const auto reward = Decode<POCO::RewardInfo>(won);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->SoftCurrency, 300);
}

TEST_F(LevelResultRoutesTest, ARaidPaysItsLevelPerRaidAndItsLootDoublesOnceForThePricePerRaid) {
    SetRubies(10);
    ArrangeRaids({1102}, 10);
    TO::Raid::RaidTO raid;
    raid.PlayerId = playerId;
    raid.BossId = bossId;
    raid.LevelId = 1102;
    raid.RaidQuantity = 2;
    // Level 1102's rate is 3 lucky charms a raid: two raids cost 6.
    raid.LuckyCharmSpent = 6;
    const Answer raided = Post("raid", raid);
    ASSERT_EQ(raided.Status, 200);
    EXPECT_EQ(Charms(), 4);
    const auto first = Decode<POCO::RewardInfo>(raided);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->SoftCurrency, 1000);
    EXPECT_EQ(Purse(), (std::vector<int>{1000, 18, 400, 400}));

    // Another level than the one raided doubles nothing.
    TO::Raid::RaidTO other = raid;
    other.LevelId = 1101;
    EXPECT_EQ(Post("double_loot_raid", other).Status, 409);

    const Answer doubled = Post("double_loot_raid", raid);
    ASSERT_EQ(doubled.Status, 200);
    const auto again = Decode<POCO::RewardInfo>(doubled);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->SoftCurrency, 1000);
    // Two raids at 5 rubies each: 10 rubies, which earn 10 VIP points.
    EXPECT_EQ(again->VipPoints, 10);
    EXPECT_EQ(Purse(), (std::vector<int>{2000, 16, 800, 800}));

    // A second press doubles nothing and charges nothing.
    EXPECT_EQ(Post("double_loot_raid", raid).Status, 409);
    EXPECT_EQ(Purse(), (std::vector<int>{2000, 16, 800, 800}));
}

TEST_F(LevelResultRoutesTest, ARaidOfALevelSureToDropItsShopBoosterPaysAChestPerRaidAndItsDoubleLootPaysThemAgain) {
    const struct {
        const char* name;
        int levelId;
        int raids;
        std::size_t chests;
    } cases[] = {{"a certain shop booster, two raids", 1103, 2, 2},
                 {"a certain shop booster, one raid", 1103, 1, 1},
                 {"a shop booster only likely to drop", 1104, 2, 0},
                 {"no shop booster", 1102, 1, 0}};
    // Enough for the one priced double loot, level 1102's 5 rubies.
    SetRubies(10);
    ArrangeRaids({1102, 1103, 1104}, 30);
    for (const auto& c : cases) {
        const std::size_t held = InstanceIds(Load()->Inventory).size();
        TO::Raid::RaidTO raid;
        raid.PlayerId = playerId;
        raid.BossId = bossId;
        raid.LevelId = c.levelId;
        raid.RaidQuantity = c.raids;
        raid.LuckyCharmSpent = c.levelId == 1102 ? 3 * c.raids : 0;
        const Answer raided = Post("raid", raid);
        ASSERT_EQ(raided.Status, 200) << c.name;
        const auto first = Decode<POCO::RewardInfo>(raided);
        ASSERT_TRUE(first) << c.name;
        const std::size_t chests = first->BoosterReward ? first->BoosterReward->size() : 0;
        ASSERT_EQ(chests, c.chests) << c.name;
        std::vector<int> pieces;
        for (std::size_t i = 0; i < chests; ++i) {
            const auto& chest = *(*first->BoosterReward)[i];
            EXPECT_EQ(chest.BoosterId, 7) << c.name;
            ASSERT_TRUE(chest.Items && chest.Items->size() == 1u) << c.name;
            ASSERT_TRUE(chest.Minerals && chest.Minerals->size() == 1u) << c.name;
            pieces.push_back((*chest.Items)[0]->InstanceId);
        }
        EXPECT_EQ(InstanceIds(Load()->Inventory).size(), held + c.chests) << c.name;

        const Answer doubled = Post("double_loot_raid", raid);
        ASSERT_EQ(doubled.Status, 200) << c.name;
        const auto again = Decode<POCO::RewardInfo>(doubled);
        ASSERT_TRUE(again) << c.name;
        ASSERT_EQ(again->BoosterReward ? again->BoosterReward->size() : 0u, c.chests) << c.name;
        for (std::size_t i = 0; i < c.chests; ++i) {
            const int piece = (*(*(*again->BoosterReward)[i]->Items)[0]).InstanceId;
            // The doubled pieces are new pieces, not the raid's again.
            EXPECT_EQ(std::count(pieces.begin(), pieces.end(), piece), 0) << c.name;
            pieces.push_back(piece);
        }
        const std::vector<int> stored = InstanceIds(Load()->Inventory);
        EXPECT_EQ(stored.size(), held + 2 * c.chests) << c.name;
        for (const int piece : pieces) EXPECT_EQ(std::count(stored.begin(), stored.end(), piece), 1) << c.name;
    }
}

// Raids as an attacker sends them: of a level never cleared, for fewer lucky charms than the level's
// rate a raid, or more raids at once than a player can choose. Each is refused with 409 and leaves
// the purse, the charms and the inventory as they were; the paid raid beside them passes.
TEST_F(LevelResultRoutesTest, ARaidNeedsAClearedLevelAndItsLuckyCharms) {
    ArrangeRaids({1102}, 8);
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t raids;
        std::int32_t charms;
        int status;
    };
    const Case cases[] = {
        {"a level never cleared", 1103, 1, 0, 409},
        {"a level the content lacks", 99, 1, 0, 409},
        {"no lucky charms for a level of rate 3", 1102, 1, 0, 409},
        {"two raids for one raid's charms", 1102, 2, 3, 409},
        {"a negative spend", 1102, 1, -3, 409},
        {"more charms than the boss holds", 1102, 2, 9, 409},
        {"no raid", 1102, 0, 0, 409},
        {"six raids at once, past the configured five", 1102, 6, 18, 409},
        {"one raid, paid", 1102, 1, 3, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> purse = Purse();
        const int charms = Charms();
        const std::size_t pieces = InstanceIds(Load()->Inventory).size();
        TO::Raid::RaidTO raid;
        raid.PlayerId = playerId;
        raid.BossId = bossId;
        raid.LevelId = c.level;
        raid.RaidQuantity = c.raids;
        raid.LuckyCharmSpent = c.charms;
        EXPECT_EQ(Post("raid", raid).Status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(Charms(), charms - c.charms);
            EXPECT_EQ(Purse()[0], purse[0] + 500);
            continue;
        }
        EXPECT_EQ(Purse(), purse);
        EXPECT_EQ(Charms(), charms);
        EXPECT_EQ(InstanceIds(Load()->Inventory).size(), pieces);
    }
}

TEST_F(LevelResultRoutesTest, ResultsThatDoNotFitThePlayerArePlayingAreRefusedUntouched) {
    struct Case {
        const char* name;
        std::function<void(LevelResultRoutesTest&)> before;
        std::string action;
        std::function<Answer(LevelResultRoutesTest&)> send;
        int status;
    };
    const auto complete = [](int level) {
        return [level](LevelResultRoutesTest& t) { return t.Post("level_complete", t.Won(level)); };
    };
    const auto nothing = [](LevelResultRoutesTest&) {};
    const auto open = [](int level) { return [level](LevelResultRoutesTest& t) { t.Open(level); }; };
    const Case cases[] = {
        {"a win without an opened level", nothing, "level_complete", complete(1101), 409},
        {"a win of another level than the opened one", open(1102), "level_complete", complete(1101), 409},
        {"a win after the level was quit",
         [](LevelResultRoutesTest& t) {
             t.Open(1101);
             t.Quit(1101);
         },
         "level_complete", complete(1101), 409},
        {"a win of a level the content does not hold", open(4242), "level_complete", complete(4242), 409},
        {"a win by a boss of nobody", open(1101), "level_complete",
         [](LevelResultRoutesTest& t) {
             auto won = t.Won(1101);
             won.BossId = t.bossId + 7;
             return t.Post("level_complete", won);
         },
         409},
        {"a loss without an opened level", nothing, "level_failed",
         [](LevelResultRoutesTest& t) { return t.Post("level_failed", t.Lost(1101)); }, 409},
        {"a double loot without a won level", open(1101), "double_loot",
         [](LevelResultRoutesTest& t) { return t.Post("double_loot", t.Won(1101)); }, 409},
        {"a double loot short of rubies",
         [](LevelResultRoutesTest& t) {
             t.Open(1102);
             t.Post("level_complete", t.Won(1102));
             t.SetRubies(3);
         },
         "double_loot", [](LevelResultRoutesTest& t) { return t.Post("double_loot", t.Won(1102)); }, 409},
        {"a win for a player nobody has", open(1101), "level_complete",
         [](LevelResultRoutesTest& t) {
             auto won = t.Won(1101);
             won.PlayerId = "nobody";
             return t.Post("level_complete", won);
         },
         404},
        {"a body that is not the record", nothing, "level_complete",
         [](LevelResultRoutesTest& t) { return t.PostBytes("level_complete", {0xa3, 'b', 'a', 'd'}); }, 400},
    };
    for (const Case& c : cases) {
        // Each case starts with no level being played.
        Quit(0);
        c.before(*this);
        const std::vector<int> purse = Purse();
        const auto inventory = InstanceIds(Load()->Inventory);
        EXPECT_EQ(c.send(*this).Status, c.status) << c.name;
        EXPECT_EQ(Purse(), purse) << c.name;
        EXPECT_EQ(InstanceIds(Load()->Inventory), inventory) << c.name;
    }
}

// The same server on content whose configurations bound the rewards: an inventory of 2 slots and 1
// more per upgrade bought, never more than 3; a boss of rank 0 stops at 150 experience, one of rank
// 1 at 1000.
class BoundedLevelResultRoutesTest : public LevelResultRoutesTest {
public:
    void SetUp() override {
        content.Write("bundles/scriptableobjects/essential/UnitConfiguration.json",
                      R"json({"InventoryBaseSlots": 2, "InventorySlotsPerUpgrade": 1, "InventoryMaxSlots": 3})json");
        content.Write("bundles/scriptableobjects/essential/PlayerAndBossConfiguration.json",
                      R"json({"LevelCapByRank": [150, 1000], "RankCap": 2})json");
        LevelResultRoutesTest::SetUp();
    }

    // Changes the stored player (and its only boss) as an earlier session left them.
    void Edit(const std::function<void(POCO::PlayerModel&, POCO::BossModel&)>& change) {
        auto player = Load();
        ASSERT_TRUE(player && player->Bosses && !player->Bosses->empty());
        change(*player, *(*player->Bosses)[0]);
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }

    std::size_t Overflow() {
        const auto player = Load();
        return player->OverloadedItems && player->OverloadedItems->Items ? player->OverloadedItems->Items->size() : 0u;
    }
};

TEST_F(BoundedLevelResultRoutesTest, PiecesBeyondTheInventorysSlotsWaitInTheOverflowAndNoneIsLost) {
    // Three chests for two slots: two pieces fit, the third waits, and the answer says not all fit.
    auto reward = OpenedThen("level_complete", Won(1101, 2));
    ASSERT_TRUE(reward && reward->BoosterReward);
    EXPECT_EQ(reward->BoosterReward->size(), 3u);
    EXPECT_FALSE(reward->HasEnoughSpaceForItems);
    EXPECT_EQ(InstanceIds(Load()->Inventory).size(), 2u);
    EXPECT_EQ(Overflow(), 1u);

    // Five upgrades would make 7 slots; the most there can be is 3, so one more piece fits, then none.
    Edit([](POCO::PlayerModel& player, POCO::BossModel&) { player.InventoryUpgrades = 5; });
    reward = OpenedThen("level_complete", Won(1101));
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->HasEnoughSpaceForItems);
    EXPECT_EQ(InstanceIds(Load()->Inventory).size(), 3u);
    reward = OpenedThen("level_complete", Won(1101));
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->HasEnoughSpaceForItems);
    EXPECT_EQ(InstanceIds(Load()->Inventory).size(), 3u);
    EXPECT_EQ(Overflow(), 2u);

    // Every piece won is kept once, in the inventory or the overflow.
    const auto stored = Load();
    std::vector<int> all = InstanceIds(stored->Inventory);
    const std::vector<int> waiting = InstanceIds(stored->OverloadedItems->Items);
    all.insert(all.end(), waiting.begin(), waiting.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(BoundedLevelResultRoutesTest, ABossExperienceStopsAtTheCapOfItsRankAndThePlayersDoesNot) {
    struct Case {
        const char* name;
        int rank;
        int bossExperience;
    };
    // Two wins of 120 experience each.
    const Case cases[] = {
        {"rank 0 stops at 150", 0, 150},
        {"rank 1 has room for both", 1, 240},
        {"a rank beyond the table has the first rank's cap", 7, 150},
    };
    for (const Case& c : cases) {
        Edit([&](POCO::PlayerModel& player, POCO::BossModel& boss) {
            player.Experience = 0;
            boss.Rank = c.rank;
            boss.Experience = 0;
        });
        for (int win = 0; win < 2; ++win) ASSERT_TRUE(OpenedThen("level_complete", Won(1101))) << c.name;
        const std::vector<int> purse = Purse();
        ASSERT_EQ(purse.size(), 4u);
        EXPECT_EQ(purse[2], 240) << c.name << ": the player's experience";
        EXPECT_EQ(purse[3], c.bossExperience) << c.name;
    }
}

TEST_F(BoundedLevelResultRoutesTest, ALevelsUsedPotionsAreTakenFromTheBosssEquippedStackAtItsEnd) {
    Edit([](POCO::PlayerModel& player, POCO::BossModel& boss) {
        player.Potions.emplace();
        for (const auto& [id, quantity] : {std::pair{3, 2}, std::pair{4, 5}}) {
            auto potion = std::make_shared<POCO::Potion>();
            potion->Id = id;
            potion->Quantity = quantity;
            player.Potions->push_back(potion);
        }
        boss.EquipedPotion = 3;
    });
    openedPotion = 3;
    const auto stacks = [this] {
        std::vector<int> quantities;
        const auto player = Load();
        for (const auto& potion : *player->Potions) quantities.push_back(potion->Quantity);
        quantities.push_back(player->UsedPotionsLifetime);
        return quantities;
    };
    struct Case {
        const char* name;
        bool won;
        int used;
        std::vector<int> after;  // potion 3, potion 4, used in the player's lifetime
    };
    const Case cases[] = {
        {"a won level that drank one", true, 1, {1, 5, 1}},
        {"a negative count takes none", true, -4, {1, 5, 1}},
        {"a lost level that drank more than is left", false, 5, {0, 5, 2}},
        {"an empty stack gives nothing more", true, 1, {0, 5, 2}},
    };
    for (const Case& c : cases) {
        if (c.won) {
            auto won = Won(1101);
            won.PotionsToDecrement = c.used;
            ASSERT_TRUE(OpenedThen("level_complete", won)) << c.name;
        } else {
            auto lost = Lost(1101);
            lost.PotionsToDecrement = c.used;
            ASSERT_TRUE(OpenedThen("level_failed", lost)) << c.name;
        }
        EXPECT_EQ(stacks(), c.after) << c.name;
    }
}

// A ranked level is settled as the others are: refused while it is not being played, and once won
// it pays its condition and its score enters the level's ranking, where each boss keeps its best.
TEST_F(LevelResultRoutesTest, AWonRankedLevelPaysItsConditionAndKeepsTheBossesBestScoreInTheRanking) {
    constexpr int Ranked = 100001;
    auto scored = [&](int score) {
        TO::Level::LevelCompleteTO won = Won(Ranked);
        won.LevelScore = score;
        return won;
    };
    const auto ranking = [&]() -> std::vector<int> {
        TO::Ranking::LevelRankingTO ask;
        ask.LevelId = Ranked;
        ask.PlayerId = playerId;
        ask.BossId = bossId;
        const auto answer = Decode<POCO::Ranking::LevelRankingList>(Post("retrieve_full_ranking", ask));
        if (!answer || !answer->Ranking) return {-1};
        std::vector<int> scores{answer->PlayersBossScore};
        for (const auto& row : *answer->Ranking) scores.push_back(row ? row->LevelScore : -1);
        return scores;
    };

    EXPECT_EQ(Post("level_complete", scored(900)).Status, 409) << "not being played";
    EXPECT_EQ(ranking(), (std::vector<int>{0})) << "a refused result enters no score";
    EXPECT_EQ(Purse(), (std::vector<int>{0, 0, 0, 0}));

    const auto reward = OpenedThen("level_complete", scored(750));
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->SoftCurrency, 200);
    EXPECT_EQ(reward->Experience, 100);
    EXPECT_EQ(Purse(), (std::vector<int>{200, 0, 100, 100}));
    EXPECT_EQ(ranking(), (std::vector<int>{750, 750}));

    ASSERT_TRUE(OpenedThen("level_complete", scored(300)));
    EXPECT_EQ(ranking(), (std::vector<int>{750, 750})) << "a lower score leaves the best";
    ASSERT_TRUE(OpenedThen("level_complete", scored(1200)));
    EXPECT_EQ(ranking(), (std::vector<int>{1200, 1200}));

    EXPECT_EQ(Post("level_complete", scored(5000)).Status, 200) << "sent again: answered as paid";
    EXPECT_EQ(ranking(), (std::vector<int>{1200, 1200})) << "a result sent again scores nothing";
}

// The same server with an equipment catalogue of one warrior set (tier 2, set 1: pieces 5001 to 5008,
// 5 fragments each) and a mage piece of the same tier and set. Achievement 52 asks one warrior set.
class SetCollectionRoutesTest : public LevelResultRoutesTest {
public:
    void SetUp() override {
        std::string list;
        for (int id = 5001; id <= 5009; ++id) {
            const int kind = id == 5009 ? 4 : 2;
            list += (list.empty() ? "" : ",") + std::string(R"({"Id": )") + std::to_string(id) +
                    R"(, "FragmendsNeeded": 5, "Tier": 2, "SetIndex": 1, "Type": {"Race": 1, "Class": )" + std::to_string(kind) + "}}";
        }
        content.Write("bundles/scriptableobjects/essential/ItemCollection.json", R"({"EquipmentList": [)" + list + "]}");
        LevelResultRoutesTest::SetUp();
    }
};

// A set collection is paid when the stored recipes complete the set: a client counting a set its
// fragments never completed collects nothing.
TEST_F(SetCollectionRoutesTest, ASetCollectionIsPaidOnlyForASetTheStoredRecipesComplete) {
    struct Case {
        const char* name;
        // Fragments held of 5001 to 5009, and the recipes stored as completed.
        std::vector<int> fragments;
        std::vector<std::int32_t> recipes;
        int status;
    };
    const Case cases[] = {
        {"seven of eight, the eighth a fragment short", {5, 5, 5, 5, 5, 5, 5, 4, 0}, {}, 409},
        {"a mage piece does not make the warrior set", {5, 5, 5, 5, 5, 5, 5, 0, 5}, {}, 409},
        {"the eighth by its recipe completed before", {5, 5, 5, 5, 5, 5, 5, 0, 0}, {5008}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = Load();
        ASSERT_TRUE(player);
        player->Fragments.emplace();
        for (std::size_t i = 0; i < c.fragments.size(); ++i) {
            auto fragment = std::make_shared<POCO::Fragment>();
            fragment->Id = 5001 + static_cast<std::int32_t>(i);
            fragment->Quantity = c.fragments[i];
            player->Fragments->push_back(fragment);
        }
        player->RecipesCompleted.emplace(c.recipes);
        ASSERT_EQ(server.StorePlayer(*player), 200);
        const int gold = Load()->SoftCurrency;
        TO::Achievements::CollectAchievementTO collect;
        collect.PlayerId = playerId;
        collect.AchievementId = 52;
        EXPECT_EQ(Post("collect_achievement", collect).Status, c.status);
        EXPECT_EQ(Load()->SoftCurrency, gold + (c.status == 200 ? 300 : 0));
    }
}

}  // namespace
