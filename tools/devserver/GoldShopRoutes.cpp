#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContentConfiguration.h"
#include "FriendLists.h"
#include "GainBonuses.h"
#include "PlayerActionRoutes.h"
#include "PlayerRecordEdits.h"
#include "RecordRules.h"
#include "items/formulas/ItemRounding.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/vip_offers/VipTiers.h"
#include "meta/shop/BoostAsset.h"
#include "meta/shop/PotionAsset.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "meta/shop/ShopGoldPackAsset.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/shop/BuyTicketTO.h"
#include "net/records/shop/ShopEventTO.h"
#include "ServerClock.h"
#include "VipPrices.h"

namespace DevServer {

namespace {

using Corvane::Players::CurrencyType;

// The most potions one request buys.
constexpr std::int32_t MaxPotionsAtOnce = 100;
// Levels within a boss rank, as the client's experience table counts them.
constexpr std::int32_t LevelsPerRank = 60;

template <class T>
std::optional<std::vector<T>> HolderList(const std::string& contentDir, const char* name) {
    return ContentConfiguration::Read<std::vector<T>>(contentDir, std::filesystem::path("holder") / (std::string(name) + ".json"));
}

std::optional<Corvane::ShopEvent::ShopEventConfigAsset> EventShop(const std::string& contentDir) {
    return ContentConfiguration::Read<Corvane::ShopEvent::ShopEventConfigAsset>(
        contentDir, std::filesystem::path("bundles") / "scriptableobjects" / "misc" / "ShopEventConfig.json");
}

template <class T, class Pred>
const T* Find(const std::optional<std::vector<T>>& list, Pred pred) {
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), pred);
    return it != list->end() ? &*it : nullptr;
}

// Takes a price in gold or rubies; a player short of it is refused (409) and nothing changes.
Outcome Pay(POCO::PlayerModel& p, CurrencyType currency, std::int32_t price) {
    std::int32_t* purse = currency == CurrencyType::Soft ? &p.SoftCurrency
                          : currency == CurrencyType::Hard ? &p.HardCurrency
                          : currency == CurrencyType::Ticket ? &p.Vouchers
                                                              : nullptr;
    if (purse == nullptr || price < 0) return Outcome::Refused(400, "no such currency or price");
    if (!RecordRules::Add(*purse, -static_cast<std::int64_t>(price))) return Outcome::Refused(409, "too little to pay " + std::to_string(price));
    return {};
}

Outcome PayIn(std::int32_t& purse, std::int64_t amount) {
    if (!RecordRules::Add(purse, amount)) return Outcome::Refused(409, "the purchase would carry an amount past its bound");
    return {};
}

float PotionMultiplier(const POCO::PlayerModel& player, const std::string& contentDir) {
    return VipPrices::Percent(player, contentDir, &POCO::VIP::VipPermanentRewardBundle::PotionPriceMultiplier);
}

bool BookVipPoints(POCO::PlayerModel& player, std::int64_t rubies, const std::string& contentDir) {
    return VipPrices::BookPoints(player, rubies, contentDir);
}

std::int64_t WithDiscount(std::int64_t price, float percent) { return VipPrices::WithDiscount(price, percent); }

// A boss's level within its rank by the content's experience table, as the client reads it; 0 when
// the table holds none for that experience.
std::int32_t ClampedLevel(std::int32_t experience, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!bosses) return 0;
    for (std::size_t i = 0; i < bosses->ExperienceLevels.size(); ++i) {
        const auto& row = bosses->ExperienceLevels[i];
        if (row.MinAccumulatedExperience <= experience && experience < row.MaxAccumulatedExperience) {
            return static_cast<std::int32_t>(i % LevelsPerRank) + 1;
        }
    }
    return 0;
}

// A boost's rubies for the boss, by the client's own rule: the base price grows with the boss's level
// tier and rank, then the VIP discount.
std::int64_t BoostPrice(std::int32_t basePrice, const POCO::BossModel& boss, float vipPercent, const std::string& contentDir) {
    const std::int32_t level = ClampedLevel(boss.Experience, contentDir);
    const std::int32_t tier = level / 10 - (level % 10 == 0 ? 1 : 0) + 2;
    const float x = static_cast<float>(tier - 1) * static_cast<float>(std::max(0, boss.Rank) + 1);
    const std::int64_t scaled = Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(basePrice) * (std::pow(x, 0.2f) - 0.3f));
    return WithDiscount(std::max<std::int64_t>(0, scaled), vipPercent);
}

}  // namespace

