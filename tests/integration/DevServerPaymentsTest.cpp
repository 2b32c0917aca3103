// What the development server pays and charges, tried over loopback as a hostile client would:
// every payment past a purse's bound is refused (never wrapped), a stored day outside the month is a
// refusal (never an index), purchases are charged their catalogue price, a collected quest is paid as
// its row shows it, the day's limits are the
// server's, a saved record cannot break the bounds or set what only the server sets, and the
// developer's routes answer only with their option.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/config/AddBossTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/config/UnitType.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "net/records/quests_stats/CollectDailyLoginRewardTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "platform/math/Mathf.h"
#include "player/model/Player.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using TestSupport::DevServerClient;
using Answer = DevServerClient::Answer;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

constexpr const char* PaymentsDevice = "payments-device";

// The shipped item catalogue's selling values: piece 1000 sells for 20, piece 1001 for 30.
constexpr std::int32_t Helm = 1000;
constexpr std::int32_t HelmValue = 20;
constexpr std::int32_t DearerPiece = 1001;

// Days of the shipped rotation of timed events (see DevServerProcess::ClockOnRotationDay).
constexpr int GoldEventFirstDay = 3;
constexpr int SpecialShopDay = 5;

std::vector<std::string> ClockAt(int day, int hour) { return TestSupport::DevServerProcess::ClockOnRotationDay(day, hour); }

// A last hourly refill of lucky charms in the date type's last hour: none falls due while a test
// counts a boss's charms, however the hours of its run fall.
Platform::DateTime NoHourlyRefill() { return Platform::DateTime::MaxValue; }

std::shared_ptr<POCO::Item> Piece(std::int32_t instanceId, std::int32_t id, std::int32_t upgrade = 0) {
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = id;
    item->Upgrade = upgrade;
    return item;
}

class DevServerPaymentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // At noon of a day without a gold or experience event, so that the prices pinned are the plain ones.
        ASSERT_TRUE(server.Start(ClockAt(SpecialShopDay, 12))) << server.Problem();
        playerId = client.Create(PaymentsDevice, "Payer");
        ASSERT_FALSE(playerId.empty());
    }
    PlayerPtr Stored() { return client.Load(PaymentsDevice); }
    // Changes the stored player as the server would have left it.
    void Arrange(const std::function<void(POCO::PlayerModel&)>& change) {
        auto player = Stored();
        ASSERT_TRUE(player);
        change(*player);
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    static POCO::BossModel& BossOf(POCO::PlayerModel& p) { return *p.Bosses->front(); }
    int Post(const std::string& action, const auto& record) { return client.Post("api/player/" + action, record).Status; }
    int PostText(const std::string& action) { return client.Post("api/player/" + action, DevServerClient::Text(playerId)).Status; }
    std::int32_t AddBoss() {
        TO::Bosses::AddBossTO add;
        add.PlayerId = playerId;
        add.BossName = "Vex";
        add.UnitType = std::make_shared<POCO::UnitType>();
        add.UnitType->Class = POCO::UnitClassNew::Warrior;
        const auto boss = DevServerClient::Decode<POCO::BossModel>(client.Post("api/player/add_boss", add));
        return boss ? boss->Id : 0;
    }
    // An opening of the level by the boss with no potion; the charms are the test's to name.
    TO::Level::OpenLevelTO Opening(std::int32_t bossId, std::int32_t levelId) const {
        TO::Level::OpenLevelTO open;
        open.PlayerId = playerId;
        open.BossId = bossId;
        open.LevelId = levelId;
        open.EquipedPotionId = -1;
        return open;
    }
    // The won level's result by the boss, with no hired boss.
    TO::Level::LevelCompleteTO Winning(std::int32_t bossId, std::int32_t levelId) const {
        TO::Level::LevelCompleteTO won;
        won.PlayerId = playerId;
        won.BossId = bossId;
        won.LevelId = levelId;
        won.HiredBossPlayerId = "";
        return won;
    }
    // A raid of the level by the boss, `raids` times for `charms` lucky charms.
    TO::Raid::RaidTO Raiding(std::int32_t bossId, std::int32_t levelId, std::int32_t raids, std::int32_t charms) const {
        TO::Raid::RaidTO raid;
        raid.PlayerId = playerId;
        raid.BossId = bossId;
        raid.LevelId = levelId;
        raid.RaidQuantity = raids;
        raid.LuckyCharmSpent = charms;
        return raid;
    }
    int PotionsHeld(std::int32_t id) {
        const auto player = Stored();
        if (!player || !player->Potions) return 0;
        for (const auto& potion : *player->Potions) {
            if (potion && potion->Id == id) return potion->Quantity;
        }
        return 0;
    }

    TestSupport::DevServerProcess server;
    DevServerClient client{server};
    std::string playerId;
};

TEST_F(DevServerPaymentsTest, APaymentPastTheGoldBoundIsRefusedAndPaysNothing) {
    struct Case {
        const char* name;
        std::function<Answer(DevServerClient&, const std::string&)> act;
    };
    const std::vector<Case> cases = {
        {"a mail gift of 100 gold",
         [](DevServerClient& c, const std::string& id) {
             TO::Messages::CollectMessageTO r;
             r.PlayerId = id;
             r.MessageId = 5;
             return c.Post("api/player/collect_message", r);
         }},
        {"achievement 1, 100 gold",
         [](DevServerClient& c, const std::string& id) {
             TO::Achievements::CollectAchievementTO r;
             r.PlayerId = id;
             r.AchievementId = 1;
             return c.Post("api/player/collect_achievement", r);
         }},
        {"gold pack 1, 1000 gold",
         [](DevServerClient& c, const std::string& id) {
             TO::Currencies::BuySoftCurrencyTO r;
             r.PlayerId = id;
             r.SoftCurrencyPackId = 1;
             return c.Post("api/player/buy_soft_currency", r);
         }},
        {"login day 1, 100 gold",
         [](DevServerClient& c, const std::string& id) {
             TO::DailyLoginReward::CollectDailyLoginRewardTO r;
             r.PlayerId = id;
             return c.Post("api/player/collect_login_reward", r);
         }},
        {"hired bosses' 100 gold",
         [](DevServerClient& c, const std::string& id) {
             TO::BossForHire::CollectBossForHireReward r;
             r.PlayerId = id;
             return c.Post("api/player/collect_boss_for_hire_reward", r);
         }},
    };
    constexpr std::int32_t NearlyFull = INT_MAX - 47;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange([](POCO::PlayerModel& p) {
            p.SoftCurrency = NearlyFull;
            // Achievement 1's lifetime target reached, so only the bound refuses it.
            p.SoftCurrencyLifetime = NearlyFull;
            auto gift = std::make_shared<POCO::Message>();
            gift->Id = 5;
            gift->Rewards = std::make_shared<POCO::RewardInfo>();
            gift->Rewards->SoftCurrency = 100;
            p.Messages.emplace().push_back(gift);
            p.HiredBossReward = std::make_shared<POCO::Player::BossForHire::BossForHireRewardModel>();
            p.HiredBossReward->Reward = 100;
        });
        EXPECT_EQ(c.act(client, playerId).Status, 409);
        const auto after = Stored();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->SoftCurrency, NearlyFull);
        EXPECT_TRUE(after->Messages && after->Messages->size() == 1u) << "the gift stays";
        EXPECT_TRUE(after->HiredBossReward) << "the earnings stay";
        EXPECT_TRUE(!after->CollectedAchievements || after->CollectedAchievements->empty());
        EXPECT_EQ(after->LastCollectedLoginRewardIndex, 0);
    }
}

