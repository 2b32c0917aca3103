// The end of a single-player level on this server: a replay or a retry opens the level again, "level_complete"
// pays the won level's rewards into the stored player, "level_failed" closes it with nothing, and
// "double_loot" pays a just-won level's rewards once more for the level's price in rubies. Each
// request's changes are stored in one transaction, and a result sent again is answered with what
// it paid the first time, never paid twice.
//
// What a won level pays is read from the content the client plays: the rewards of the level's
// conditions (every obligatory one, and the optional ones the client names as completed, which are
// booked as the player's completed objectives), each condition's gold and experience raised by the
// friends' share and the day's event of its kind, as the level's details show them, and one
// chest (a booster) holding a piece of equipment and a mineral, with one more for each booster the
// boss collected in the level, up to a few, and one more of the level's shop booster when the level
// is sure to drop it. A level the single-player chest configuration names pays a cage holding its
// minions (this server keeps no team, so they are answered and not stored). The content's unit and boss configurations bound what
// a reward gives: pieces beyond the inventory's slots wait in the player's overflow, and a boss's
// experience stops at the cap of its rank. A level's potions used are taken from the stack of the
// boss's equipped potion when the level ends, and the heroes its boss defeated are counted, won or
// lost, up to the most its spawner makes.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Answers.h"
#include "ContentLevels.h"
#include "GainBonuses.h"
#include "LuckyCharms.h"
#include "RankingScores.h"
#include "PlantedLevelResult.h"
#include "PlayerRecordEdits.h"
#include "Database.h"
#include "RecordRules.h"
#include "RewardPayments.h"
#include "Router.h"
#include "items/formulas/ItemRounding.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

