/*
 * Stores a stat and a DV, not a finished bonus; FormationBuffUtil::ExtraAmount computes the amount
 * from the configured range.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionStat.h"

namespace POCO::Multiplayer {

// One stat bonus of a formation.
struct FormationBuff {
    POCO::Multiplayer::MinionStat AttributeId{};
    // A position within the range: 0 picks its Min and 100 its Max.
    std::int32_t AttributeDV = 0;

    static constexpr auto WireKeys = Wire::Keys<FormationBuff>(
        Wire::Key<0>(&FormationBuff::AttributeId, "AttributeId"),
        Wire::Key<1>(&FormationBuff::AttributeDV, "AttributeDV"));
};

using FormationBuffFormatter = Wire::Formatter<FormationBuff>;

}  // namespace POCO::Multiplayer
