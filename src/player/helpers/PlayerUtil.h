#pragma once

#include <vector>

#include "player/model/Player.h"

namespace Corvane::Players {

// Player helpers.
class PlayerUtil {
public:
    // The guild skill level of the lifetime contribution: the first level whose threshold the
    // contribution has not reached; past the last threshold the top level (the threshold count).
    // 0 outside a guild or without guild skill data.
    static int GetPlayerGuildSkillLevel(const Player& player, const std::vector<int>& thresholds);
    static int GetPlayerGuildSkillLevel(const Player& player);
    // Remembers that the level was played at `when`: its entry of PlayedLevels, made when missing.
    static void SetLastTimePlayedOfPlaythroughLevel(Player& player, int levelId, Platform::DateTime when);
};

}  // namespace Corvane::Players