TEST_F(DevServerPaymentsTest, AStoredLoginDayOutsideTheMonthIsRefusedNotIndexed) {
    TO::DailyLoginReward::CollectDailyLoginRewardTO collect;
    collect.PlayerId = playerId;
    // Day 1 collected as a player would, so that the record names this month's bundle.
    ASSERT_EQ(client.Post("api/player/collect_login_reward", collect).Status, 200);
    for (const std::int32_t day : {-1, -100000000, 40}) {
        SCOPED_TRACE(day);
        Arrange([day](POCO::PlayerModel& p) {
            p.LastCollectedLoginRewardIndex = day;
            p.LastCollectedLoginRewardTime = Platform::DateTime();
        });
        const int gold = Stored()->SoftCurrency;
        EXPECT_EQ(client.Post("api/player/collect_login_reward", collect).Status, 409);
        EXPECT_EQ(Stored()->SoftCurrency, gold);
        EXPECT_EQ(client.Post("api/player/heartbeat", DevServerClient::Text("")).Status, 200) << "the server lives on";
    }
}

TEST_F(DevServerPaymentsTest, ACollectedQuestIsPaidAsItsRowAndTheDaysEventShowItOnceAndAnUnknownOneNotAtAll) {
    // A player at the start of level 10, as the client counts levels from the stored experience.
    std::int32_t levelTen = 0;
    for (int level = 1; level < 10; ++level) levelTen += Corvane::Players::Player::CalculateNeededExperience(level);
    // Level 10 and multiplier 1 give 69 gold before bonuses; the experience is
    // floor(L / (L x L)^1.05 x X x multiplier), L x L and 1.05 in single precision.
    const double needed = Corvane::Players::Player::CalculateNeededExperience(10);
    const float squared = 10.0f * 10.0f;
    const auto experience =
        Platform::Mathf::FloatToInt<std::int32_t>(std::floor(10.0 / std::pow(static_cast<double>(squared), static_cast<double>(1.05f)) * needed * 0.5));
    ASSERT_GT(experience, 0);
    // A day's event of bonus 0.5 raises its gain by half, rounded up: 69 x 1.5 = 103.5 gives 104.
    const auto raisedExperience = Platform::Mathf::CeilToInt(static_cast<float>(experience) * 1.5f);
    struct Day {
        const char* name;
        const char* clockStart;  // the shipped rotation: from 2026-01-05 three days of double loot, two of
                                 // gold, two of the special shop, three of experience, over again
        std::int32_t gold;
        std::int32_t experience;
    };
    const Day days[] = {
        {"a double loot day", "2026-01-05T12:00", 69, experience},
        {"a gold day", "2026-01-08T12:00", 104, experience},
        {"the second gold day", "2026-01-09T12:00", 104, experience},
        {"a special shop day", "2026-01-10T12:00", 69, experience},
        {"an experience day", "2026-01-12T12:00", 69, raisedExperience},
        {"a gold day a year on", "2027-01-03T12:00", 104, experience},
    };
    for (const Day& day : days) {
        SCOPED_TRACE(day.name);
        server.ClockStart = day.clockStart;
        ASSERT_TRUE(server.Restart()) << server.Problem();
        Arrange([levelTen](POCO::PlayerModel& p) {
            p.Experience = levelTen;
            p.SoftCurrency = 500;
            p.HardCurrency = 100;
            p.DailyQuests.reset();
        });
        TO::DailyQuests::CollectDailyQuestTO collect;
        collect.PlayerId = playerId;
        collect.QuestId = 1;  // the shipped chest quest: gold multiplier 1, experience multiplier 0.5, 2 rubies
        ASSERT_EQ(client.Post("api/player/collect_daily_quest", collect).Status, 200);
        auto after = Stored();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->SoftCurrency, 500 + day.gold);
        EXPECT_EQ(after->HardCurrency, 100 + 2);
        EXPECT_EQ(after->Experience, levelTen + day.experience);

        struct Case {
            const char* name;
            std::int32_t questId;
            int status;
        };
        for (const Case& c : {Case{"the same quest within 24 hours", 1, 409}, Case{"a quest the catalogue lacks", 99, 404}}) {
            SCOPED_TRACE(c.name);
            collect.QuestId = c.questId;
            EXPECT_EQ(client.Post("api/player/collect_daily_quest", collect).Status, c.status);
            const auto again = Stored();
            ASSERT_TRUE(again);
            EXPECT_EQ(again->SoftCurrency, after->SoftCurrency);
            EXPECT_EQ(again->HardCurrency, after->HardCurrency);
            EXPECT_EQ(again->Experience, after->Experience);
            EXPECT_EQ(again->DailyQuests ? again->DailyQuests->size() : 0u, 1u) << "only the collected quest is booked";
        }
    }
}

TEST_F(DevServerPaymentsTest, VideoReductionsStopAtTheDaysMaximumOfThree) {
    for (int reduction = 1; reduction <= 3; ++reduction) {
        EXPECT_EQ(client.Post("api/player/reduce_video_reward_cooldown", DevServerClient::Text(playerId)).Status, 200) << reduction;
    }
    EXPECT_EQ(client.Post("api/player/reduce_video_reward_cooldown", DevServerClient::Text(playerId)).Status, 409);
    EXPECT_EQ(Stored()->VideoRewardReducedCountToday, 3);
}

TEST_F(DevServerPaymentsTest, PotionsAndBoostsAreChargedTheirCataloguePrice) {
    const std::int32_t boss = AddBoss();
    ASSERT_GT(boss, 0);
    // Potion 1 sells at 50 gold or 2 rubies; a new player holds 500 gold and 100 rubies.
    TO::Potions::BuyPotionTO potion;
    potion.PlayerId = playerId;
    potion.PotionId = 1;
    potion.PotionQuantityToIncrement = 2;
    potion.SoftCurrencyToDecrement = 100;
    const int held = PotionsHeld(1);
    ASSERT_EQ(client.Post("api/player/buy_potion", potion).Status, 200);
    EXPECT_EQ(Stored()->SoftCurrency, 400);
    EXPECT_EQ(PotionsHeld(1), held + 2);
    EXPECT_EQ(Stored()->BoughtPotionsLifeTime, 2);
    potion.SoftCurrencyToDecrement = 0;
    potion.HardCurrencyToDecrement = 4;
    ASSERT_EQ(client.Post("api/player/buy_potion", potion).Status, 200);
    EXPECT_EQ(Stored()->HardCurrency, 96);
    EXPECT_EQ(Stored()->BoughtPotionsLifeTime, 4);
    // The count is the purchases', never the save's.
    auto saved = Stored();
    saved->BoughtPotionsLifeTime = 0;
    ASSERT_EQ(client.Post("api/player/save_player", *saved).Status, 200);
    EXPECT_EQ(Stored()->BoughtPotionsLifeTime, 4);
    // Boost 1 costs 20 rubies at its base, 14 for a boss of level 1 and rank 0.
    TO::Potions::BuyTemporaryBoostTO boost;
    boost.PlayerId = playerId;
    boost.BossId = boss;
    boost.BoostId = 1;
    boost.BoostType = POCO::Boss::BoostType::XP;
    ASSERT_EQ(client.Post("api/player/buy_boost", boost).Status, 200);
    EXPECT_EQ(Stored()->HardCurrency, 82);

    // With empty purses both are refused and nothing is added.
    Arrange([](POCO::PlayerModel& p) {
        p.SoftCurrency = 0;
        p.HardCurrency = 0;
    });
    potion.HardCurrencyToDecrement = 0;
    EXPECT_EQ(client.Post("api/player/buy_potion", potion).Status, 409);
    EXPECT_EQ(client.Post("api/player/buy_boost", boost).Status, 409);
    EXPECT_EQ(PotionsHeld(1), held + 4);
    EXPECT_EQ(Stored()->BoughtPotionsLifeTime, 4);
    const auto after = Stored();
    EXPECT_EQ(after->SoftCurrency, 0);
    EXPECT_EQ(after->HardCurrency, 0);
}

