/*
 * Carries one join request as a keyed record: the guild asked, the player asking and the time.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::Guild {

// A player's request to join a guild.
struct PlayerRequestToGuildModel : Misc::ReturnPackage {
    Wire::Text GuildId;
    Wire::Text PlayerId;
    Wire::Text PlayerName;
    std::int32_t PlayerExperience = 0;
    std::int32_t PlayerAvatarId = 0;
    Platform::DateTime RequestTime;

    // The keys count from 0 over this struct's own members; nothing inherited from ReturnPackage
    // is listed. PlayerExperience and PlayerAvatarId are both 32-bit integers, so exchanging keys
    // 3 and 4 would compile and mix up the two values.
    static constexpr auto WireKeys = Wire::Keys<PlayerRequestToGuildModel>(
        Wire::Key<0>(&PlayerRequestToGuildModel::GuildId, "GuildId"),
        Wire::Key<1>(&PlayerRequestToGuildModel::PlayerId, "PlayerId"),
        Wire::Key<2>(&PlayerRequestToGuildModel::PlayerName, "PlayerName"),
        Wire::Key<3>(&PlayerRequestToGuildModel::PlayerExperience, "PlayerExperience"),
        Wire::Key<4>(&PlayerRequestToGuildModel::PlayerAvatarId, "PlayerAvatarId"),
        Wire::Key<5>(&PlayerRequestToGuildModel::RequestTime, "RequestTime"));
};

using PlayerRequestToGuildModelFormatter = Wire::Formatter<PlayerRequestToGuildModel>;

}  // namespace POCO::Guild
