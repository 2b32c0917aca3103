/*
 * Describes a tier: the points that open it, its level, and the rewards it brings. VipTiers
 * compares RequiredEvilPoints with a player's points and then hands on VipLevel.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"

namespace POCO::VIP {

// One VIP tier.
struct VipTierConfig : Misc::ReturnPackage {
    // Tiers are looked up by this number, not by their place in the array, so levels may have
    // gaps.
    std::int32_t VipLevel = 0;
    Wire::Text VipName;
    // Measured against VipData::VipPoints; equal points are enough.
    std::int32_t RequiredEvilPoints = 0;
    std::int32_t LuckyCharmCap = 0;
    Wire::Text TexturePath;
    std::shared_ptr<VipRecurrentRewardBundle> RecurrentRewards;
    std::shared_ptr<VipPermanentRewardBundle> PermanentRewards;

    static constexpr auto WireKeys = Wire::Keys<VipTierConfig>(
        Wire::Key<0>(&VipTierConfig::VipLevel, "VipLevel"),
        Wire::Key<1>(&VipTierConfig::VipName, "VipName"),
        Wire::Key<2>(&VipTierConfig::RequiredEvilPoints, "RequiredEvilPoints"),
        Wire::Key<3>(&VipTierConfig::LuckyCharmCap, "LuckyCharmCap"),
        Wire::Key<4>(&VipTierConfig::TexturePath, "TexturePath"),
        Wire::Key<5>(&VipTierConfig::RecurrentRewards, "RecurrentRewards"),
        Wire::Key<6>(&VipTierConfig::PermanentRewards, "PermanentRewards"));
};

using VipTierConfigFormatter = Wire::Formatter<VipTierConfig>;

}  // namespace POCO::VIP
