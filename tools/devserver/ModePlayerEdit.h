#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "Router.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

// One action on one stored player of the "api/multiplayer" family under the edit lock. `edit`
// answers the accepted action, or fills `refusal` and the record is not stored.
template <class Edit>
Reply EditPlayer(RequestContext& context, const std::string& action, const std::string& playerId, Edit edit) {
    const auto editing = context.Db->EditLock();
    const auto stored = context.Db->PlayerById(playerId);
    auto player = stored.empty() ? nullptr
                                 : Answers::Read<POCO::PlayerModel>(
                                       std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    if (!player) return Reply::Text(404, action + ": no player " + playerId);
    std::string refusal;
    std::vector<std::uint8_t> answer = edit(*player, refusal);
    if (!refusal.empty()) return Reply::Text(409, action + ": " + refusal);
    if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
        return Reply::Text(500, "the player could not be stored");
    }
    return Reply::Record(std::move(answer));
}

}  // namespace DevServer
