// A raid on this server and its double loot. "raid" spends the lucky charms it names from the stored
// boss (or, for a level priced in tickets, its tickets a raid from the stored player) and pays the raided level's obligatory condition rewards once per raid
// (each condition's gold and experience raised by the friends' share and the day's event of its kind, as a won level's are), with a chest of the
// level's shop booster per raid when the level is sure to drop it (a chance of 1 or more: this server
// rolls no dice); the raid is kept as the player's last level. "double_loot_raid" pays that raid's rewards once more (the chests' pieces
// numbered anew) for the level's double-loot price per raid stored in rubies, once: a second one, or one for another level, is refused and
// changes nothing.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "ContentLevels.h"
#include "GainBonuses.h"
#include "LuckyCharms.h"
#include "Database.h"
#include "PlayerRecordEdits.h"
#include "RecordRules.h"
#include "RewardPayments.h"
#include "Router.h"
#include "items/formulas/ItemRounding.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

namespace {

using PlayerPtr = std::shared_ptr<POCO::PlayerModel>;
using Play = Database::LevelPlay;
using PlayState = Database::PlayState;

// VIP points earned per ruby spent on a double loot, as a level's double loot earns them.
constexpr float VipPointsPerRuby = 1.0f;

PlayerPtr LoadPlayer(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

// The obligatory conditions' rewards of the level and its certain raid chest, once per raid; the
// chests' pieces are numbered after the player's own.
POCO::RewardInfo RaidRewards(const std::optional<LevelRewards>& level, std::int32_t raids, const POCO::PlayerModel& player,
                             const GainBonuses::Shares& shares) {
    POCO::RewardInfo reward;
    if (!level) return reward;
    for (const auto& condition : level->Conditions) {
        if (condition.IsOptional) continue;
        // Summed wide and held at the bound: a sum past it is refused by the payment, never wrapped.
        RecordRules::Count(reward.SoftCurrency, static_cast<std::int64_t>(shares.RaisedGold(condition.SoftCurrency)) * raids);
        RecordRules::Count(reward.HardCurrency, static_cast<std::int64_t>(condition.HardCurrency) * raids);
        RecordRules::Count(reward.Experience, static_cast<std::int64_t>(shares.RaisedExperience(condition.Xp)) * raids);
    }
    if (level->CertainShopBooster && raids > 0) {
        std::int32_t instanceId = RewardPayments::HighestInstanceId(player);
        reward.BoosterReward.emplace();
        for (std::int32_t raid = 0; raid < raids; ++raid) {
            reward.BoosterReward->push_back(RewardPayments::Chest(*level->CertainShopBooster, ++instanceId));
        }
    }
    return reward;
}

// One raid action: `act` answers with the rewards to pay and the level's next state, or refuses.
template <class Act>
void AddRaidAction(Router& router, const std::string& action, Act act) {
    router.Add("POST", "api/player/" + action, [action, act](RequestContext& context) {
        auto request = Answers::Read<TO::Raid::RaidTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of " + action + " does not decode as its record");
        const auto editing = context.Db->EditLock();
        PlayerPtr player = LoadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        auto boss = PlayerRecordEdits::BossOf(*player, request->BossId);
        if (!boss) return Reply::Text(409, action + ": boss " + std::to_string(request->BossId) + " is not this player's");
        std::string refusal;
        Play next;
        std::optional<POCO::RewardInfo> reward =
            act(*request, *player, *boss, context.Db->LastLevelPlay(*request->PlayerId), context, next, refusal);
        if (!reward) return Reply::Text(409, action + ": " + refusal);
        reward->HasEnoughSpaceForItems = RewardPayments::Fits(*reward, *player, context.ContentDir);
        if (!RewardPayments::Pay(*player, *boss, *reward, context.ContentDir)) {
            return Reply::Text(409, action + ": the rewards would carry an amount past its bound");
        }
        const auto record = Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver());
        if (!context.Db->StoreLevelAction(*request->PlayerId, &record, next)) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(std::move(*reward), context.Answer));
    });
}

}  // namespace

