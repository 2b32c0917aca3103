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
#include "net/records/config/UnitType.h"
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
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using TestSupport::DevServerClient;
using Answer = DevServerClient::Answer;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

constexpr const char* PaymentsDevice = "payments-device";

class DevServerPaymentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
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
    std::int32_t AddBoss() {
        TO::Bosses::AddBossTO add;
        add.PlayerId = playerId;
        add.BossName = "Vex";
        add.UnitType = std::make_shared<POCO::UnitType>();
        add.UnitType->Class = POCO::UnitClassNew::Warrior;
        const auto boss = DevServerClient::Decode<POCO::BossModel>(client.Post("api/player/add_boss", add));
        return boss ? boss->Id : 0;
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

TEST_F(DevServerPaymentsTest, ACollectedQuestIsPaidAsItsRowShowsItOnceAndAnUnknownOneNotAtAll) {
    // A player at the start of level 10, as the client counts levels from the stored experience.
    std::int32_t levelTen = 0;
    for (int level = 1; level < 10; ++level) levelTen += Corvane::Players::Player::CalculateNeededExperience(level);
    Arrange([levelTen](POCO::PlayerModel& p) {
        p.Experience = levelTen;
        p.SoftCurrency = 500;
        p.HardCurrency = 100;
    });
    TO::DailyQuests::CollectDailyQuestTO collect;
    collect.PlayerId = playerId;
    collect.QuestId = 1;  // the shipped chest quest: gold multiplier 1, experience multiplier 0.5, 2 rubies
    ASSERT_EQ(client.Post("api/player/collect_daily_quest", collect).Status, 200);
    auto after = Stored();
    ASSERT_TRUE(after);
    // Level 10 and multiplier 1 give 69 gold before bonuses; the experience is
    // floor(L / (L x L)^1.05 x X x multiplier), L x L and 1.05 in single precision.
    const double needed = Corvane::Players::Player::CalculateNeededExperience(10);
    const float squared = 10.0f * 10.0f;
    const auto experience =
        Platform::Mathf::FloatToInt<std::int32_t>(std::floor(10.0 / std::pow(static_cast<double>(squared), static_cast<double>(1.05f)) * needed * 0.5));
    EXPECT_EQ(after->SoftCurrency, 500 + 69);
    EXPECT_EQ(after->HardCurrency, 100 + 2);
    EXPECT_EQ(after->Experience, levelTen + experience);
    EXPECT_GT(experience, 0);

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
    potion.SoftCurrencyToDecrement = 0;
    potion.HardCurrencyToDecrement = 4;
    ASSERT_EQ(client.Post("api/player/buy_potion", potion).Status, 200);
    EXPECT_EQ(Stored()->HardCurrency, 96);
    // Boost 1 costs 20 rubies at its base, 14 for a boss of level 1 and rank 0.
    TO::Potions::BuyTemporaryBoostTO boost;
    boost.PlayerId = playerId;
    boost.BossId = boss;
    boost.BoostId = 1;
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

}  // namespace
