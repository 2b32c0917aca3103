/*
 * Describes one invitation with names, avatars and the inviter's experience beside the ids, so the
 * values travel with it. GuildModel and GuildInviteToPlayerModelList both hold it through shared
 * pointers, so a key changed here affects both answers.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::Guild {

// A guild's invitation to a player.
struct GuildInviteToPlayerModel : Misc::ReturnPackage {
    Wire::Text GuildId;
    Wire::Text GuildName;
    std::int32_t GuildAvatarId = 0;
    // The invited player comes with an id and an avatar but no name; the inviter has a name but no
    // avatar.
    Wire::Text PlayerId;
    std::int32_t PlayerAvatarId = 0;
    Wire::Text InviterId;
    Wire::Text InviterName;
    std::int32_t InviterExperience = 0;
    Platform::DateTime InviteTime;

    // Numbering starts at 0 although the record derives from ReturnPackage, whose own members are
    // not listed here.
    static constexpr auto WireKeys = Wire::Keys<GuildInviteToPlayerModel>(
        Wire::Key<0>(&GuildInviteToPlayerModel::GuildId, "GuildId"),
        Wire::Key<1>(&GuildInviteToPlayerModel::GuildName, "GuildName"),
        Wire::Key<2>(&GuildInviteToPlayerModel::GuildAvatarId, "GuildAvatarId"),
        Wire::Key<3>(&GuildInviteToPlayerModel::PlayerId, "PlayerId"),
        Wire::Key<4>(&GuildInviteToPlayerModel::PlayerAvatarId, "PlayerAvatarId"),
        Wire::Key<5>(&GuildInviteToPlayerModel::InviterId, "InviterId"),
        Wire::Key<6>(&GuildInviteToPlayerModel::InviterName, "InviterName"),
        Wire::Key<7>(&GuildInviteToPlayerModel::InviterExperience, "InviterExperience"),
        Wire::Key<8>(&GuildInviteToPlayerModel::InviteTime, "InviteTime"));
};

using GuildInviteToPlayerModelFormatter = Wire::Formatter<GuildInviteToPlayerModel>;

}  // namespace POCO::Guild