void AddRaidResultRoutes(Router& router) {
    AddRaidAction(router, "raid",
                  [](const TO::Raid::RaidTO& request, POCO::PlayerModel& player, POCO::BossModel& boss, const std::optional<Play>&,
                     RequestContext& context, Play& next, std::string& refusal) -> std::optional<POCO::RewardInfo> {
                      // A raid replays a level the player has cleared, as the client's raid button asks.
                      const auto& cleared = player.Progression;
                      if (!cleared || std::find(cleared->begin(), cleared->end(), request.LevelId) == cleared->end()) {
                          refusal = "level " + std::to_string(request.LevelId) + " is not cleared";
                          return std::nullopt;
                      }
                      // Each raid pays a chest: a quantity past the bound would fill the record without end.
                      const std::int32_t most = ContentLevels::MostRaidsAtOnce(context.ContentDir);
                      if (!RecordRules::InRange(request.RaidQuantity, 1, most)) {
                          refusal = "a raid quantity of 1 to " + std::to_string(most);
                          return std::nullopt;
                      }
                      const auto level = ContentLevels::Find(context.ContentDir, request.LevelId);
                      LuckyCharms::RefillHourly(player, context.Answer.ServerTime, context.ContentDir);
                      // A level with a ticket price costs its tickets a raid from the stored player and no
                      // lucky charms, as its opening does, whatever the request names of the charms.
                      if (const std::int32_t tickets = ContentLevels::TicketPrice(context.ContentDir, request.LevelId); tickets > 0) {
                          const std::int64_t price = static_cast<std::int64_t>(tickets) * request.RaidQuantity;
                          if (!RecordRules::Add(player.Tickets, -price)) {
                              refusal = std::to_string(request.RaidQuantity) + " raids cost " + std::to_string(price) + " tickets";
                              return std::nullopt;
                          }
                      } else if (const std::int64_t cost = static_cast<std::int64_t>(level ? level->LuckyCharmRate : 0) * request.RaidQuantity;
                                 request.LuckyCharmSpent < cost) {
                          // Each raid costs the level's lucky-charm rate at least; the charms named are spent.
                          refusal = std::to_string(request.RaidQuantity) + " raids cost " + std::to_string(cost) + " lucky charms";
                          return std::nullopt;
                      } else if (!RecordRules::Add(boss.LuckyCharm, -static_cast<std::int64_t>(request.LuckyCharmSpent))) {
                          refusal = "the boss holds " + std::to_string(boss.LuckyCharm) + " lucky charms";
                          return std::nullopt;
                      }
                      // The raids count here, as the client counts them, not from a saved record.
                      RecordRules::Count(player.TimeRaidsLifeTime, request.RaidQuantity);
                      POCO::RewardInfo reward = RaidRewards(level, request.RaidQuantity, player,
                                                            GainBonuses::Now(*context.Db, context.ContentDir, *request.PlayerId));
                      next = Play{request.LevelId, PlayState::Raided, Wire::MessagePackSerializer::Serialize(reward, Answers::Resolver()),
                                  request.RaidQuantity};
                      return reward;
                  });

    AddRaidAction(router, "double_loot_raid",
                  [](const TO::Raid::RaidTO& request, POCO::PlayerModel& player, POCO::BossModel&, const std::optional<Play>& last,
                     RequestContext& context, Play& next, std::string& refusal) -> std::optional<POCO::RewardInfo> {
                      if (!last || last->LevelId != request.LevelId || last->State != PlayState::Raided) {
                          refusal = last && last->LevelId == request.LevelId && last->State == PlayState::Doubled
                                        ? "the loot of the raid on level " + std::to_string(request.LevelId) + " was doubled already"
                                        : "level " + std::to_string(request.LevelId) + " is not the level this player just raided";
                          return std::nullopt;
                      }
                      auto raided = Answers::Read<POCO::RewardInfo>(
                          std::string_view(reinterpret_cast<const char*>(last->Rewards.data()), last->Rewards.size()));
                      if (!raided) {
                          refusal = "the rewards of the raid are not kept";
                          return std::nullopt;
                      }
                      const auto level = ContentLevels::Find(context.ContentDir, request.LevelId);
                      // Priced by the raids stored, whose rewards are doubled, never by the quantity the request names.
                      const std::int64_t price = static_cast<std::int64_t>(level ? level->DoubleLootPrice : 0) *
                                                 std::clamp(last->Quantity, 1, ContentLevels::MaxRaidsAtOnce);
                      if (!RecordRules::Add(player.HardCurrency, -price)) {
                          refusal = "the double loot costs " + std::to_string(price) + " rubies";
                          return std::nullopt;
                      }
                      POCO::RewardInfo reward = RewardPayments::Renumbered(*raided, player);
                      POCO::Misc::ReturnPackage& envelope = reward;
                      envelope = POCO::Misc::ReturnPackage{};
                      reward.VipPoints =
                          price > 0 ? Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(price) * VipPointsPerRuby) : 0;
                      next = Play{request.LevelId, PlayState::Doubled, {}};
                      return reward;
                  });
}

}  // namespace DevServer
