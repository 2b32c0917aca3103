#pragma once

#include <cstdint>
#include <memory>

#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"

namespace POCO::VIP {

// How the VIP rules read the tiers of the programme for a player.
class VipTiers {
public:
    // The player's VIP state. A player record without one (nil at its key) gets a new state, kept
    // in the slot, so the VIP features always have one to read and to add points to.
    static VipData& StateOf(std::shared_ptr<VipData>& slot);
    // The player's VIP level: the level of the last tier, walking the tiers in order, whose
    // required points the player's points reach. 0 below the first tier, without tiers and
    // without VIP state.
    static std::int32_t Level(const VipConfig& config, const VipData* state);
    // The first tier of that level, or none (level 0, or a level no tier has).
    static const VipTierConfig* TierOf(const VipConfig& config, std::int32_t level);
};

}  // namespace POCO::VIP