namespace {

// Boosters collected in a level beyond these bring no further chest.
constexpr std::int32_t MaxCollectedBoosters = 4;
// VIP points earned per ruby spent on a double loot (this server's VIP programme; rounded up).
constexpr float VipPointsPerRuby = 1.0f;

using Play = Database::LevelPlay;
using PlayState = Database::PlayState;
using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;

Reply UndecodableResult(const std::string& action) {
    return Reply::Text(400, "the body of " + action + " does not decode as its record");
}

PlayerPtr LoadPlayer(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

std::vector<std::uint8_t> Encoded(const POCO::PlayerModel& player) {
    return Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
}

void AddOnce(Wire::List<std::int32_t>& list, std::int32_t id) {
    if (!list) list.emplace();
    if (std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
}

// Whether a won level's result names the condition as completed.
bool NamedCompleted(const TO::Level::LevelCompleteTO& request, std::int32_t id) {
    return request.LevelConditionsCompleted &&
           std::find(request.LevelConditionsCompleted->begin(), request.LevelConditionsCompleted->end(), id) !=
               request.LevelConditionsCompleted->end();
}

// The rewards of a won level; the chests' pieces are numbered after the player's own.
POCO::RewardInfo WonLevelRewards(const LevelRewards& level, const TO::Level::LevelCompleteTO& request,
                                 const POCO::PlayerModel& player, const GainBonuses::Shares& shares) {
    POCO::RewardInfo reward;
    for (const auto& condition : level.Conditions) {
        if (condition.IsOptional && !NamedCompleted(request, condition.Id)) continue;
        RecordRules::Count(reward.SoftCurrency, shares.RaisedGold(condition.SoftCurrency));
        RecordRules::Count(reward.HardCurrency, condition.HardCurrency);
        RecordRules::Count(reward.Experience, shares.RaisedExperience(condition.Xp));
    }
    const std::int32_t chests = 1 + std::clamp(request.DroppedBoostersQuantity, 0, MaxCollectedBoosters);
    std::int32_t instanceId = RewardPayments::HighestInstanceId(player);
    reward.BoosterReward.emplace();
    for (std::int32_t chest = 0; chest < chests; ++chest) {
        reward.BoosterReward->push_back(RewardPayments::Chest(RewardPayments::LevelBoosterId, ++instanceId));
    }
    if (level.CertainShopBooster) reward.BoosterReward->push_back(RewardPayments::Chest(*level.CertainShopBooster, ++instanceId));
    if (!level.CageMinions.empty()) {
        auto cage = std::make_shared<POCO::Multiplayer::ChestContent>();
        cage->Rarity = POCO::Multiplayer::Rarity::Common;
        cage->Minions.emplace();
        cage->Formations.emplace();
        cage->UpgradeBoxes.emplace();
        std::int32_t minionId = 0;
        for (const auto& entry : level.CageMinions) {
            auto minion = std::make_shared<POCO::Multiplayer::Minion>();
            minion->Id = ++minionId;
            minion->ArchetypeId = entry.ArchetypeId;
            minion->ModelId = entry.ModelId;
            minion->Rarity = POCO::Multiplayer::Rarity::Common;
            minion->Level = 1;
            minion->League = 1;
            cage->Minions->push_back(std::move(minion));
        }
        reward.MultiplayerChests.emplace(std::vector{cage});
    }
    return reward;
}

// One action on a stored player and its last level: `act` answers the request or refuses it; the
// player and the level's state are stored only when it answers.
struct LevelAction {
    PlayerPtr Player;
    std::optional<Play> Last;
    Play Next;
    bool StorePlayer = false;
};

template <class TRequest, class Act>
void AddLevelResult(Router& router, const std::string& action, Act act) {
    router.Add("POST", "api/player/" + action, [action, act](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) return UndecodableResult(action);
        const auto editing = context.Db->EditLock();
        LevelAction step;
        step.Player = LoadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!step.Player) return Reply::Text(404, "no player " + *request->PlayerId);
        step.Last = context.Db->LastLevelPlay(*request->PlayerId);
        std::string refusal;
        std::optional<std::vector<std::uint8_t>> answer = act(*request, step, context, refusal);
        if (!answer) return Reply::Text(409, action + ": " + refusal);
        // The player and the level change together or not at all.
        const std::vector<std::uint8_t> record = step.StorePlayer ? Encoded(*step.Player) : std::vector<std::uint8_t>{};
        if (!context.Db->StoreLevelAction(*request->PlayerId, step.StorePlayer ? &record : nullptr, step.Next)) {
            return Reply::Text(500, "the player and the level could not be stored");
        }
        return Reply::Record(std::move(*answer));
    });
}

// The plays that start a level again: the replay's and the retry's charms are spent from the stored
// boss, and the level becomes the player's open one, stored together. An opening is booked by its own
// route (`LevelEntryRoutes.cpp`).
template <class TRequest>
void AddLevelReplay(Router& router, const std::string& action) {
    AddLevelResult<TRequest>(router, action,
                             [](const TRequest& request, LevelAction& step, RequestContext& context, std::string& refusal) {
                                 auto boss = PlayerRecordEdits::BossOf(*step.Player, request.BossId);
                                 if (!boss) {
                                     refusal = "boss " + std::to_string(request.BossId) + " is not this player's";
                                 } else {
                                     LuckyCharms::RefillHourly(*step.Player, context.Answer.ServerTime, context.ContentDir);
                                     if constexpr (std::is_same_v<TRequest, TO::Level::ReplayLevelTO>) {
                                         refusal = LuckyCharms::SpendOnPlay(*boss, request.LevelId, request.LuckyCharmSpent, context.ContentDir);
                                     } else {
                                         refusal = LuckyCharms::SpendOnRetry(*boss, request.LevelId, context.ContentDir);
                                     }
                                 }
                                 if (!refusal.empty()) return std::optional<std::vector<std::uint8_t>>();
                                 step.StorePlayer = true;
                                 step.Next = Play{request.LevelId, PlayState::Opened, {}};
                                 return std::optional(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
                             });
}

// The potions a level used, from the stack of the boss's equipped potion: never more than the
// stack holds, and a negative count takes none.
void TakePotions(POCO::PlayerModel& player, const POCO::BossModel& boss, std::int32_t used) {
    if (used <= 0 || !player.Potions) return;
    for (const auto& stack : *player.Potions) {
        if (!stack || stack->Id != boss.EquipedPotion) continue;
        const std::int32_t taken = std::min(used, std::max(0, stack->Quantity));
        stack->Quantity -= taken;
        RecordRules::Count(player.UsedPotionsLifetime, taken);
        return;
    }
}

// A result sent again (its answer lost on the way) is answered with what it paid the first time,
// and pays nothing more. Null when the last level is not that result.
std::optional<std::vector<std::uint8_t>> AlreadyPaid(LevelAction& step, std::int32_t levelId, PlayState paid,
                                                     const RequestContext& context) {
    if (!step.Last || step.Last->LevelId != levelId || step.Last->State != paid || step.Last->Rewards.empty()) {
        return std::nullopt;
    }
    auto reward = Answers::Read<POCO::RewardInfo>(
        std::string_view(reinterpret_cast<const char*>(step.Last->Rewards.data()), step.Last->Rewards.size()));
    if (!reward) return std::nullopt;
    step.Next = *step.Last;
    step.StorePlayer = false;
    POCO::Misc::ReturnPackage& envelope = *reward;
    envelope = POCO::Misc::ReturnPackage{};
    return Answers::Write(std::move(*reward), context.Answer);
}

bool IsOpen(const LevelAction& step, std::int32_t levelId, std::string& refusal) {
    if (step.Last && step.Last->State == PlayState::Opened && step.Last->LevelId == levelId) return true;
    refusal = "level " + std::to_string(levelId) + " is not the level this player is playing";
    return false;
}

}  // namespace

void AddLevelResultRoutes(Router& router) {
    // The developer's own: a won level kept with the rewards the body names, whatever they are.
    router.Add("POST", "api/dev/store_level_result", [](RequestContext& context) {
        const auto planted = Answers::Read<PlantedLevelResult>(context.Body);
        if (!planted || !planted->PlayerId || !planted->Rewards) return UndecodableResult("store_level_result");
        const auto editing = context.Db->EditLock();
        if (context.Db->PlayerById(*planted->PlayerId).empty()) return Reply::Text(404, "no player " + *planted->PlayerId);
        Play play;
        play.LevelId = planted->LevelId;
        play.State = PlayState::Won;
        play.Rewards = Wire::MessagePackSerializer::Serialize(*planted->Rewards, Answers::Resolver());
        if (!context.Db->SetLevelPlay(*planted->PlayerId, play)) return Reply::Text(500, "the level could not be stored");
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    AddLevelReplay<TO::Level::ReplayLevelTO>(router, "replay_level");
    AddLevelReplay<TO::Level::RetryLevelTO>(router, "retry_level");

    AddLevelResult<TO::Level::QuitLevelTO>(
        router, "quit_level", [](const TO::Level::QuitLevelTO& request, LevelAction& step, RequestContext& context, std::string&) {
            step.Next = Play{request.LevelId, PlayState::Over, {}};
            return std::optional(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
        });

    AddLevelResult<TO::Level::LevelCompleteTO>(
        router, "level_complete",
        [](const TO::Level::LevelCompleteTO& request, LevelAction& step, RequestContext& context, std::string& refusal)
            -> std::optional<std::vector<std::uint8_t>> {
            if (auto paid = AlreadyPaid(step, request.LevelId, PlayState::Won, context)) return paid;
            if (!IsOpen(step, request.LevelId, refusal)) return std::nullopt;
            auto boss = PlayerRecordEdits::BossOf(*step.Player, request.BossId);
            if (!boss) {
                refusal = "boss " + std::to_string(request.BossId) + " is not this player's";
                return std::nullopt;
            }
            const auto level = ContentLevels::Find(context.ContentDir, request.LevelId);
            if (!level) {
                refusal = "no level " + std::to_string(request.LevelId) + " in the content";
                return std::nullopt;
            }
            POCO::RewardInfo reward =
                WonLevelRewards(*level, request, *step.Player, GainBonuses::Now(*context.Db, context.ContentDir, *request.PlayerId));
            reward.HasEnoughSpaceForItems = RewardPayments::Fits(reward, *step.Player, context.ContentDir);
            TakePotions(*step.Player, *boss, request.PotionsToDecrement);
            PlayerRecordEdits::CountDefeatedHeroes(*step.Player, *boss, request.HeroesKilled, level->MostHeroes);
            if (!RewardPayments::Pay(*step.Player, *boss, reward, context.ContentDir)) {
                refusal = "the rewards would carry an amount past its bound";
                return std::nullopt;
            }
            AddOnce(step.Player->Progression, request.LevelId);
            AddOnce(boss->CompletedChaptersIds, request.LevelId);
            // The optional objectives the win completed are the server's record, which their
            // achievements are checked against: only the level's own optional conditions are booked,
            // whatever else the result names (an endless level names its obligatory ones too).
            for (const auto& condition : level->Conditions) {
                if (condition.IsOptional && NamedCompleted(request, condition.Id)) AddOnce(step.Player->LevelConditionsCompleted, condition.Id);
            }
            if (level->Ranked) {
                POCO::Ranking::LevelRanking score;
                score.LevelId = request.LevelId;
                score.PlayerId = request.PlayerId;
                score.BossId = request.BossId;
                // A negative score counts as none.
                score.LevelScore = std::max(0, request.LevelScore);
                if (!RankingScores::KeepBest(*context.Db, score)) {
                    refusal = "the ranking of level " + std::to_string(request.LevelId) + " could not be stored";
                    return std::nullopt;
                }
            }
            step.StorePlayer = true;
            step.Next = Play{request.LevelId, PlayState::Won, Wire::MessagePackSerializer::Serialize(reward, Answers::Resolver())};
            return Answers::Write(std::move(reward), context.Answer);
        });

    AddLevelResult<TO::Level::LevelFailedTO>(
        router, "level_failed",
        [](const TO::Level::LevelFailedTO& request, LevelAction& step, RequestContext& context, std::string& refusal)
            -> std::optional<std::vector<std::uint8_t>> {
            if (!IsOpen(step, request.LevelId, refusal)) return std::nullopt;
            if (auto boss = PlayerRecordEdits::BossOf(*step.Player, request.BossId)) {
                TakePotions(*step.Player, *boss, request.PotionsToDecrement);
                // A lost play's heroes count as a won one's do, as the client counts them.
                const auto level = ContentLevels::Find(context.ContentDir, request.LevelId);
                PlayerRecordEdits::CountDefeatedHeroes(*step.Player, *boss, request.HeroesKilled, level ? level->MostHeroes : 0);
                step.StorePlayer = true;
            }
            step.Next = Play{request.LevelId, PlayState::Over, {}};
            POCO::RewardInfo nothing;
            nothing.HasEnoughSpaceForItems = true;
            return Answers::Write(std::move(nothing), context.Answer);
        });

    // The client fills the double-loot request with the level-complete record.
    AddLevelResult<TO::Level::LevelCompleteTO>(
        router, "double_loot",
        [](const TO::Level::LevelCompleteTO& request, LevelAction& step, RequestContext& context, std::string& refusal)
            -> std::optional<std::vector<std::uint8_t>> {
            if (auto paid = AlreadyPaid(step, request.LevelId, PlayState::Doubled, context)) return paid;
            if (!step.Last || step.Last->LevelId != request.LevelId || step.Last->State != PlayState::Won) {
                refusal = step.Last && step.Last->State == PlayState::Doubled && step.Last->LevelId == request.LevelId
                              ? "the loot of level " + std::to_string(request.LevelId) + " was doubled already"
                              : "level " + std::to_string(request.LevelId) + " is not the level this player just won";
                return std::nullopt;
            }
            auto boss = PlayerRecordEdits::BossOf(*step.Player, request.BossId);
            auto won = Answers::Read<POCO::RewardInfo>(std::string_view(
                reinterpret_cast<const char*>(step.Last->Rewards.data()), step.Last->Rewards.size()));
            if (!boss || !won) {
                refusal = !boss ? "boss " + std::to_string(request.BossId) + " is not this player's"
                                : "the rewards of level " + std::to_string(request.LevelId) + " are not kept";
                return std::nullopt;
            }
            const auto level = ContentLevels::Find(context.ContentDir, request.LevelId);
            const std::int32_t price = level ? level->DoubleLootPrice : 0;
            if (!RecordRules::Add(step.Player->HardCurrency, -static_cast<std::int64_t>(price))) {
                refusal = "the double loot costs " + std::to_string(price) + " rubies";
                return std::nullopt;
            }
            POCO::RewardInfo reward = RewardPayments::Renumbered(*won, *step.Player);
            POCO::Misc::ReturnPackage& envelope = reward;
            envelope = POCO::Misc::ReturnPackage{};
            // The rubies spent earn their VIP points; the won level's own points are not paid twice.
            reward.VipPoints = price > 0 ? Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(price) * VipPointsPerRuby) : 0;
            reward.HasEnoughSpaceForItems = RewardPayments::Fits(reward, *step.Player, context.ContentDir);
            if (!RewardPayments::Pay(*step.Player, *boss, reward, context.ContentDir)) {
                refusal = "the doubled rewards would carry an amount past its bound";
                return std::nullopt;
            }
            step.StorePlayer = true;
            step.Next = Play{request.LevelId, PlayState::Doubled,
                             Wire::MessagePackSerializer::Serialize(reward, Answers::Resolver())};
            return Answers::Write(std::move(reward), context.Answer);
        });
}

}  // namespace DevServer
