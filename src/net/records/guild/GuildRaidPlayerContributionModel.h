#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// One member's part of a guild raid. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct GuildRaidPlayerContributionModel : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<GuildRaidPlayerContributionModel>();
};

using GuildRaidPlayerContributionModelFormatter = Wire::Formatter<GuildRaidPlayerContributionModel>;

}  // namespace POCO::Guild