// Each purchase in rubies books the VIP points the client adds for it (the shipped programme's one
// point a ruby, of the price before any VIP discount; a boost's of its catalogue base price), so a
// fresh start shows the player the points it saw; a purchase in gold books none.
TEST_F(DevServerPaymentsTest, RubyPurchasesBookTheVipPointsTheClientAdds) {
    const std::int32_t boss = AddBoss();
    ASSERT_GT(boss, 0);
    const auto points = [&] {
        const auto player = Stored();
        return player && player->VipData ? player->VipData->VipPoints : 0;
    };
    struct Case {
        const char* name;
        std::function<Answer()> buy;
        int points;
    };
    const std::vector<Case> cases = {
        {"gold pack 1 for 10 rubies",
         [&] {
             TO::Currencies::BuySoftCurrencyTO r;
             r.PlayerId = playerId;
             r.SoftCurrencyPackId = 1;
             return client.Post("api/player/buy_soft_currency", r);
         },
         10},
        {"2 of potion 1 for 2 rubies each",
         [&] {
             TO::Potions::BuyPotionTO r;
             r.PlayerId = playerId;
             r.PotionId = 1;
             r.PotionQuantityToIncrement = 2;
             r.HardCurrencyToDecrement = 4;
             return client.Post("api/player/buy_potion", r);
         },
         4},
        {"2 of potion 1 for 50 gold each",
         [&] {
             TO::Potions::BuyPotionTO r;
             r.PlayerId = playerId;
             r.PotionId = 1;
             r.PotionQuantityToIncrement = 2;
             r.SoftCurrencyToDecrement = 100;
             return client.Post("api/player/buy_potion", r);
         },
         0},
        {"boost 1 of base price 20",
         [&] {
             TO::Potions::BuyTemporaryBoostTO r;
             r.PlayerId = playerId;
             r.BossId = boss;
             r.BoostId = 1;
             r.BoostType = POCO::Boss::BoostType::XP;
             return client.Post("api/player/buy_boost", r);
         },
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = points();
        ASSERT_EQ(c.buy().Status, 200);
        EXPECT_EQ(points(), before + c.points);
    }
}

TEST_F(DevServerPaymentsTest, ASavedRecordKeepsTheBoundsAndWhatOnlyTheServerSets) {
    ASSERT_FALSE(client.Create("other-device", "Grim").empty());
    ASSERT_GT(AddBoss(), 0);
    const PlayerPtr before = Stored();
    ASSERT_TRUE(before);
    struct Case {
        const char* name;
        std::function<void(POCO::PlayerModel&)> change;
        int status;
    };
    const std::vector<Case> cases = {
        {"gold below 0", [](POCO::PlayerModel& p) { p.SoftCurrency = -5000; }, 409},
        {"a boss's experience below 0", [](POCO::PlayerModel& p) { (*p.Bosses)[0]->Experience = -1; }, 409},
        {"a potion stack below 0", [](POCO::PlayerModel& p) { (*p.Potions)[0]->Quantity = -3; }, 409},
        {"a login day past the month", [](POCO::PlayerModel& p) { p.LastCollectedLoginRewardIndex = 40; }, 409},
        {"an 800,000-byte name", [](POCO::PlayerModel& p) { p.Name = std::string(800000, 'x'); }, 409},
        {"gold at the bound", [](POCO::PlayerModel& p) { p.SoftCurrency = INT_MAX; }, 200},
        {"rubies at the bound", [](POCO::PlayerModel& p) { p.HardCurrency = INT_MAX; }, 200},
        {"another player's name", [](POCO::PlayerModel& p) { p.Name = "Grim"; }, 200},
        {"a login and a device", [](POCO::PlayerModel& p) {
             p.GoogleId = "google-x";
             p.UniqueDeviceId = "other-device";
         }, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sent = Stored();
        ASSERT_TRUE(sent && sent->Bosses && !sent->Bosses->empty() && sent->Potions && !sent->Potions->empty());
        c.change(*sent);
        EXPECT_EQ(client.Post("api/player/save_player", *sent).Status, c.status);
        const PlayerPtr after = Stored();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->SoftCurrency, before->SoftCurrency);
        EXPECT_EQ(after->HardCurrency, before->HardCurrency);
        EXPECT_EQ(after->Name, before->Name);
        EXPECT_EQ(after->GoogleId, before->GoogleId);
        EXPECT_EQ((*after->Bosses)[0]->Experience, (*before->Bosses)[0]->Experience);
        EXPECT_EQ(after->LastCollectedLoginRewardIndex, before->LastCollectedLoginRewardIndex);
    }
    const PlayerPtr other = client.Load("other-device");
    ASSERT_TRUE(other && other->Name);
    EXPECT_EQ(*other->Name, "Grim");
}

// A saved record rewriting what the server pays from or checks, one record a case: each save is
// answered, the stored record stays byte for byte what it was, and the payment the rewrite aimed at
// is refused.
TEST_F(DevServerPaymentsTest, ASavedRecordRewritesNothingTheServerPaysFromOrChecks) {
    ASSERT_GT(AddBoss(), 0);
    using Edit = std::function<void(POCO::PlayerModel&)>;
    const auto gift = [](POCO::PlayerModel& p) {
        auto message = std::make_shared<POCO::Message>();
        message->Id = 777;
        message->Rewards = std::make_shared<POCO::RewardInfo>();
        message->Rewards->SoftCurrency = 1000000;
        p.Messages.emplace().push_back(message);
    };
    const auto earnings = [](POCO::PlayerModel& p) {
        p.HiredBossReward = std::make_shared<POCO::Player::BossForHire::BossForHireRewardModel>();
        p.HiredBossReward->Reward = 1000000000;
    };
    struct Case {
        const char* name;
        Edit change;
        // The payment the rewrite aims at, refused afterwards; none for a record only stored.
        std::function<Answer()> payoff;
    };
    const std::vector<Case> cases = {
        {"the collected achievements emptied", [](POCO::PlayerModel& p) { p.CollectedAchievements.emplace(); }, nullptr},
        {"a forged gift of 1,000,000 gold", gift,
         [&] {
             TO::Messages::CollectMessageTO r;
             r.PlayerId = playerId;
             r.MessageId = 777;
             return client.Post("api/player/collect_message", r);
         }},
        {"hire earnings of 1,000,000,000 gold", earnings,
         [&] {
             TO::BossForHire::CollectBossForHireReward r;
             r.PlayerId = playerId;
             return client.Post("api/player/collect_boss_for_hire_reward", r);
         }},
        {"the login reward's day taken back", [](POCO::PlayerModel& p) {
             p.LastCollectedLoginRewardIndex = 0;
             p.LastCollectedLoginRewardTime = Platform::DateTime();
         }, nullptr},
        {"2,000,000,000 potions", [](POCO::PlayerModel& p) { (*p.Potions)[0]->Quantity = 2000000000; }, nullptr},
        {"2,000,000,000 fragments", [](POCO::PlayerModel& p) {
             auto f = std::make_shared<POCO::Fragment>();
             f->Id = 1000;
             f->Quantity = 2000000000;
             p.Fragments.emplace().push_back(f);
         }, nullptr},
        {"minerals by the billion", [](POCO::PlayerModel& p) {
             auto m = std::make_shared<POCO::Mineral>();
             m->Id = 1;
             m->Quantity = 2000000000;
             p.Minerals.emplace().push_back(m);
         }, nullptr},
        {"a boss's lucky charms", [](POCO::PlayerModel& p) { (*p.Bosses)[0]->LuckyCharm = 2000000000; }, nullptr},
        {"the mode's league at -1000", [](POCO::PlayerModel& p) {
             p.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
             p.MultiplayerData->League = -1000;
         }, nullptr},
        {"2,000,000,000 soul stones", [](POCO::PlayerModel& p) {
             p.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
             p.MultiplayerData->Coins = 2000000000;
         }, nullptr},
        {"the levels cleared", [](POCO::PlayerModel& p) { p.Progression.emplace(std::vector<std::int32_t>{1101, 1102, 1103}); }, nullptr},
        {"the shop tutorial unplayed again", [](POCO::PlayerModel& p) { p.FinishedShopTutorial = false; }, nullptr},
        // Achievement 30 asks one raid.
        {"a raid never raided", [](POCO::PlayerModel& p) { p.TimeRaidsLifeTime = 1; },
         [&] {
             TO::Achievements::CollectAchievementTO r;
             r.PlayerId = playerId;
             r.AchievementId = 30;
             return client.Post("api/player/collect_achievement", r);
         }},
        {"pieces never sold or crafted, potions never used", [](POCO::PlayerModel& p) {
             p.SoldItemsLifeTime = 1000;
             p.CraftItemsLifeTime = 1000;
             p.UsedPotionsLifetime = 1000;
         }, nullptr},
        // Achievement 10 asks 25 heroes of any race.
        {"heroes never defeated, potions never bought, guild raids never played", [](POCO::PlayerModel& p) {
             p.DefeatedHeroesDragonLifetime = 2000000000;
             p.DefeatedHeroesSkeletonLifetime = 1000;
             p.DefeatedHeroesSquidLifetime = 1000;
             p.DefeatedHeroesWarriorLifetime = 1000;
             p.DefeatedHeroesMageLifetime = 1000;
             p.DefeatedHeroesArcherLifetime = 1000;
             p.BoughtPotionsLifeTime = 1000;
             p.GuildRaidLifeTime = 1000;
         },
         [&] {
             TO::Achievements::CollectAchievementTO r;
             r.PlayerId = playerId;
             r.AchievementId = 10;
             return client.Post("api/player/collect_achievement", r);
         }},
    };
    // The stored record carries the things the rewrites aim at: a played shop tutorial, a day collected.
    Arrange([](POCO::PlayerModel& p) {
        p.FinishedShopTutorial = true;
        p.LastCollectedLoginRewardIndex = 3;
        p.CollectedAchievements.emplace(std::vector<std::int32_t>{1});
    });
    const auto bytes = [&] {
        PlayerPtr player = Stored();
        if (!player) return std::vector<std::uint8_t>{};
        POCO::Misc::ReturnPackage& envelope = *player;
        envelope = POCO::Misc::ReturnPackage{};
        return DevServerClient::Bytes(*player);
    };
    const std::vector<std::uint8_t> before = bytes();
    ASSERT_FALSE(before.empty());
    const int gold = Stored()->SoftCurrency;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sent = Stored();
        ASSERT_TRUE(sent && sent->Potions && !sent->Potions->empty());
        c.change(*sent);
        EXPECT_EQ(client.Post("api/player/save_player", *sent).Status, 200);
        EXPECT_EQ(bytes(), before);
        if (c.payoff) {
            EXPECT_EQ(c.payoff().Status, 409);
        }
        EXPECT_EQ(Stored()->SoftCurrency, gold);
    }
    // What is the client's own is saved: its language, and a tutorial it has played since.
    auto sent = Stored();
    sent->Language = "French";
    sent->FinishedMailTutorial = true;
    ASSERT_EQ(client.Post("api/player/save_player", *sent).Status, 200);
    EXPECT_EQ(Stored()->Language, std::optional<std::string>("French"));
    EXPECT_TRUE(Stored()->FinishedMailTutorial);
}

