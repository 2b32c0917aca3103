#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the guild raid retrieval. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct GuildRaidAndRankingModel : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<GuildRaidAndRankingModel>();
};

using GuildRaidAndRankingModelFormatter = Wire::Formatter<GuildRaidAndRankingModel>;

}  // namespace POCO::Guild
