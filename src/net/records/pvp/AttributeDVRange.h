#pragma once

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// The range a DV (0 to 100) places a stat bonus in, linearly. Configuration only.
struct AttributeDVRange {
    float Min = 0.0f;
    float Max = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<AttributeDVRange>(
        Wire::Key<0>(&AttributeDVRange::Min, "Min"),
        Wire::Key<1>(&AttributeDVRange::Max, "Max"));
};

}  // namespace POCO::Multiplayer