// The shop's purchases against the content's catalogue (holder/ShopGoldPacks.json, holder/Potions.json,
// holder/Boosts.json and the event shop's ShopEventConfig): an unknown entry is refused with 404, a
// player short of its price with 409, and neither changes the stored player. A gold pack pays its
// catalogue gold raised by the friends' share and the gold event of the server's day, then by the VIP
// pack bonus, as the client works out the gold it adds. Potions and boosts are charged
// their catalogue price as the client computes it (see the routes). A purchase in rubies books the
// VIP points the client adds for it. An equipment entry of the event shop is paid in vouchers and
// answered with an empty reward.
void AddGoldShopRoutes(Router& router) {
    AddAction<TO::Currencies::BuySoftCurrencyTO>(
        router, "buy_soft_currency",
        [](const TO::Currencies::BuySoftCurrencyTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto packs = HolderList<Corvane::Shop::ShopGoldPackAsset>(context.ContentDir, "ShopGoldPacks");
            const auto* pack = Find(packs, [&](const auto& e) { return e.Infos.Id == r.SoftCurrencyPackId; });
            if (pack == nullptr) return Outcome::Refused(404, "no gold pack " + std::to_string(r.SoftCurrencyPackId));
            // Worked out before the purchase books its VIP points: the client prices it at the tier it
            // buys from.
            const int friends = static_cast<int>(FriendLists::Ids(*context.Db, FriendLists::List::Friends, *p.Id).size());
            const Platform::DateTime now(ServerClock::NowTicks(), Platform::DateTimeKind::Utc);
            const std::int64_t raised = Corvane::Units::Items::ValuesUtil::ApplyBonus(pack->GoldAmmount, GainBonuses::Gold(context.ContentDir, friends, now));
            const std::int64_t gold =
                WithDiscount(raised, VipPrices::Percent(p, context.ContentDir, &POCO::VIP::VipPermanentRewardBundle::SoftCurrencyPackAmmountMultiplier));
            Outcome paid = Pay(p, CurrencyType::Hard, pack->Infos.PriceHard);
            if (paid.Status != 200) return paid;
            if (!BookVipPoints(p, pack->Infos.PriceHard, context.ContentDir)) return Outcome::Refused(409, "the VIP points would pass their bound");
            return PayIn(p.SoftCurrency, gold);
        });
    AddAction<TO::Potions::BuyPotionTO>(
        router, "buy_potion", [](const TO::Potions::BuyPotionTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto potions = HolderList<Corvane::Potions::PotionAsset>(context.ContentDir, "Potions");
            const auto* potion = Find(potions, [&](const auto& e) { return e.Infos.Id == r.PotionId; });
            if (potion == nullptr) return Outcome::Refused(404, "no potion " + std::to_string(r.PotionId));
            if (!RecordRules::InRange(r.PotionQuantityToIncrement, 1, MaxPotionsAtOnce)) {
                return Outcome::Refused(400, "a quantity of 1 to " + std::to_string(MaxPotionsAtOnce));
            }
            // The catalogue's price, in the currency the request names by its non-zero amount (gold
            // when it names none), the VIP discount as the client applies it: gold per potion,
            // rubies on the whole.
            const auto offered = potion->Infos.CurrencyType;
            const bool rubies = offered == POCO::CurrencyType::Hard ||
                                (offered == POCO::CurrencyType::Both && r.HardCurrencyToDecrement > 0 && r.SoftCurrencyToDecrement <= 0);
            const float vip = PotionMultiplier(p, context.ContentDir);
            const std::int64_t price = rubies ? WithDiscount(static_cast<std::int64_t>(potion->Infos.PriceHard) * r.PotionQuantityToIncrement, vip)
                                              : WithDiscount(potion->Infos.PriceSoft, vip) * r.PotionQuantityToIncrement;
            if (!RecordRules::Add(rubies ? p.HardCurrency : p.SoftCurrency, -price)) {
                return Outcome::Refused(409, "the potions cost " + std::to_string(price));
            }
            // The points of the rubies before the VIP discount, as the client books them.
            if (rubies && !BookVipPoints(p, static_cast<std::int64_t>(potion->Infos.PriceHard) * r.PotionQuantityToIncrement, context.ContentDir)) {
                return Outcome::Refused(409, "the VIP points would pass their bound");
            }
            auto& list = p.Potions ? *p.Potions : p.Potions.emplace();
            auto held = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->Id == r.PotionId; });
            if (held == list.end()) {
                auto potion = std::make_shared<POCO::Potion>();
                potion->Id = r.PotionId;
                held = list.insert(list.end(), potion);
            }
            if (!RecordRules::Add((*held)->Quantity, r.PotionQuantityToIncrement)) {
                return Outcome::Refused(409, "the potions would pass their bound");
            }
            RecordRules::Count(p.BoughtPotionsLifeTime, r.PotionQuantityToIncrement);
            return Outcome{};
        });
    AddAction<TO::Potions::BuyTemporaryBoostTO>(
        router, "buy_boost", [](const TO::Potions::BuyTemporaryBoostTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto boosts = HolderList<Corvane::Shop::BoostAsset>(context.ContentDir, "Boosts");
            const auto* boost = Find(boosts, [&](const auto& e) { return e.Infos.Id == r.BoostId; });
            if (boost == nullptr) return Outcome::Refused(404, "no boost " + std::to_string(r.BoostId));
            // The type a request names is the catalogue's boost's own, or the purchase is not that boost.
            if (r.BoostType != boost->Type) return Outcome::Refused(400, "boost " + std::to_string(r.BoostId) + " is not of the type named");
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            const std::int64_t price = BoostPrice(boost->Infos.PriceHard, *boss, PotionMultiplier(p, context.ContentDir), context.ContentDir);
            if (!RecordRules::Add(p.HardCurrency, -price)) return Outcome::Refused(409, "the boost costs " + std::to_string(price));
            // The points of the catalogue's base price, as the client books them.
            if (!BookVipPoints(p, boost->Infos.PriceHard, context.ContentDir)) return Outcome::Refused(409, "the VIP points would pass their bound");
            if (!boss->TemporaryBoost) boss->TemporaryBoost = std::make_shared<POCO::Boss::TemporaryBoostModel>();
            const Platform::DateTime now(ServerClock::NowTicks(), Platform::DateTimeKind::Utc);
            auto extend = [&](Platform::DateTime& end) { end = (end > now ? end : now).AddHours(boost->Duration); };
            const auto bits = static_cast<std::int32_t>(boost->Type);
            if (bits & static_cast<std::int32_t>(POCO::Boss::BoostType::XP)) extend(boss->TemporaryBoost->ExpPotionEndDate);
            if (bits & static_cast<std::int32_t>(POCO::Boss::BoostType::LOOT)) extend(boss->TemporaryBoost->LootPotionEndDate);
            return Outcome{};
        });
    AddAction<TO::ShopEvent::BuyTicketTO>(
        router, "buy_tickets", [](const TO::ShopEvent::BuyTicketTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto shop = EventShop(context.ContentDir);
            if (shop) {
                for (const auto& group : shop->ShopEventItems) {
                    for (const auto& pack : group.CurrencyItems) {
                        if (pack.Id != r.TicketPackId) continue;
                        Outcome paid = Pay(p, pack.CurrencyType, pack.Price);
                        if (paid.Status != 200) return paid;
                        return PayIn(p.Tickets, pack.Quantity);
                    }
                }
            }
            return Outcome::Refused(404, "no ticket pack " + std::to_string(r.TicketPackId));
        });
    AddAction<TO::ShopEvent::ShopEventTO>(
        router, "buy_shop_event",
        [](const TO::ShopEvent::ShopEventTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto shop = EventShop(context.ContentDir);
            if (shop) {
                for (const auto& group : shop->ShopEventItems) {
                    for (const auto& item : group.EquipmentItems) {
                        if (item.ItemId == r.ItemId) return Pay(p, item.CurrencyType, item.Price);
                    }
                }
            }
            return Outcome::Refused(404, "no event shop item " + std::to_string(r.ItemId));
        },
        [](const TO::ShopEvent::ShopEventTO&, POCO::PlayerModel&, RequestContext& context) {
            return Answers::Write(POCO::RewardInfo{}, context.Answer);
        });
}

}  // namespace DevServer
