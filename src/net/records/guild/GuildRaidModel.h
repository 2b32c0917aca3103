#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// A guild raid. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct GuildRaidModel : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<GuildRaidModel>();
};

using GuildRaidModelFormatter = Wire::Formatter<GuildRaidModel>;

}  // namespace POCO::Guild
