#pragma once

#include <cstdint>
#include <string>

namespace DevServer {

class Database;

// Bosses' names are shown beside each other (rankings, bosses for hire, inspections), so a rename may
// not take a name another boss of any player bears: that name is in use. A new boss is named freely,
// as every player starts with the names the game suggests.
class BossNameRegister {
public:
    // The business error of a name in use, whose configured popup lets the game go on.
    static constexpr const char* NameInUse = "34";

    // Whether a boss other than the player's boss `bossId` bears the name, compared exactly.
    static bool InUse(Database& db, const std::string& name, const std::string& playerId, std::int32_t bossId);
};

}  // namespace DevServer
