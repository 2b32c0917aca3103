#pragma once

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionStat.h"

namespace POCO::Multiplayer {

// The size of a buff on one stat. Configuration only.
struct BuffAttribute {
    POCO::Multiplayer::MinionStat AttributeId{};
    float Value = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<BuffAttribute>(
        Wire::Key<0>(&BuffAttribute::AttributeId, "AttributeId"),
        Wire::Key<1>(&BuffAttribute::Value, "Value"));
};

}  // namespace POCO::Multiplayer
