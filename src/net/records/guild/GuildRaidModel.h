#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildRaidPlayerContributionModel.h"

namespace POCO::Guild {

// A guild raid: the guild's total points and each member's part. Its keys are not known to the
// client: the members are declared for the guild screens, but on the wire it carries the envelope
// alone, and the guild record keeps such values whole.
struct GuildRaidModel : Misc::ReturnPackage {
    std::int32_t TotalPoints = 0;
    Wire::List<std::shared_ptr<GuildRaidPlayerContributionModel>> PlayersContribution;

    static constexpr auto WireKeys = Wire::Keys<GuildRaidModel>();
};

using GuildRaidModelFormatter = Wire::Formatter<GuildRaidModel>;

}  // namespace POCO::Guild
