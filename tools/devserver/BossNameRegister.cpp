/*
 * Scans the stored player records one by one for a boss with the name, stopping at the first
 * match; records that do not decode are passed over.
 */
#include "BossNameRegister.h"

#include <string_view>

#include "Answers.h"
#include "Database.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

bool BossNameRegister::InUse(Database& db, const std::string& name, const std::string& playerId, std::int32_t bossId) {
    for (const auto& stored : db.PlayerRecords()) {
        const auto player = Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
        if (!player || !player->Bosses) continue;
        const bool own = player->Id && *player->Id == playerId;
        for (const auto& boss : *player->Bosses) {
            if (!boss || !boss->Name || *boss->Name != name) continue;
            // Skips the boss being renamed, so it may keep its name; the player's other bosses
            // still count.
            if (own && boss->Id == bossId) continue;
            return true;
        }
    }
    return false;
}

}  // namespace DevServer
