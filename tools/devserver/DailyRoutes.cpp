#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "FriendLists.h"
#include "GainBonuses.h"
#include "PlayerRecordEdits.h"
#include "QuestPayments.h"
#include "RecordRules.h"
#include "Router.h"
#include "ServerClock.h"
#include "app/config/MiscConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/quests_stats/CollectDailyLoginRewardTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/CollectVideoRewardTO.h"
#include "player/handler/DailyLoginRewardCollection.h"

namespace DevServer {

namespace {

using Platform::DateTime;

DateTime Now() { return DateTime(ServerClock::NowTicks(), Platform::DateTimeKind::Utc); }

std::shared_ptr<POCO::PlayerModel> LoadStored(Database& db, const std::string& id) {
    const auto stored = db.PlayerById(id);
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

bool Store(Database& db, const POCO::PlayerModel& player) {
    return db.SavePlayer(*player.Id, Wire::MessagePackSerializer::Serialize(player, Answers::Resolver()));
}

// A change to one stored player under the edit lock: `edit` answers the accepted action (and changes
// the record, which is stored then) or refuses it, storing nothing.
template <class Edit>
Reply EditPlayer(RequestContext& context, const std::string& action, const std::string& playerId, Edit edit) {
    const auto editing = context.Db->EditLock();
    auto player = LoadStored(*context.Db, playerId);
    if (!player) return Reply::Text(404, action + ": no player " + playerId);
    std::string refusal;
    std::vector<std::uint8_t> answer = edit(*player, refusal);
    if (!refusal.empty()) return Reply::Text(409, action + ": " + refusal);
    if (!Store(*context.Db, *player)) return Reply::Text(500, "the player could not be stored");
    return Reply::Record(std::move(answer));
}

Corvane::Configuration::MiscConfiguration Rules(const std::string& contentDir) {
    return ContentConfiguration::ReadEssential<Corvane::Configuration::MiscConfiguration>(contentDir, "MiscConfiguration")
        .value_or(Corvane::Configuration::MiscConfiguration{});
}

// A finished quest collected: the rest of 24 hours starts, which a second collection runs into, and
// the quest's rewards are paid as its row shows them (`QuestPayments`). This server hears no
// progress (the client counts it), so it takes the client's word that the quest is finished. A quest
// the content's catalogue does not hold is refused 404 and books nothing.
void AddQuestCollection(Router& router) {
    router.Add("POST", "api/player/collect_daily_quest", [](RequestContext& context) {
        auto request = Answers::Read<TO::DailyQuests::CollectDailyQuestTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "collect_daily_quest does not decode");
        const std::int32_t questId = request->QuestId;
        const int friends = static_cast<int>(FriendLists::Ids(*context.Db, FriendLists::List::Friends, *request->PlayerId).size());
        bool unknown = false;
        Reply reply = EditPlayer(context, "collect_daily_quest", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const DateTime now = Now();
            const auto pay = QuestPayments::Of(context.ContentDir, questId, player, friends, now);
            if (!pay) {
                unknown = true;
                refusal = "no daily quest " + std::to_string(questId);
                return std::vector<std::uint8_t>{};
            }
            if (!player.DailyQuests) player.DailyQuests.emplace();
            std::shared_ptr<POCO::CollectedDailyQuest> record;
            for (const auto& quest : *player.DailyQuests) {
                if (quest && quest->QuestId == questId) record = quest;
            }
            if (record && (now - record->LastTimeCollected).TotalHours() < 24.0) {
                refusal = "the quest was collected less than 24 hours ago";
                return std::vector<std::uint8_t>{};
            }
            if (!QuestPayments::Pay(player, *pay)) {
                refusal = "the quest's rewards would carry an amount past its bound";
                return std::vector<std::uint8_t>{};
            }
            if (!record) {
                record = std::make_shared<POCO::CollectedDailyQuest>();
                record->QuestId = questId;
                player.DailyQuests->push_back(record);
            }
            record->Quantity = 0;
            record->LastTimeCollected = now;
            return Answers::ReturnPackage(context.Answer);
        });
        if (unknown) return Reply::Text(404, "collect_daily_quest: no daily quest " + std::to_string(questId));
        return reply;
    });
}

// The free chest, its cooldown of the content's miscellaneous configuration, and the videos that
// shorten it, at most the configured number a day. The chest holds the configured booster, empty.
void AddFreeChest(Router& router) {
    router.Add("POST", "api/player/collect_video_reward", [](RequestContext& context) {
        auto request = Answers::Read<TO::VideoReward::CollectVideoRewardTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "collect_video_reward does not decode");
        const auto rules = Rules(context.ContentDir);
        return EditPlayer(context, "collect_video_reward", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const DateTime now = Now();
            const double waited = (now - player.LastTimeCollectVideoReward).TotalMinutes() +
                                  static_cast<double>(rules.MinutesToReducePerVideoForVideoReward) * player.VideoRewardReducedCount;
            if (waited < rules.VideoRewardCooldownInMinutes) {
                refusal = "the free chest is still cooling down";
                return std::vector<std::uint8_t>{};
            }
            player.LastTimeCollectVideoReward = now;
            player.VideoRewardReducedCount = 0;
            POCO::RewardInfo reward;
            auto chest = std::make_shared<POCO::BoosterReward>();
            chest->BoosterId = rules.BoosterToGiveInVideoDailyQuest;
            reward.BoosterReward.emplace(std::vector{chest});
            return Answers::Write(reward, context.Answer);
        });
    });
    router.Add("POST", "api/player/reduce_video_reward_cooldown", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "reduce_video_reward_cooldown is sent a player id");
        const auto rules = Rules(context.ContentDir);
        return EditPlayer(context, "reduce_video_reward_cooldown", *id, [&](POCO::PlayerModel& player, std::string& refusal) {
            const DateTime now = Now();
            const bool today = player.LastTimeReducedVideoRewardCooldown.Date() >= now.Date();
            if (today && player.VideoRewardReducedCountToday >= rules.MaxTimesReduceVideoCooldown) {
                refusal = "the day's reductions are used up";
                return std::vector<std::uint8_t>{};
            }
            if (!RecordRules::Add(player.VideoRewardReducedCount, 1)) {
                refusal = "the reductions are counted to their bound";
                return std::vector<std::uint8_t>{};
            }
            player.VideoRewardReducedCountToday = today ? std::max(0, player.VideoRewardReducedCountToday) + 1 : 1;
            player.LastTimeReducedVideoRewardCooldown = now;
            return Answers::ReturnPackage(context.Answer);
        });
    });
}