TEST_F(DevServerPaymentsTest, TheDevelopersRoutesAnswerOnlyWithTheirOption) {
    POCO::Ranking::LevelRanking score;
    score.PlayerId = playerId;
    score.LevelId = 1101;
    score.LevelScore = 999999;
    auto record = Stored();
    ASSERT_TRUE(record);
    server.Developer = false;
    ASSERT_TRUE(server.Restart()) << server.Problem();
    EXPECT_EQ(client.Post("api/dev/ranking_score", score).Status, 404);
    EXPECT_EQ(client.Post("api/dev/last_open_level", DevServerClient::Text(playerId)).Status, 404);
    EXPECT_EQ(client.Post("api/dev/last_feedback", DevServerClient::Text(playerId)).Status, 404);
    EXPECT_EQ(server.StorePlayer(*record), 404);
    // Nor does the server take faults for its next answers, or stop, at a stranger's word.
    for (const char* control : {"next", "clear", "shutdown"}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(server.Control(control, "status500").Status, 404);
    }
    EXPECT_TRUE(Stored()) << "the server still answers, without a fault";
    server.Developer = true;
    ASSERT_TRUE(server.Restart()) << server.Problem();
    EXPECT_EQ(client.Post("api/dev/ranking_score", score).Status, 200);
}

// The attacks on what the routes price: each request names what it wants, and the server prices and
// pays it from what it stores and its catalogues.

TEST_F(DevServerPaymentsTest, ASaleListsEachStoredPieceOnceAndPaysTheStoredPiece) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    Arrange([](POCO::PlayerModel& p) {
        p.SoftCurrency = 500;
        p.Inventory = std::vector<std::shared_ptr<POCO::Item>>{Piece(7, Helm)};
    });
    TO::Inventory::SellItemsFromInventoryTO twice;
    twice.PlayerId = playerId;
    twice.Items = std::vector<std::shared_ptr<POCO::Item>>(50, Piece(7, Helm));
    EXPECT_NE(Post("sell_items_from_inventory", twice), 200) << "one piece listed fifty times";
    auto after = Stored();
    EXPECT_EQ(after->SoftCurrency, 500);
    ASSERT_TRUE(after->Inventory && after->Inventory->size() == 1u) << "the piece stays";

    TO::Inventory::SellItemsFromInventoryTO forged;
    forged.PlayerId = playerId;
    forged.Items = std::vector<std::shared_ptr<POCO::Item>>{Piece(7, DearerPiece)};
    forged.TotalValue = 100000;
    EXPECT_EQ(Post("sell_items_from_inventory", forged), 200);
    after = Stored();
    EXPECT_EQ(after->SoftCurrency, 500 + HelmValue) << "paid as the stored helm, not the piece named";
    EXPECT_TRUE(!after->Inventory || after->Inventory->empty());
}

// The client prices a sold piece with the gold event of the server's day and adds that price itself
// once the sale is accepted, as it does a gold pack's gold: the server pays the same on either side of
// the event's start, for a sale, the inventory-full popup's settling and a gold pack.
TEST_F(DevServerPaymentsTest, SalesAndGoldPacksArePaidTheGoldEventsBonusFromTheEventsStart) {
    ASSERT_TRUE(server.Restart(ClockAt(GoldEventFirstDay - 1, 23))) << server.Problem();
    struct Step {
        const char* name;
        std::int32_t piecePrice;  // the helm's 20, raised by half in the gold event and rounded up
        std::int32_t packGold;    // the smallest pack's 1000 for 10 rubies, raised the same way
    };
    const Step steps[] = {{"an hour before the gold event", HelmValue, 1000}, {"an hour into the gold event", 30, 1500}};
    bool first = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (!first) {
            ASSERT_EQ(client.Post("api/dev/advance_clock", DevServerClient::Text("7200")).Status, 200);
        }
        first = false;
        Arrange([](POCO::PlayerModel& p) {
            p.SoftCurrency = 500;
            p.Inventory = std::vector<std::shared_ptr<POCO::Item>>{Piece(7, Helm), Piece(8, Helm)};
            p.OverloadedItems = std::make_shared<POCO::OverloadedItems>();
            p.OverloadedItems->Items = std::vector<std::shared_ptr<POCO::Item>>{Piece(601, Helm)};
        });
        TO::Inventory::SellItemsFromInventoryTO sell;
        sell.PlayerId = playerId;
        sell.Items = std::vector<std::shared_ptr<POCO::Item>>{Piece(7, Helm)};
        ASSERT_EQ(Post("sell_items_from_inventory", sell), 200);
        EXPECT_EQ(Stored()->SoftCurrency, 500 + step.piecePrice);

        TO::Level::HandleOverloadedItemTO settle;
        settle.PlayerId = playerId;
        settle.SoldItemsFromInventoryInstanceIds = std::vector<std::int32_t>{8};
        settle.ItemsToAddInstanceIds = std::vector<std::int32_t>{};
        const Answer answer = client.Post("api/player/handle_overloaded_items", settle);
        ASSERT_EQ(answer.Status, 200);
        const auto reward = DevServerClient::Decode<POCO::RewardInfo>(answer);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->SoftCurrency, 2 * step.piecePrice) << "piece 8 sold and pending 601 not kept, each at its own price";
        EXPECT_EQ(Stored()->SoftCurrency, 500 + 3 * step.piecePrice);

        Arrange([](POCO::PlayerModel& p) {
            p.SoftCurrency = 500;
            p.HardCurrency = 10;
        });
        TO::Currencies::BuySoftCurrencyTO buy;
        buy.PlayerId = playerId;
        buy.SoftCurrencyPackId = 1;
        ASSERT_EQ(Post("buy_soft_currency", buy), 200);
        EXPECT_EQ(Stored()->SoftCurrency, 500 + step.packGold);
        EXPECT_EQ(Stored()->HardCurrency, 0);
    }
}

