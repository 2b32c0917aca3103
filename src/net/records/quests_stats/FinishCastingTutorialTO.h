/*
 * Binds a player and a boss to wire keys 0 and 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishCastingTutorialTO {
    Wire::Text PlayerId;
    // Stays 0 until the caller sets it, and nothing in the record marks it as unset.
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<FinishCastingTutorialTO>(
        Wire::Key<0>(&FinishCastingTutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FinishCastingTutorialTO::BossId, "BossId"));
};

using FinishCastingTutorialTOFormatter = Wire::Formatter<FinishCastingTutorialTO>;

}  // namespace TO::Tutorials
