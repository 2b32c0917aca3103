#pragma once

#include "net/records/base/Record.h"
#include "platform/time/DateTime.h"

namespace POCO::Boss {

// When a boss's two timed boosts end. Key 0 holds nothing.
struct TemporaryBoostModel {
    Platform::DateTime ExpPotionEndDate;
    Platform::DateTime LootPotionEndDate;

    static constexpr auto WireKeys = Wire::Keys<TemporaryBoostModel>(
        Wire::Key<1>(&TemporaryBoostModel::ExpPotionEndDate, "ExpPotionEndDate"),
        Wire::Key<2>(&TemporaryBoostModel::LootPotionEndDate, "LootPotionEndDate"));
};

using TemporaryBoostModelFormatter = Wire::Formatter<TemporaryBoostModel>;

}  // namespace POCO::Boss
