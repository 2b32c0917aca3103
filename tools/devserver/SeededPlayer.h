#pragma once

#include <cstdint>
#include <string>

#include "Database.h"

namespace DevServer {

// The returning player the server can start with, so that the runner's returning road needs no
// set-up: the device "tyrantfall-returning", who has finished the initial tutorial and the lair's
// tutorials up to the guild's (so the tutorials keep none of the screens the roads visit locked), has the bosses
// for hire open, holds 500 gold, 30 rubies, five small potions, the fragments of a helm's recipe and
// three of the mineral its two slots take, owns one boss, has one mail message carrying a gift of 50 gold, played the timed location's level as it was seeded, and has a team of four minions for the player-against-player mode (`MultiplayerTeams`). Kept in the database like any other player; seeding again leaves an existing one as it is.
class SeededPlayer {
public:
    static constexpr const char* DeviceId = "tyrantfall-returning";
    static constexpr const char* Name = "Returning";
    static constexpr const char* BossName = "Vex";
    static constexpr std::int32_t GiftMessageId = 1;
    static constexpr std::int32_t GiftGold = 50;
    // The recipe whose fragments the player holds in full, and the mineral it holds three of.
    static constexpr std::int32_t CraftableRecipeId = 1000;
    static constexpr std::int32_t CraftMineralId = 1;
    // The timed location's level, played when the player was seeded: its map node counts down to
    // the next slot the player may play it in.
    static constexpr std::int32_t PlayedTimedLevelId = 1201;

    // The player id the server gives a device: the same device always gets the same id, so that
    // two runs of one road send the same requests.
    static std::string PlayerIdFor(const std::string& deviceId);
    // False with `problem` set when the player could not be stored.
    static bool Seed(Database& db, std::int64_t ticks, const std::string& contentDir, std::string& problem);
};

}  // namespace DevServer
