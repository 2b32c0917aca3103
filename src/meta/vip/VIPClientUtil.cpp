#include "meta/vip/VIPClientUtil.h"

#include <algorithm>
#include <string>

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "items/formulas/ItemRounding.h"
#include "net/records/vip_offers/VipTiers.h"
#include "net/service/PlayerService.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "player/platform/CVAnalytics.h"
#include "platform/log/LogSink.h"

namespace Corvane::VIP {

namespace {

Players::Player* CurrentPlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

Players::Player::Boss* CurrentBoss() {
    Players::Player* player = CurrentPlayer();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

}  // namespace

int VIPClientUtil::ConvertHardCurrencyToVipPoints(int hardCurrency) {
    const auto& programme = Players::Player::VipProgramme;
    if (!programme || hardCurrency <= 0) return 0;
    return Units::Items::ItemRounding::Ceil(static_cast<float>(hardCurrency) * programme->HardCurrencyToVipPointsRate);
}

int VIPClientUtil::GetDefaultLuckyCharmAmmount(int luckyCharmRate) {
    const Players::Player::Boss* boss = CurrentBoss();
    return boss != nullptr && boss->LuckyCharm() >= luckyCharmRate ? luckyCharmRate : 0;
}

int VIPClientUtil::GetMaximumLuckyCharmForLevel(int luckyCharmRate) {
    const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    return misc ? luckyCharmRate * misc->MaxSimultaneousRaid : 0;
}

const POCO::VIP::VipTierConfig* VIPClientUtil::GetPlayerVipTierConfig() {
    const auto& programme = Players::Player::VipProgramme;
    Players::Player* player = CurrentPlayer();
    if (!programme || player == nullptr) return nullptr;
    return POCO::VIP::VipTiers::TierOf(*programme, POCO::VIP::VipTiers::Level(*programme, player->VipData.get()));
}

int VIPClientUtil::CurrentBossMaxLuckyCharm() {
    const Players::Player::Boss* boss = CurrentBoss();
    if (boss == nullptr) return 0;
    return Players::BossUtil::CalculateMaxLuckyCharm(boss->ExperienceLevel(), GetPlayerVipTierConfig());
}

VIPClientUtil::LuckyCharmRefill VIPClientUtil::GetLuckyCharmRefillParameters() {
    LuckyCharmRefill refill;
    const Players::Player::Boss* boss = CurrentBoss();
    const auto& programme = Players::Player::VipProgramme;
    if (boss == nullptr) return refill;
    const int cap = CurrentBossMaxLuckyCharm();
    const float multiplier = programme ? programme->LuckyCharmRefillMultiplier : 0.0f;
    const float cost = programme ? programme->LuckyCharmRefillCost : 0.0f;
    refill.VideoRefillAmmount = std::min(cap, Units::Items::ItemRounding::Ceil(static_cast<float>(cap) * multiplier));
    // A boss holding more than its cap (a cap lowered since) has nothing to refill, never a negative
    // amount at a negative price.
    refill.HardCurrencyRefillAmmount = std::max(0, cap - boss->LuckyCharm());
    refill.HardCurrencyPrice =
        Units::Items::ItemRounding::Ceil(cost * static_cast<float>(refill.HardCurrencyRefillAmmount));
    return refill;
}

void VIPClientUtil::CallServerRefillLuckyCharm(POCO::VIP::LuckyCharmRefillMode mode, int videoRefillAmmount,
                                               int hardCurrencyRefillAmmount, int hardCurrencyPrice) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player::Boss* boss = CurrentBoss();
    if (handler == nullptr || boss == nullptr) return;
    const int amount = mode == POCO::VIP::LuckyCharmRefillMode::Ad ? videoRefillAmmount : hardCurrencyRefillAmmount;
    if (amount <= 0 || hardCurrencyPrice < 0) {
        Platform::Debug::LogError("VIPClientUtil.CallServerRefillLuckyCharm: a refill of " + std::to_string(amount) + " lucky charms for " +
                                  std::to_string(hardCurrencyPrice) + " rubies is refused");
        return;
    }
    Assets::Scripts::Service::PlayerService::Instance()->RefillLuckyCharm(
        handler->Player->Id, boss->Id, mode,
        {handler, [handler, mode, videoRefillAmmount, hardCurrencyRefillAmmount, hardCurrencyPrice] {
             if (!handler->Player) return;
             Players::Player::Boss* current = handler->Player->CurrentBoss();
             if (current == nullptr) return;
             using Analytics::CVAnalytics;
             using Analytics::CVAnalyticsEventType;
             if (mode == POCO::VIP::LuckyCharmRefillMode::Ad) {
                 CVAnalytics::CustomEvent("LuckyCharm - Source", "Refill", "Ad", CVAnalyticsEventType::Design, true);
                 current->SetLuckyCharm(std::min(current->LuckyCharm() + videoRefillAmmount, CurrentBossMaxLuckyCharm()));
             } else {
                 CVAnalytics::CustomEvent("LuckyCharm - Source", "Refill", "HardCurrency", CVAnalyticsEventType::Design,
                                          true);
                 handler->Player->GiveCurrencies(0, -hardCurrencyPrice, 0, 0, 0, "LuckyCharm - Refill", true, false,
                                                 ConvertHardCurrencyToVipPoints(hardCurrencyPrice));
                 current->SetLuckyCharm(current->LuckyCharm() + hardCurrencyRefillAmmount);
             }
         }});
}

}  // namespace Corvane::VIP