// The gains the client raises by the day's event and shows before it is paid are paid raised the
// same way: an achievement's gold (its row), a day's login gold (its slot), a won level's and a
// raid's gold and experience (the level's details, condition by condition). Rubies are never raised.
TEST_F(DevServerPaymentsTest, AchievementsLoginDaysLevelsAndRaidsPayTheDaysEventAsTheClientShowsIt) {
    struct Day {
        const char* name;
        int rotationDay;
        // The shipped amounts raised by half and rounded up on the event's days: achievement 20's 300
        // gold, the month's first day's 100, the first level's obligatory 300 gold and 120 experience.
        std::int32_t achievementGold, loginGold, levelGold, levelExperience;
    };
    const Day days[] = {
        {"a double loot day", 0, 300, 100, 300, 120},
        {"a gold day", GoldEventFirstDay, 450, 150, 450, 120},
        {"the second gold day", GoldEventFirstDay + 1, 450, 150, 450, 120},
        {"a special shop day", SpecialShopDay, 300, 100, 300, 120},
        {"an experience day", 7, 300, 100, 300, 180},
    };
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    for (const Day& day : days) {
        SCOPED_TRACE(day.name);
        ASSERT_TRUE(server.Restart(ClockAt(day.rotationDay, 12))) << server.Problem();
        // Level 5 of the shipped table (550 to 750), below its rank's cap; the first level cleared.
        Arrange([](POCO::PlayerModel& p) {
            p.SoftCurrency = 1000;
            p.HardCurrency = 100;
            p.Experience = 0;
            p.CollectedAchievements.reset();
            p.LastCollectedLoginRewardIndex = 0;
            p.LastCollectedLoginRewardTime = Platform::DateTime();
            p.Progression = std::vector<std::int32_t>{1101};
            p.LastLuckyCharmRefill = NoHourlyRefill();
            BossOf(p).Experience = 700;
            BossOf(p).LuckyCharm = 20;
        });
        const auto gold = [&] { return Stored()->SoftCurrency; };

        TO::Achievements::CollectAchievementTO achievement;
        achievement.PlayerId = playerId;
        achievement.AchievementId = 20;
        ASSERT_EQ(Post("collect_achievement", achievement), 200);
        EXPECT_EQ(gold(), 1000 + day.achievementGold) << "the achievement";

        TO::DailyLoginReward::CollectDailyLoginRewardTO login;
        login.PlayerId = playerId;
        login.BossId = bossId;
        const Answer loginAnswer = client.Post("api/player/collect_login_reward", login);
        ASSERT_EQ(loginAnswer.Status, 200);
        const auto loginReward = DevServerClient::Decode<POCO::RewardInfo>(loginAnswer);
        ASSERT_TRUE(loginReward);
        EXPECT_EQ(loginReward->SoftCurrency, day.loginGold) << "the answer the client applies";
        EXPECT_EQ(gold(), 1000 + day.achievementGold + day.loginGold) << "the login day";

        const int beforeLevel = gold();
        const int rubiesBefore = Stored()->HardCurrency;
        TO::Level::OpenLevelTO open = Opening(bossId, 1101);
        open.LuckyCharmSpent = 2;
        ASSERT_EQ(Post("open_level", open), 200);
        const TO::Level::LevelCompleteTO won = Winning(bossId, 1101);
        const Answer wonAnswer = client.Post("api/player/level_complete", won);
        ASSERT_EQ(wonAnswer.Status, 200);
        const auto wonReward = DevServerClient::Decode<POCO::RewardInfo>(wonAnswer);
        ASSERT_TRUE(wonReward);
        EXPECT_EQ(wonReward->SoftCurrency, day.levelGold);
        EXPECT_EQ(wonReward->Experience, day.levelExperience);
        EXPECT_EQ(wonReward->HardCurrency, 2) << "the rubies stay as authored";
        EXPECT_EQ(gold(), beforeLevel + day.levelGold) << "the won level";
        EXPECT_EQ(Stored()->Experience, day.levelExperience);
        EXPECT_EQ(Stored()->HardCurrency, rubiesBefore + 2);

        const TO::Raid::RaidTO raid = Raiding(bossId, 1101, 2, 4);
        const Answer raidAnswer = client.Post("api/player/raid", raid);
        ASSERT_EQ(raidAnswer.Status, 200);
        const auto raidReward = DevServerClient::Decode<POCO::RewardInfo>(raidAnswer);
        ASSERT_TRUE(raidReward);
        EXPECT_EQ(raidReward->SoftCurrency, 2 * day.levelGold) << "two raids";
        EXPECT_EQ(raidReward->Experience, 2 * day.levelExperience);
        EXPECT_EQ(raidReward->HardCurrency, 2 * 2);
    }
}

TEST_F(DevServerPaymentsTest, AnEquipWearsTheStoredPieceNotTheOneSent) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    Arrange([](POCO::PlayerModel& p) {
        p.SoftCurrency = 0;
        p.Inventory = std::vector<std::shared_ptr<POCO::Item>>{Piece(503, Helm), Piece(504, Helm)};
    });
    TO::Equipment::EquipItemTO equip;
    equip.PlayerId = playerId;
    equip.BossId = bossId;
    equip.Item = Piece(503, 1138, 2000000000);
    ASSERT_EQ(Post("equip_item", equip), 200);
    TO::Equipment::SwitchedEquipedItemTO swap;
    swap.PlayerId = playerId;
    swap.BossId = bossId;
    swap.NewItem = Piece(504, 1138, 2000000000);
    swap.OldItem = Piece(503, 1138, 2000000000);
    ASSERT_EQ(Post("switch_equiped_item", swap), 200);
    auto after = Stored();
    for (const auto& list : {after->Inventory, BossOf(*after).EquippedItems}) {
        ASSERT_TRUE(list && list->size() == 1u);
        EXPECT_EQ(list->front()->Id, Helm);
        EXPECT_EQ(list->front()->Upgrade, 0);
    }
    TO::Inventory::SellItemsFromEquipmentTO sell;
    sell.PlayerId = playerId;
    sell.BossId = bossId;
    sell.Items = std::vector<std::shared_ptr<POCO::Item>>{Piece(504, 1138, 2000000000)};
    ASSERT_EQ(Post("sell_items_from_equipment", sell), 200);
    EXPECT_EQ(Stored()->SoftCurrency, HelmValue);
}

