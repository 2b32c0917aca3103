/*
 * Binds a player and a level to wire keys 0 and 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishBossForHireTutorialTO {
    Wire::Text PlayerId;
    std::int32_t LevelId = 0;

    // Key 1 is a level here, while the casting, inventory, quest, raid and shop records put BossId
    // there.
    static constexpr auto WireKeys = Wire::Keys<FinishBossForHireTutorialTO>(
        Wire::Key<0>(&FinishBossForHireTutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FinishBossForHireTutorialTO::LevelId, "LevelId"));
};

using FinishBossForHireTutorialTOFormatter = Wire::Formatter<FinishBossForHireTutorialTO>;

}  // namespace TO::Tutorials
