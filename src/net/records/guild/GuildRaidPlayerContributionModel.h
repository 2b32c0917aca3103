#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// One member's part of a guild raid. Its keys are not known to the client: the members are declared
// for the guild screens, but every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct GuildRaidPlayerContributionModel : Misc::ReturnPackage {
    Wire::Text PlayerId;
    std::int32_t Points = 0;

    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<GuildRaidPlayerContributionModel>();
    static constexpr auto WireUnread = &GuildRaidPlayerContributionModel::Unread;
};

using GuildRaidPlayerContributionModelFormatter = Wire::Formatter<GuildRaidPlayerContributionModel>;

}  // namespace POCO::Guild