// The shipped numbers: a first-level boss's cap is 15 (the boss configuration's base, no VIP share at
// 0 points); a video gives half of it rounded up, 8; rubies fill it at 2 a charm.
TEST_F(DevServerPaymentsTest, ALuckyCharmRefillIsAVideosShareOrItsRubyPrice) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    using Mode = POCO::VIP::LuckyCharmRefillMode;
    // A mode the record does not know is refused, by its decoding or by the route.
    constexpr int Refused = -1;
    struct Row {
        const char* name;
        Mode mode;
        int charms, rubies;
        int status, charmsAfter, rubiesAfter;
    };
    const Row rows[] = {
        {"a new boss is full", Mode::HardCurrency, -1, 100, 409, 15, 100},
        {"rubies fill it: 10 charms for 20", Mode::HardCurrency, 5, 100, 200, 15, 80},
        {"a short purse buys nothing", Mode::HardCurrency, 5, 19, 409, 5, 19},
        {"a video gives 8", Mode::Ad, 0, 0, 200, 8, 0},
        {"a video stops at the cap", Mode::Ad, 12, 0, 200, 15, 0},
        {"no such mode", static_cast<Mode>(7), 0, 100, Refused, 0, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Arrange([&](POCO::PlayerModel& p) {
            p.HardCurrency = row.rubies;
            p.LastLuckyCharmRefill = NoHourlyRefill();
            if (row.charms >= 0) BossOf(p).LuckyCharm = row.charms;
        });
        TO::VIP::RefillLuckyCharmTO refill;
        refill.PlayerId = playerId;
        refill.BossId = bossId;
        refill.Mode = row.mode;
        const int status = Post("refill_lucky_charm", refill);
        if (row.status == Refused) {
            EXPECT_NE(status, 200);
        } else {
            EXPECT_EQ(status, row.status);
        }
        auto after = Stored();
        EXPECT_EQ(BossOf(*after).LuckyCharm, row.charmsAfter);
        EXPECT_EQ(after->HardCurrency, row.rubiesAfter);
    }
}

// The shipped fifth level costs 3 lucky charms a play, its raids 3 each, and its double loot 8 rubies
// a raid.
TEST_F(DevServerPaymentsTest, AnOpeningSpendsItsLevelsRateAndARaidsDoubleLootIsPricedByTheStoredRaid) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    Arrange([](POCO::PlayerModel& p) {
        BossOf(p).LuckyCharm = 15;
        // At its rank's experience cap (48675), so the raids' experience raises no level to refill.
        BossOf(p).Experience = 48675;
        p.LastLuckyCharmRefill = NoHourlyRefill();
        p.HardCurrency = 100;
        p.Progression = std::vector<std::int32_t>{1105};
    });
    TO::Level::OpenLevelTO open = Opening(bossId, 1105);
    for (const int charms : {-1, 16}) {
        open.LuckyCharmSpent = charms;
        EXPECT_EQ(Post("open_level", open), 409) << charms << " charms";
    }
    EXPECT_EQ(BossOf(*Stored()).LuckyCharm, 15);
    open.LuckyCharmSpent = 3;
    EXPECT_EQ(Post("open_level", open), 200);
    EXPECT_EQ(BossOf(*Stored()).LuckyCharm, 12);

    const TO::Raid::RaidTO raid = Raiding(bossId, 1105, 3, 9);
    ASSERT_EQ(Post("raid", raid), 200);
    EXPECT_EQ(BossOf(*Stored()).LuckyCharm, 3);
    // The raids pay the level's rubies too (its obligatory condition's), and their double pays them again.
    const int raided = Stored()->HardCurrency;
    const int paid = raided - 100;
    TO::Raid::RaidTO doubled = raid;
    doubled.RaidQuantity = 1;
    doubled.LuckyCharmSpent = 0;
    ASSERT_EQ(Post("double_loot_raid", doubled), 200);
    EXPECT_EQ(Stored()->HardCurrency, raided - 3 * 8 + paid) << "three raids doubled cost three prices";
}

// The shipped boss configuration: a slot costs 150 rubies and 50 for each slot held (a new player
// holds one), a rename 50, an inventory upgrade 30 and 10 for each bought.
TEST_F(DevServerPaymentsTest, AShortPurseBuysNothingAndABossNeedsAFreeSlot) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    TO::Bosses::RenameBossTO rename;
    rename.PlayerId = playerId;
    rename.BossId = bossId;
    rename.NewName = "Nix";
    struct Row {
        const char* name;
        std::function<int()> act;
        int rubies, status, left;
    };
    const Row rows[] = {
        {"a slot, short", [&] { return PostText("buy_boss_slot"); }, 199, 409, 199},
        {"a slot", [&] { return PostText("buy_boss_slot"); }, 200, 200, 0},
        {"a rename, short", [&] { return Post("rename_boss", rename); }, 49, 409, 49},
        {"an inventory upgrade, short", [&] { return PostText("upgrade_inventory_size"); }, 29, 409, 29},
        {"an inventory upgrade", [&] { return PostText("upgrade_inventory_size"); }, 30, 200, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Arrange([&](POCO::PlayerModel& p) { p.HardCurrency = row.rubies; });
        EXPECT_EQ(row.act(), row.status);
        EXPECT_EQ(Stored()->HardCurrency, row.left);
    }
    auto after = Stored();
    EXPECT_EQ(after->ExtraBossSlots, 2);
    EXPECT_EQ(after->InventoryUpgrades, 1);
    EXPECT_EQ(*BossOf(*after).Name, "Vex");

    TO::Bosses::AddBossTO add;
    add.PlayerId = playerId;
    add.BossName = "Second";
    add.UnitType = std::make_shared<POCO::UnitType>();
    add.UnitType->Class = POCO::UnitClassNew::Mage;
    EXPECT_EQ(Post("add_boss", add), 200) << "the bought slot";
    EXPECT_EQ(Post("add_boss", add), 409) << "no slot left";
    EXPECT_EQ(Stored()->Bosses->size(), 2u);
}

// A first-level Warrior has 3 skill points, one of them used by its initial skill 101; the shipped
// Warrior tree holds the passive 1150 (5 levels) in its first tier, the actives 102 and 103 in its
// second (which asks 2 used points) and the passive 1151 (3 levels) in its third (which asks 5 used
// points: the points a level gives but the boss has not spent open no tier); 202 is the Mage's.
TEST_F(DevServerPaymentsTest, ASkillIsOneOfTheBossesTreeForItsPointsUpToItsLastLevel) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    const auto active = [&](std::int32_t id) {
        TO::Skills::ActiveSkillTO r;
        r.PlayerId = playerId;
        r.BossId = bossId;
        r.ActiveSkillId = id;
        return Post("unlock_active_skill", r);
    };
    const auto passive = [&](const char* action, std::int32_t id) {
        TO::Skills::PassiveSkillTO r;
        r.PlayerId = playerId;
        r.BossId = bossId;
        r.PassiveSkillId = id;
        return Post(action, r);
    };
    for (const std::int32_t unknown : {40, 202, 101, 109}) EXPECT_EQ(active(unknown), 409) << "skill " << unknown;
    EXPECT_EQ(passive("unlock_passive_skill", 2050), 409) << "the Mage's passive";
    EXPECT_EQ(passive("unlock_passive_skill", 1151), 409) << "its tier asks 5 used points of a boss that has used 1";
    EXPECT_EQ(active(102), 409) << "its tier asks 2 used points of a boss that has used 1";
    // The class-skill tutorial's order: a passive, then the active its point opens.
    EXPECT_EQ(passive("unlock_passive_skill", 1150), 200);
    EXPECT_EQ(active(102), 200);
    EXPECT_EQ(passive("upgrade_passive_skill", 1150), 409) << "no point left: the initial skill holds the third";
    EXPECT_EQ(active(103), 409) << "no point left";
    auto after = Stored();
    ASSERT_TRUE(BossOf(*after).UnlockedActiveSkills);
    EXPECT_EQ(*BossOf(*after).UnlockedActiveSkills, std::vector<std::int32_t>({102}));
    ASSERT_TRUE(BossOf(*after).PassiveSkills && BossOf(*after).PassiveSkills->size() == 1u);
    EXPECT_EQ(BossOf(*after).PassiveSkills->front()->Level, 1);

    // A boss of many levels has the points, yet reaches the third tier only once it has used 5 of them;
    // the passive stops at its last level.
    Arrange([](POCO::PlayerModel& p) { BossOf(p).Experience = 100000; });
    EXPECT_EQ(passive("unlock_passive_skill", 1151), 409) << "3 points used of the 5 the tier asks";
    EXPECT_EQ(passive("upgrade_passive_skill", 1150), 200);
    EXPECT_EQ(passive("unlock_passive_skill", 1151), 409) << "4 points used of the 5 the tier asks";
    EXPECT_EQ(passive("upgrade_passive_skill", 1150), 200);
    EXPECT_EQ(passive("unlock_passive_skill", 1151), 200);
    EXPECT_EQ(passive("upgrade_passive_skill", 1151), 200);
    EXPECT_EQ(passive("upgrade_passive_skill", 1151), 200);
    EXPECT_EQ(passive("upgrade_passive_skill", 1151), 409) << "past its third level";
    after = Stored();
    ASSERT_EQ(BossOf(*after).PassiveSkills->size(), 2u);
    EXPECT_EQ(BossOf(*after).PassiveSkills->front()->Level, 3);
    EXPECT_EQ(BossOf(*after).PassiveSkills->back()->Level, 3);
}

