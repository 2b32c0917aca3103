#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace DevServer {

class Database;

// What happened for each player, by time, as the real server keeps it: the news poll names a time
// and hears every kind of news raised after it, however often it asks. A flag cleared on its first
// read would hide a repeated poll's fault (a screen that asks again since the earliest time) that
// the real server shows. Each kind keeps only its latest time, so a player's log stays bounded.
class NewsLog {
public:
    // Called with the database's edit lock held, so that a poll never reads half a raise.
    static void Raise(Database& db, const std::string& playerId, std::int32_t flag);
    // The row a player's log is kept in, and that row's bytes with `flag` raised now: for a change
    // that writes its news in the same transaction as itself.
    static std::string Key(const std::string& playerId);
    static std::vector<std::uint8_t> Raised(const std::vector<std::uint8_t>& stored, std::int32_t flag);
    // The flags of every kind raised strictly after `sinceTicks`.
    static std::int32_t Since(Database& db, const std::string& playerId, std::int64_t sinceTicks);
};

}  // namespace DevServer
