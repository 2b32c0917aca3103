/*
 * Holds the rates of the VIP programme and the tier array that VipTiers walks to turn points into
 * a level and a level into a tier.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/vip_offers/VipTierConfig.h"

namespace POCO::VIP {

// The VIP programme: tiers and rates.
struct VipConfig : Misc::ReturnPackage {
    // VipTiers does not read this: its level lookup starts from 0, whatever is set here.
    std::int32_t VipTierThatEveryPlayerHas = 0;
    float LuckyCharmRefillMultiplier = 0.0f;
    float LuckyCharmRefillCost = 0.0f;
    float HardCurrencyToVipPointsRate = 0.0f;
    float ChanceToIncreaseLuckyCharm = 0.0f;
    // Keep the tiers in rising order of RequiredEvilPoints, because the level lookup stops at the
    // first tier out of reach. Null entries are skipped.
    Wire::Array<std::shared_ptr<VipTierConfig>> Tiers;
    float DonatedEquipmentToVipRatio = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<VipConfig>(
        Wire::Key<0>(&VipConfig::VipTierThatEveryPlayerHas, "VipTierThatEveryPlayerHas"),
        Wire::Key<1>(&VipConfig::LuckyCharmRefillMultiplier, "LuckyCharmRefillMultiplier"),
        Wire::Key<2>(&VipConfig::LuckyCharmRefillCost, "LuckyCharmRefillCost"),
        Wire::Key<3>(&VipConfig::HardCurrencyToVipPointsRate, "HardCurrencyToVipPointsRate"),
        Wire::Key<4>(&VipConfig::ChanceToIncreaseLuckyCharm, "ChanceToIncreaseLuckyCharm"),
        Wire::Key<5>(&VipConfig::Tiers, "Tiers"),
        Wire::Key<6>(&VipConfig::DonatedEquipmentToVipRatio, "DonatedEquipmentToVipRatio"));
};

using VipConfigFormatter = Wire::Formatter<VipConfig>;

}  // namespace POCO::VIP
