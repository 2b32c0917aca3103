#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ContentConfiguration.h"
#include "RecordRules.h"
#include "items/formulas/ItemRounding.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipTiers.h"

namespace DevServer {

// What the player's VIP standing does to a price, as the client prices it: the content's programme
// (`VipConfig.json`), the tier of the stored points, its permanent discounts, and the points a
// purchase in rubies books.
class VipPrices {
public:
    static std::optional<Corvane::VIP::VipConfigSO> Programme(const std::string& contentDir) {
        return ContentConfiguration::Read<Corvane::VIP::VipConfigSO>(contentDir, "bundles/scriptableobjects/misc/VipConfig.json");
    }

    // The tier's configuration of the stored player; null without a programme or a tier.
    static const POCO::VIP::VipTierConfig* Tier(const std::optional<Corvane::VIP::VipConfigSO>& programme,
                                                const POCO::PlayerModel& player) {
        if (!programme || !programme->Config) return nullptr;
        return POCO::VIP::VipTiers::TierOf(*programme->Config, POCO::VIP::VipTiers::Level(*programme->Config, player.VipData.get()));
    }

    // The tier's discount of that kind, in percent (negative lowers the price).
    static float Percent(const POCO::PlayerModel& player, const std::string& contentDir,
                         float POCO::VIP::VipPermanentRewardBundle::*discount) {
        const auto programme = Programme(contentDir);
        const auto* tier = Tier(programme, player);
        return tier != nullptr && tier->PermanentRewards ? (*tier->PermanentRewards).*discount : 0.0f;
    }

    static std::int64_t WithDiscount(std::int64_t price, float percent) {
        return Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(price) * (1.0f + percent / 100.0f));
    }

    // Books the points of that many rubies (the programme's points per ruby, rounded up); false when
    // they would pass their bound, and the caller then refuses and stores nothing.
    [[nodiscard]] static bool BookPoints(POCO::PlayerModel& player, std::int64_t rubies, const std::string& contentDir) {
        if (rubies <= 0) return true;
        const auto programme = Programme(contentDir);
        if (!programme || !programme->Config) return true;
        const std::int64_t points =
            Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(rubies) * programme->Config->HardCurrencyToVipPointsRate);
        return RecordRules::Add(POCO::VIP::VipTiers::StateOf(player.VipData).VipPoints, points);
    }
};

}  // namespace DevServer
