#pragma once

#include <cstdint>
#include <string>

#include "Database.h"

namespace DevServer {

// The other players the returning player meets on the social road, seeded beside it: "Bren", to
// whom it can send a friend request by name, and "Orla", whose friend request waits for it. Each
// owns one boss, so an inspection of either shows one. Seeding again leaves existing players and
// their ties as they are. Orla owns an open guild, which the returning player may join. Both bosses
// hold a score on the shipped ranked level, so its ranked screen and top hundred have lines to show.
class SeededFriends {
public:
    static constexpr const char* AddedName = "Bren";
    static constexpr const char* AddedBoss = "Cinder";
    static constexpr const char* AskingName = "Orla";
    static constexpr const char* AskingBoss = "Morrow";
    static constexpr const char* GuildName = "Orla's Keep";
    // The ranked level of the content (its RankedConfig) and the seeded bosses' scores on it.
    static constexpr std::int32_t RankedLevelId = 100001;
    static constexpr std::int32_t AskingScore = 4200;
    static constexpr std::int32_t AddedScore = 1300;

    // False with `problem` set when a player could not be stored.
    static bool Seed(Database& db, std::int64_t ticks, const std::string& returningId, std::string& problem);
};

}  // namespace DevServer
