#pragma once

#include <cstdint>
#include <memory>

#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"

namespace POCO::VIP {

// How the VIP rules read the tiers of the programme for a player: the one lookup of a level and of
// its tier, which the client's rules, the value formulas and the development server all ask.
class VipTiers {
public:
    // The player's VIP state. A player record without one (nil at its key) gets a new state, kept
    // in the slot, so the VIP features always have one to read and to add points to.
    static VipData& StateOf(std::shared_ptr<VipData>& slot);
    // The VIP level of that many points: the level of the last tier, walking the tiers in order
    // (an empty entry is passed over), whose required points the points reach. 0 below the first
    // tier and without tiers.
    static std::int32_t LevelOfPoints(const VipConfig& config, std::int32_t points);
    // The player's VIP level; a player without VIP state has 0 points.
    static std::int32_t Level(const VipConfig& config, const VipData* state);
    // The first tier whose level is that level, whatever the number: a programme may author a tier
    // 0, whose cap, daily reward and bonuses then belong to every player below the next tier. None
    // when no tier has it.
    static const VipTierConfig* TierOf(const VipConfig& config, std::int32_t level);
};

}  // namespace POCO::VIP
