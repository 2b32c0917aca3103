// The shop's actions on this server. "buy_booster" sells a quantity of one booster of the content's
// catalogue for the price the client shows: the booster's price for the boss's rank (the client's own
// rule), times the quantity, after the booster discount of the player's VIP tier, rounded up. The
// currency leaves the stored player, the rubies earn their VIP points, and the answer holds one chest
// per booster bought, paid into the player as a won level's chests are. A booster the catalogue does
// not sell, a quantity outside 1 to 10 or a player short of the price is refused with 409 and
// changes nothing. "finish_shop_tutorial" records the shop's tutorial and grants, once, one chest of
// the shop's first booster, free: the tutorial's purchase is the server's gift.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "PlayerRecordEdits.h"
#include "RecordRules.h"
#include "RewardPayments.h"
#include "Router.h"
#include "items/formulas/ItemRounding.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/ShopUtil.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/quests_stats/FinishShopTutorialTO.h"
#include "net/records/shop/BuyBoosterTO.h"
#include "net/records/vip_offers/VipTiers.h"

namespace DevServer {

namespace {

constexpr std::int32_t MaxQuantity = 10;

struct Price {
    std::int32_t Amount = 0;
    // Before the VIP discount: what the VIP points are earned on.
    std::int32_t Total = 0;
    bool Rubies = false;
};

// The VIP programme's booster discount of the player's tier, in percent (negative lowers the price),
// and its points per ruby.
struct VipRules {
    float BoosterMultiplier = 0.0f;
    float PointsPerRuby = 0.0f;
};

VipRules VipRulesOf(const POCO::PlayerModel& player, const std::string& contentDir) {
    VipRules rules;
    const auto programme = ContentConfiguration::Read<Corvane::VIP::VipConfigSO>(contentDir,
                                                                                     "bundles/scriptableobjects/misc/VipConfig.json");
    if (!programme || !programme->Config) return rules;
    rules.PointsPerRuby = programme->Config->HardCurrencyToVipPointsRate;
    const auto* tier = POCO::VIP::VipTiers::TierOf(*programme->Config,
                                                   POCO::VIP::VipTiers::Level(*programme->Config, player.VipData.get()));
    if (tier != nullptr && tier->PermanentRewards) rules.BoosterMultiplier = tier->PermanentRewards->BoostersPriceMultiplier;
    return rules;
}

// The booster's price for the quantity, or none when the catalogue does not sell it.
std::optional<Price> PriceOf(const std::string& contentDir, std::int32_t boosterId, std::int32_t rank, std::int32_t quantity,
                             const VipRules& vip) {
    auto catalogue = ContentConfiguration::Read<Corvane::Booster::BoosterCollectionAsset>(contentDir, "holder/BoosterCollection.json");
    if (!catalogue) return std::nullopt;
    Price price;
    std::int32_t unit = 0;
    if (auto* fixed = catalogue->StaticShopBoosterById(boosterId)) {
        price.Rubies = fixed->Infos.PriceHard > 0;
        unit = price.Rubies ? fixed->Infos.PriceHard : fixed->Infos.PriceSoft;
    } else {
        auto it = std::find_if(catalogue->ShopBoosters.begin(), catalogue->ShopBoosters.end(),
                               [boosterId](const auto& b) { return b.Infos.Id == boosterId; });
        if (it == catalogue->ShopBoosters.end() || !it->CanBeBought) return std::nullopt;
        Corvane::Shop::ShopUtil::PriceForRank(*it, rank);
        price.Rubies = it->Infos.PriceHard > 0;
        unit = price.Rubies ? it->Infos.PriceHard : it->Infos.PriceSoft;
    }
    price.Total = unit * quantity;
    price.Amount = Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(price.Total) * (1.0f + vip.BoosterMultiplier / 100.0f));
    return price;
}

// The stored player of that id, none when there is none (the caller holds the edit lock).
std::shared_ptr<POCO::PlayerModel> StoredPlayer(Database& db, const std::string& id) {
    const auto stored = db.PlayerById(id);
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

// The booster the shop's tutorial grants: the first the shop sells; none when it sells none.
std::optional<std::int32_t> TutorialBooster(const std::string& contentDir) {
    auto catalogue = ContentConfiguration::Read<Corvane::Booster::BoosterCollectionAsset>(contentDir, "holder/BoosterCollection.json");
    if (!catalogue) return std::nullopt;
    for (const auto& booster : catalogue->ShopBoosters) {
        if (booster.CanBeBought) return booster.Infos.Id;
    }
    if (!catalogue->StaticShopBoosters.empty()) return catalogue->StaticShopBoosters.front().Infos.Id;
    return std::nullopt;
}

}  // namespace

void AddShopRoutes(Router& router) {
    router.Add("POST", "api/player/finish_shop_tutorial", [](RequestContext& context) {
        const auto request = Answers::Read<TO::Tutorials::FinishShopTutorialTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of finish_shop_tutorial does not decode as its record");
        const auto editing = context.Db->EditLock();
        auto player = StoredPlayer(*context.Db, *request->PlayerId);
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        auto boss = PlayerRecordEdits::BossOf(*player, request->BossId);
        if (!boss) return Reply::Text(400, "finish_shop_tutorial: no such boss");
        POCO::RewardInfo reward;
        reward.BoosterReward.emplace();
        // A finish sent again (a retried request) records nothing new and grants nothing more.
        if (!player->FinishedShopTutorial) {
            player->FinishedShopTutorial = true;
            if (const auto booster = TutorialBooster(context.ContentDir)) {
                reward.BoosterReward->push_back(RewardPayments::Chest(*booster, RewardPayments::HighestInstanceId(*player) + 1));
            }
            reward.HasEnoughSpaceForItems = RewardPayments::Fits(reward, *player, context.ContentDir);
            if (!RewardPayments::Pay(*player, *boss, reward, context.ContentDir)) {
                return Reply::Text(409, "finish_shop_tutorial: the chest would carry an amount past its bound");
            }
            if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
                return Reply::Text(500, "the player could not be stored");
            }
        }
        return Reply::Record(Answers::Write(std::move(reward), context.Answer));
    });
    router.Add("POST", "api/player/buy_booster", [](RequestContext& context) {
        const auto request = Answers::Read<TO::Booster::BuyBoosterTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "the body of buy_booster does not decode as its record");
        if (request->BoosterQuantityToIncrement < 1 || request->BoosterQuantityToIncrement > MaxQuantity) {
            return Reply::Text(409, "buy_booster: a quantity of 1 to 10");
        }
        const auto editing = context.Db->EditLock();
        auto player = StoredPlayer(*context.Db, *request->PlayerId);
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        auto boss = PlayerRecordEdits::BossOf(*player, request->BossId);
        if (!boss) return Reply::Text(400, "buy_booster: no such boss");
        const VipRules vip = VipRulesOf(*player, context.ContentDir);
        const auto price = PriceOf(context.ContentDir, request->BoosterId, boss->Rank, request->BoosterQuantityToIncrement, vip);
        if (!price) return Reply::Text(409, "buy_booster: the shop does not sell booster " + std::to_string(request->BoosterId));
        std::int32_t& purse = price->Rubies ? player->HardCurrency : player->SoftCurrency;
        if (!RecordRules::Add(purse, -static_cast<std::int64_t>(price->Amount))) {
            return Reply::Text(409, "buy_booster: the boosters cost " + std::to_string(price->Amount));
        }

        POCO::RewardInfo reward;
        reward.BoosterReward.emplace();
        std::int32_t instanceId = RewardPayments::HighestInstanceId(*player);
        for (std::int32_t i = 0; i < request->BoosterQuantityToIncrement; ++i) {
            reward.BoosterReward->push_back(RewardPayments::Chest(request->BoosterId, ++instanceId));
        }
        reward.HasEnoughSpaceForItems = RewardPayments::Fits(reward, *player, context.ContentDir);
        if (!RewardPayments::Pay(*player, *boss, reward, context.ContentDir)) {
            return Reply::Text(409, "buy_booster: the chests would carry an amount past its bound");
        }
        if (price->Rubies && price->Total > 0 &&
            !RecordRules::Add(POCO::VIP::VipTiers::StateOf(player->VipData).VipPoints,
                              Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(price->Total) * vip.PointsPerRuby))) {
            return Reply::Text(409, "buy_booster: the VIP points would pass their bound");
        }
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(std::move(reward), context.Answer));
    });
}

}  // namespace DevServer
