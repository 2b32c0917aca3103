#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildRaidPlayerContributionModel.h"

namespace POCO::Guild {

// A guild raid: the guild's total points and each member's part. Its keys are not known to the
// client: the members are declared for the guild screens, but every element it carries beside
// the envelope is kept as the bytes that arrived and written back at its place.
struct GuildRaidModel : Misc::ReturnPackage {
    std::int32_t TotalPoints = 0;
    Wire::List<std::shared_ptr<GuildRaidPlayerContributionModel>> PlayersContribution;

    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<GuildRaidModel>();
    static constexpr auto WireUnread = &GuildRaidModel::Unread;
};

using GuildRaidModelFormatter = Wire::Formatter<GuildRaidModel>;

}  // namespace POCO::Guild
