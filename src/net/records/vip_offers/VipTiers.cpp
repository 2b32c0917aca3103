/*
 * Turns a player's VIP points into a level and a level into its tier, by walking the programme's
 * tier array from the front.
 */
#include "net/records/vip_offers/VipTiers.h"

namespace POCO::VIP {

VipData& VipTiers::StateOf(std::shared_ptr<VipData>& slot) {
    if (!slot) {
        slot = std::make_shared<VipData>();
    }
    return *slot;
}

std::int32_t VipTiers::LevelOfPoints(const VipConfig& config, std::int32_t points) {
    std::int32_t level = 0;
    if (!config.Tiers) {
        return level;
    }
    for (const auto& tier : *config.Tiers) {
        if (!tier) {
            continue;
        }
        // Stopping here relies on tiers sorted by required points: with 0, 100 and 500 for levels
        // 0, 1 and 2, 250 points pass the second and stop at the third, giving 1.
        if (tier->RequiredEvilPoints > points) {
            break;
        }
        level = tier->VipLevel;
    }
    return level;
}

std::int32_t VipTiers::Level(const VipConfig& config, const VipData* state) {
    return LevelOfPoints(config, state != nullptr ? state->VipPoints : 0);
}

const VipTierConfig* VipTiers::TierOf(const VipConfig& config, std::int32_t level) {
    if (!config.Tiers) {
        return nullptr;
    }
    for (const auto& tier : *config.Tiers) {
        if (tier && tier->VipLevel == level) {
            return tier.get();
        }
    }
    return nullptr;
}

}  // namespace POCO::VIP