// The day's login reward: the next day of the month's bundle (day 1 again in a new month), at most
// one a server day, paying the day's rubies as the content's collection authors them and its gold
// raised by the friends' share and the gold event of the server's day, as the day's slot shows it. Which
// item or chest a choice day grants is not kept here: the answer holds the currencies alone.
void AddLoginReward(Router& router) {
    router.Add("POST", "api/player/collect_login_reward", [](RequestContext& context) {
        auto request = Answers::Read<TO::DailyLoginReward::CollectDailyLoginRewardTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "collect_login_reward does not decode");
        const auto collection = ContentConfiguration::ReadEssential<Corvane::LoginRewards::DailyLoginRewardCollection>(
            context.ContentDir, "DailyLoginRewardCollection");
        const std::int32_t bossId = request->BossId;
        const GainBonuses::Shares shares = GainBonuses::Now(*context.Db, context.ContentDir, *request->PlayerId);
        return EditPlayer(context, "collect_login_reward", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const DateTime now = Now();
            if (!collection || collection->Rewards.Count() == 0) {
                refusal = "no login rewards are configured";
                return std::vector<std::uint8_t>{};
            }
            const auto bundle = collection->DailyLoginRewardBundleByDate(now);
            int collected = player.LastCollectedLoginRewardBundleId == bundle.Id ? player.LastCollectedLoginRewardIndex : 0;
            if (player.LastCollectedLoginRewardBundleId == bundle.Id && player.LastCollectedLoginRewardTime.Date() >= now.Date()) {
                refusal = "today's login reward was collected";
                return std::vector<std::uint8_t>{};
            }
            // The stored day is checked against the month's days: a day outside them is a refusal, never an index.
            const auto index = bundle.LoginRewards ? RecordRules::Index(collected, bundle.LoginRewards->size()) : std::nullopt;
            if (!index || collected >= bundle.Count()) {
                refusal = collected >= bundle.Count() ? "every day of the month was collected"
                                                      : "the stored login day " + std::to_string(collected) + " is none of the month's";
                return std::vector<std::uint8_t>{};
            }
            const auto& day = (*bundle.LoginRewards)[*index];
            POCO::RewardInfo reward;
            reward.SoftCurrency = shares.RaisedGold(day.SoftCurrencyWithoutBonus());
            reward.HardCurrency = day.HardCurrencyWithoutBonus();
            player.LastCollectedLoginRewardIndex = collected + 1;
            player.LastCollectedLoginRewardBundleId = bundle.Id;
            player.LastCollectedLoginRewardTime = now;
            // Currencies alone need no boss; one the player does not have is still paid them.
            POCO::BossModel none;
            auto boss = PlayerRecordEdits::BossOf(player, bossId);
            if (!PlayerRecordEdits::PayCurrencies(player, boss ? *boss : none, reward)) {
                refusal = "the day's reward would carry an amount past its bound";
                return std::vector<std::uint8_t>{};
            }
            return Answers::Write(reward, context.Answer);
        });
    });
}

}  // namespace

// The daily engagement actions: a finished quest's collection, the free chest and its videos, the
// day's login reward.
void AddDailyRoutes(Router& router) {
    AddQuestCollection(router);
    AddFreeChest(router);
    AddLoginReward(router);
}

}  // namespace DevServer