TEST_F(DevServerPaymentsTest, ABoostOfAnotherTypeThanItsCataloguesIsRefusedAndNotCharged) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    Arrange([](POCO::PlayerModel& p) { p.HardCurrency = 100; });
    TO::Potions::BuyTemporaryBoostTO buy;
    buy.PlayerId = playerId;
    buy.BossId = bossId;
    buy.BoostId = 1;  // the shipped experience boost
    for (const int type : {-1, 2, 3}) {
        buy.BoostType = static_cast<POCO::Boss::BoostType>(type);
        EXPECT_EQ(Post("buy_boost", buy), 400) << "type " << type;
    }
    EXPECT_EQ(Stored()->HardCurrency, 100);
    buy.BoostType = POCO::Boss::BoostType::XP;
    EXPECT_EQ(Post("buy_boost", buy), 200);
    EXPECT_LT(Stored()->HardCurrency, 100);
}

// The shipped catalogue: 20 asks a boss at level 5; 40 asks the achievements 1 and 10 collected.
TEST_F(DevServerPaymentsTest, AnAchievementTheStoredRecordsShowUnreachedIsNotPaid) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    const auto collect = [&](std::int32_t id) {
        TO::Achievements::CollectAchievementTO r;
        r.PlayerId = playerId;
        r.AchievementId = id;
        return Post("collect_achievement", r);
    };
    const int gold = Stored()->SoftCurrency;
    EXPECT_EQ(collect(20), 409);
    EXPECT_EQ(collect(40), 409);
    EXPECT_EQ(Stored()->SoftCurrency, gold);
    EXPECT_TRUE(!Stored()->CollectedAchievements || Stored()->CollectedAchievements->empty());
    // Level 5 runs from 550 to 750 experience in the shipped table.
    Arrange([](POCO::PlayerModel& p) { BossOf(p).Experience = 700; });
    EXPECT_EQ(collect(20), 200);

    // The targets of the statistics: 1 asks 1000 gold over the lifetime, 10 asks 25 heroes of any
    // race, 30 one raid. Each is paid only once the stored record shows it reached, one short is not.
    struct Row {
        const char* name;
        std::int32_t id;
        std::function<void(POCO::PlayerModel&, int)> reach;
        int target;
    };
    const Row rows[] = {
        {"lifetime gold", 1, [](POCO::PlayerModel& p, int n) { p.SoftCurrencyLifetime = n; }, 1000},
        {"heroes of every race", 10,
         [](POCO::PlayerModel& p, int n) {
             p.DefeatedHeroesDragonLifetime = n - 2;
             p.DefeatedHeroesSkeletonLifetime = 1;
             p.DefeatedHeroesSquidLifetime = 1;
         },
         25},
        {"raids", 30, [](POCO::PlayerModel& p, int n) { p.TimeRaidsLifeTime = n; }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Arrange([&](POCO::PlayerModel& p) { row.reach(p, row.target - 1); });
        const int before = Stored()->SoftCurrency;
        EXPECT_EQ(collect(row.id), 409);
        EXPECT_EQ(Stored()->SoftCurrency, before);
        Arrange([&](POCO::PlayerModel& p) { row.reach(p, row.target); });
        EXPECT_EQ(collect(row.id), 200);
    }
}

// The shipped fifth level costs 3 lucky charms a play: a retry pays them again from the stored boss,
// whatever the request leaves out, and a boss holding fewer retries nothing.
TEST_F(DevServerPaymentsTest, ARetrySpendsItsLevelsRateFromTheStoredBoss) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    Arrange([](POCO::PlayerModel& p) {
        BossOf(p).LuckyCharm = 5;
        p.LastLuckyCharmRefill = NoHourlyRefill();
        p.Progression = std::vector<std::int32_t>{1105};
    });
    TO::Level::RetryLevelTO retry;
    retry.PlayerId = playerId;
    retry.BossId = bossId;
    retry.LevelId = 1105;
    EXPECT_EQ(Post("retry_level", retry), 200);
    EXPECT_EQ(BossOf(*Stored()).LuckyCharm, 2);
    EXPECT_EQ(Post("retry_level", retry), 409) << "2 charms left";
    EXPECT_EQ(BossOf(*Stored()).LuckyCharm, 2);
    retry.BossId = bossId + 7;
    EXPECT_EQ(Post("retry_level", retry), 409) << "a boss the player lacks";
}

// A play names the charms the player chose, 0 (the warning's play of a boss short of the rate) up to
// what the stored boss holds; the server keeps the count the client shows by booking the refills the
// client books on its own. The shipped numbers: level 1105 costs 3 a play and its win pays 240
// experience, a boss's cap is 15 at level 1 and 34 at level 3 (225 to 374 experience: (45 x 0.55) x
// (log3 3 - log3 2 + 1), to the nearest), the hourly refill gives 0.4 of the cap, rounded up: 6.
TEST_F(DevServerPaymentsTest, APlayNamesNoMoreCharmsThanTheStoredBossHoldsWithTheRefillsTheClientBooks) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    TO::Level::OpenLevelTO open = Opening(bossId, 1105);
    const auto charms = [&] { return BossOf(*Stored()).LuckyCharm; };
    struct Row {
        const char* name;
        bool hourDue;
        int held, named, status, left;
    };
    const Row rows[] = {
        {"more than the boss holds", false, 2, 3, 409, 2},
        {"the rate, held", false, 3, 3, 200, 0},
        {"none, the warning's play", false, 2, 0, 200, 2},
        {"the hour's refill first: 2 + 6, then the rate", true, 2, 3, 200, 5},
        {"the hour's refill stops at the cap", true, 12, 3, 200, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Arrange([&](POCO::PlayerModel& p) {
            BossOf(p).LuckyCharm = row.held;
            p.LastLuckyCharmRefill = row.hourDue ? Platform::DateTime(0) : NoHourlyRefill();
        });
        open.LuckyCharmSpent = row.named;
        EXPECT_EQ(Post("open_level", open), row.status);
        EXPECT_EQ(charms(), row.left);
        // The refill ran this hour: the next play in it gets none.
        if (row.hourDue) {
            open.LuckyCharmSpent = 0;
            EXPECT_EQ(Post("open_level", open), 200);
            EXPECT_EQ(charms(), row.left);
        }
    }

    // A win that takes the boss from level 1 to 3 fills it to its new cap, as the client's level-up
    // refill does; the daily VIP reward sets every boss to exactly its cap, one above it too.
    Arrange([](POCO::PlayerModel& p) {
        BossOf(p).LuckyCharm = 1;
        BossOf(p).Experience = 0;
        p.LastLuckyCharmRefill = NoHourlyRefill();
    });
    open.LuckyCharmSpent = 0;
    ASSERT_EQ(Post("open_level", open), 200);
    const TO::Level::LevelCompleteTO won = Winning(bossId, 1105);
    ASSERT_EQ(Post("level_complete", won), 200);
    ASSERT_EQ(BossOf(*Stored()).Experience, 240);
    EXPECT_EQ(charms(), 34);
    Arrange([](POCO::PlayerModel& p) { BossOf(p).LuckyCharm = 50; });
    ASSERT_EQ(PostText("vip_recurrent_rewards"), 200);
    EXPECT_EQ(charms(), 34);
}

