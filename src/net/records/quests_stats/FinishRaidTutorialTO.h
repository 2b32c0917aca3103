/*
 * Binds a player and a boss to wire keys 0 and 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishRaidTutorialTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    // Each name is a separate string, so renaming a C++ member leaves its wire name unchanged.
    static constexpr auto WireKeys = Wire::Keys<FinishRaidTutorialTO>(
        Wire::Key<0>(&FinishRaidTutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FinishRaidTutorialTO::BossId, "BossId"));
};

using FinishRaidTutorialTOFormatter = Wire::Formatter<FinishRaidTutorialTO>;

}  // namespace TO::Tutorials
