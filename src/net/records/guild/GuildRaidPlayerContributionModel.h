#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// One member's part of a guild raid. Its keys are not known to the client: the members are declared
// for the guild screens, but on the wire it carries the envelope alone, and the guild record keeps
// such values whole.
struct GuildRaidPlayerContributionModel : Misc::ReturnPackage {
    Wire::Text PlayerId;
    std::int32_t Points = 0;

    static constexpr auto WireKeys = Wire::Keys<GuildRaidPlayerContributionModel>();
};

using GuildRaidPlayerContributionModelFormatter = Wire::Formatter<GuildRaidPlayerContributionModel>;

}  // namespace POCO::Guild
