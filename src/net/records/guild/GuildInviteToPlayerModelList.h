#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"

namespace POCO::Guild {

// The invitations of a player or of a guild.
struct GuildInviteToPlayerModelList : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<GuildInviteToPlayerModel>> Invites;

    static constexpr auto WireKeys = Wire::Keys<GuildInviteToPlayerModelList>(
        Wire::Key<0>(&GuildInviteToPlayerModelList::Invites, "Invites"));
};

using GuildInviteToPlayerModelListFormatter = Wire::Formatter<GuildInviteToPlayerModelList>;

}  // namespace POCO::Guild
