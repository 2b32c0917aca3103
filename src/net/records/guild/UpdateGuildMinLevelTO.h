/*
 * Carries a guild's new minimum level in a keyed record.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes one guild setting; no service sends it.
struct UpdateGuildMinLevelTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // The type matches MinLevel in UpdateGuildBasicInfoTO and SearchRecommendedTO, so a value
    // passes between them without conversion.
    std::int32_t MinLevel = 0;

    static constexpr auto WireKeys = Wire::Keys<UpdateGuildMinLevelTO>(
        Wire::Key<0>(&UpdateGuildMinLevelTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildMinLevelTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildMinLevelTO::MinLevel, "MinLevel"));
};

using UpdateGuildMinLevelTOFormatter = Wire::Formatter<UpdateGuildMinLevelTO>;

}  // namespace TO::Guild::Update
