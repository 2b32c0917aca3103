/*
 * Carries the filters of a guild search together with the id of the player.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild {

// Searches guilds by the player's search options.
struct SearchRecommendedTO {
    // The record has no separate mark for an unset filter: left untouched, it holds Country 0,
    // MinLevel 0 and IsOpen false.
    std::int32_t Country = 0;
    std::int32_t MinLevel = 0;
    bool IsOpen = false;
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<SearchRecommendedTO>(
        Wire::Key<0>(&SearchRecommendedTO::Country, "Country"),
        Wire::Key<1>(&SearchRecommendedTO::MinLevel, "MinLevel"),
        Wire::Key<2>(&SearchRecommendedTO::IsOpen, "IsOpen"),
        Wire::Key<3>(&SearchRecommendedTO::PlayerId, "PlayerId"));
};

using SearchRecommendedTOFormatter = Wire::Formatter<SearchRecommendedTO>;

}  // namespace TO::Guild
