#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the guild raid retrieval. Its keys are not known to the client: every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct GuildRaidAndRankingModel : Misc::ReturnPackage {
    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<GuildRaidAndRankingModel>();
    static constexpr auto WireUnread = &GuildRaidAndRankingModel::Unread;
};

using GuildRaidAndRankingModelFormatter = Wire::Formatter<GuildRaidAndRankingModel>;

}  // namespace POCO::Guild
