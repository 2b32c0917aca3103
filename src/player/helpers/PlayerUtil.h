#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/model/Player.h"

namespace Corvane::Players {

// Player helpers.
class PlayerUtil {
public:
    // The guild skill level of the lifetime contribution: the first level whose threshold the
    // contribution has not reached; past the last threshold the last position (the count less one),
    // -1 for an empty list. 0 outside a guild or without guild skill data.
    static int GetPlayerGuildSkillLevel(const Player& player, const std::vector<int>& thresholds);
    static int GetPlayerGuildSkillLevel(const Player& player);
    // Moving to another guild than the one the trophies went to starts both trophy contributions
    // again (the guild client calls it on a change of guild); nothing outside a guild.
    static void ShouldResetPlayerGuildskillProgress(Player& player, const std::string& newGuildId);
    // Remembers that the level was played at `when`: its entry of PlayedLevels, made when missing.
    static void SetLastTimePlayedOfPlaythroughLevel(Player& player, int levelId, Platform::DateTime when);
    // The boss of that slot becomes the player's current boss; the level-up refill of the VIP
    // programme leaves the previous boss for the new one. A slot outside the list changes nothing.
    static void SelectBoss(Player& player, int bossIndex);
    // The quantity of that potion kind the current player holds; 0 for a kind it holds none of, or
    // with no player loaded.
    static int GetPotionQuantityById(int id);
    // The VIP programme's level-up refill, taken off and put on the current boss (installed by the game).
    static inline std::function<void()> UnregisterBossLevelUp;
    static inline std::function<void()> RegisterBossLevelUp;
};

}  // namespace Corvane::Players
