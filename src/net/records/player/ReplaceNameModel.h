#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// An order to rename a player and some of its bosses; only an element of the migration request.
struct ReplaceNameModel : ::POCO::Misc::ReturnPackage {
    Wire::Text PlayerId;
    Wire::Text PlayerNameToSet;
    Wire::Dictionary<std::int32_t, Wire::Text> BossesNamesToSet;

    static constexpr auto WireKeys = Wire::Keys<ReplaceNameModel>(
        Wire::Key<0>(&ReplaceNameModel::PlayerId, "PlayerId"),
        Wire::Key<1>(&ReplaceNameModel::PlayerNameToSet, "PlayerNameToSet"),
        Wire::Key<2>(&ReplaceNameModel::BossesNamesToSet, "BossesNamesToSet"));
};

using ReplaceNameModelFormatter = Wire::Formatter<ReplaceNameModel>;

}  // namespace POCO