// The heroes a boss defeated are counted by the level's result, won or lost, onto the counters of the
// boss's race and class and the boss's own, as the client counts them: the shipped first level's
// spawner places three heroes, each by one trigger, so no play of it counts more than 6; a negative
// count is none, and a result of no open level counts nothing.
TEST_F(DevServerPaymentsTest, HeroesDefeatedAreCountedByTheLevelsResultUpToWhatTheLevelSpawns) {
    const std::int32_t bossId = AddBoss();
    ASSERT_NE(bossId, 0);
    Arrange([](POCO::PlayerModel& p) {
        POCO::UnitType kind;
        kind.Race = POCO::UnitRace::Dragon;
        kind.Class = POCO::UnitClassNew::Mage;
        BossOf(p).UnitType = POCO::UnitTypeText::Format(kind);
        BossOf(p).LuckyCharm = 15;
        p.LastLuckyCharmRefill = NoHourlyRefill();
    });
    TO::Level::OpenLevelTO open = Opening(bossId, 1101);
    open.LuckyCharmSpent = 2;
    TO::Level::LevelCompleteTO won = Winning(bossId, 1101);
    TO::Level::LevelFailedTO lost;
    lost.PlayerId = playerId;
    lost.BossId = bossId;
    lost.LevelId = 1101;
    const struct {
        const char* name;
        bool win;
        std::int32_t killed, counted;
    } rows[] = {
        {"a won play's three", true, 3, 3},
        {"2,000,000,000 named, held at the level's 6", true, 2000000000, 6},
        {"a lost play's two", false, 2, 2},
        {"a negative count", false, -50, 0},
    };
    int heroes = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Arrange([](POCO::PlayerModel& p) { BossOf(p).LuckyCharm = 15; });
        ASSERT_EQ(Post("open_level", open), 200);
        won.HeroesKilled = lost.HeroesKilled = row.killed;
        ASSERT_EQ(row.win ? Post("level_complete", won) : Post("level_failed", lost), 200);
        heroes += row.counted;
        const auto player = Stored();
        EXPECT_EQ(player->DefeatedHeroesDragonLifetime, heroes);
        EXPECT_EQ(player->DefeatedHeroesMageLifetime, heroes);
        EXPECT_EQ(BossOf(*player).DefeatedHeroesLifetime, heroes);
        EXPECT_EQ(player->DefeatedHeroesWarriorLifetime + player->DefeatedHeroesArcherLifetime +
                      player->DefeatedHeroesSkeletonLifetime + player->DefeatedHeroesSquidLifetime,
                  0);
        // The play is over: its result again counts nothing more.
        lost.HeroesKilled = 5;
        EXPECT_EQ(Post("level_failed", lost), 409);
        EXPECT_EQ(Stored()->DefeatedHeroesDragonLifetime, heroes);
    }
}

// The shipped boss configuration: rank 0 stops at 48675 experience, the first of level 60; rank 1
// starts at level 61 (50250), whose lucky-charm cap is 511 ((915 x 0.55) x (log3 61 - log3 60 + 1), to
// the nearest). A boss short of its rank's cap asks the rank-up the client never offers it.
TEST_F(DevServerPaymentsTest, ARankUpIsOnlyForABossAtItsRanksCapAndFillsItsLuckyCharms) {
    TO::Bosses::IncreaseBossRankTO rankUp;
    rankUp.PlayerId = playerId;
    rankUp.BossId = AddBoss();
    ASSERT_NE(rankUp.BossId, 0);
    Arrange([](POCO::PlayerModel& p) {
        BossOf(p).Experience = 48674;
        BossOf(p).LuckyCharm = 3;
    });
    EXPECT_EQ(Post("increase_boss_rank", rankUp), 409) << "level 59";
    auto after = Stored();
    EXPECT_EQ(BossOf(*after).Rank, 0);
    EXPECT_EQ(BossOf(*after).Experience, 48674);
    EXPECT_EQ(BossOf(*after).LuckyCharm, 3);

    Arrange([](POCO::PlayerModel& p) { BossOf(p).Experience = 48675; });
    EXPECT_EQ(Post("increase_boss_rank", rankUp), 200);
    after = Stored();
    EXPECT_EQ(BossOf(*after).Rank, 1);
    EXPECT_EQ(BossOf(*after).Experience, 50250);
    EXPECT_EQ(BossOf(*after).LuckyCharm, 511);
    EXPECT_EQ(Post("increase_boss_rank", rankUp), 409) << "rank 1 starts below its cap";
}

// The inventory-full popup's settling: shipped piece 1000 sells for 20, 1001 for 30. What is sold
// (the inventory's pieces named, the pending ones not kept) pays the stored pieces' value; a piece
// named twice or not held refuses it all.
TEST_F(DevServerPaymentsTest, ASettlingPaysWhatItSellsAndRefusesAPieceNotHeld) {
    const auto arrange = [&] {
        Arrange([](POCO::PlayerModel& p) {
            p.SoftCurrency = 100;
            p.Inventory = std::vector<std::shared_ptr<POCO::Item>>{Piece(501, Helm), Piece(502, DearerPiece)};
            p.OverloadedItems = std::make_shared<POCO::OverloadedItems>();
            p.OverloadedItems->Items = std::vector<std::shared_ptr<POCO::Item>>{Piece(601, Helm), Piece(602, DearerPiece)};
        });
    };
    struct Row {
        const char* name;
        std::vector<std::int32_t> sold, kept;
    };
    const Row refused[] = {
        {"an inventory piece named twice", {501, 501}, {602}},
        {"a piece the inventory lacks", {999}, {601, 602}},
        {"a pending piece sold as the inventory's", {601}, {602}},
        {"an inventory piece kept as pending", {}, {501}},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        arrange();
        TO::Level::HandleOverloadedItemTO settle;
        settle.PlayerId = playerId;
        settle.SoldItemsFromInventoryInstanceIds = row.sold;
        settle.ItemsToAddInstanceIds = row.kept;
        EXPECT_EQ(Post("handle_overloaded_items", settle), 400);
        const auto after = Stored();
        EXPECT_EQ(after->SoftCurrency, 100);
        EXPECT_EQ(after->Inventory->size(), 2u);
        ASSERT_TRUE(after->OverloadedItems && after->OverloadedItems->Items);
        EXPECT_EQ(after->OverloadedItems->Items->size(), 2u);
    }
    arrange();
    TO::Level::HandleOverloadedItemTO settle;
    settle.PlayerId = playerId;
    settle.SoldItemsFromInventoryInstanceIds = std::vector<std::int32_t>{501};
    settle.ItemsToAddInstanceIds = std::vector<std::int32_t>{602};
    const Answer answer = client.Post("api/player/handle_overloaded_items", settle);
    ASSERT_EQ(answer.Status, 200);
    const auto reward = DevServerClient::Decode<POCO::RewardInfo>(answer);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->SoftCurrency, 2 * HelmValue) << "piece 501 sold and pending 601 not kept";
    const auto after = Stored();
    EXPECT_EQ(after->SoftCurrency, 100 + 2 * HelmValue);
    std::vector<std::int32_t> held;
    for (const auto& item : *after->Inventory) held.push_back(item->InstanceId);
    EXPECT_EQ(held, (std::vector<std::int32_t>{502, 602}));
    EXPECT_TRUE(!after->OverloadedItems || !after->OverloadedItems->Items || after->OverloadedItems->Items->empty());
}

}  // namespace
