#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContentConfiguration.h"
#include "PlayerActionRoutes.h"
#include "PlayerRecordEdits.h"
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

namespace DevServer {

namespace {

using Corvane::Players::CurrencyType;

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
    if (*purse < price) return Outcome::Refused(409, "too little to pay " + std::to_string(price));
    *purse -= price;
    return {};
}

}  // namespace

// The shop's purchases against the content's catalogue (holder/ShopGoldPacks.json, holder/Potions.json,
// holder/Boosts.json and the event shop's ShopEventConfig): an unknown entry is refused with 404, a
// player short of its price with 409, and neither changes the stored player. Gold packs pay their
// catalogue gold (the client adds its own bonuses to what it shows). The potion and boost requests do
// not say how they were paid, so this server adds the potions and extends the boost without charging;
// the client charges its own copy. An equipment entry of the event shop is paid in vouchers and
// answered with an empty reward.
void AddGoldShopRoutes(Router& router) {
    AddAction<TO::Currencies::BuySoftCurrencyTO>(
        router, "buy_soft_currency",
        [](const TO::Currencies::BuySoftCurrencyTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto packs = HolderList<Corvane::Shop::ShopGoldPackAsset>(context.ContentDir, "ShopGoldPacks");
            const auto* pack = Find(packs, [&](const auto& e) { return e.Infos.Id == r.SoftCurrencyPackId; });
            if (pack == nullptr) return Outcome::Refused(404, "no gold pack " + std::to_string(r.SoftCurrencyPackId));
            Outcome paid = Pay(p, CurrencyType::Hard, pack->Infos.PriceHard);
            if (paid.Status != 200) return paid;
            p.SoftCurrency += pack->GoldAmmount;
            return Outcome{};
        });
    AddAction<TO::Potions::BuyPotionTO>(
        router, "buy_potion", [](const TO::Potions::BuyPotionTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto potions = HolderList<Corvane::Potions::PotionAsset>(context.ContentDir, "Potions");
            if (Find(potions, [&](const auto& e) { return e.Infos.Id == r.PotionId; }) == nullptr) {
                return Outcome::Refused(404, "no potion " + std::to_string(r.PotionId));
            }
            if (r.PotionQuantityToIncrement < 1 || r.PotionQuantityToIncrement > 100) {
                return Outcome::Refused(400, "a quantity of 1 to 100");
            }
            auto& list = p.Potions ? *p.Potions : p.Potions.emplace();
            auto held = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->Id == r.PotionId; });
            if (held == list.end()) {
                auto potion = std::make_shared<POCO::Potion>();
                potion->Id = r.PotionId;
                held = list.insert(list.end(), potion);
            }
            (*held)->Quantity += r.PotionQuantityToIncrement;
            p.BoughtPotionsLifeTime += r.PotionQuantityToIncrement;
            return Outcome{};
        });
    AddAction<TO::Potions::BuyTemporaryBoostTO>(
        router, "buy_boost", [](const TO::Potions::BuyTemporaryBoostTO& r, POCO::PlayerModel& p, RequestContext& context) {
            const auto boosts = HolderList<Corvane::Shop::BoostAsset>(context.ContentDir, "Boosts");
            const auto* boost = Find(boosts, [&](const auto& e) { return e.Infos.Id == r.BoostId; });
            if (boost == nullptr) return Outcome::Refused(404, "no boost " + std::to_string(r.BoostId));
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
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
                        p.Tickets += pack.Quantity;
                        return Outcome{};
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
