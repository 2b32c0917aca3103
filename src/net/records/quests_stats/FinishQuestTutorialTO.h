/*
 * Binds a player, a boss and a clock difference to wire keys 0 to 2.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishQuestTutorialTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // The other tutorial records have no clock difference, so this layout is one key longer than
    // theirs.
    float ServerClientTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<FinishQuestTutorialTO>(
        Wire::Key<0>(&FinishQuestTutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FinishQuestTutorialTO::BossId, "BossId"),
        Wire::Key<2>(&FinishQuestTutorialTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using FinishQuestTutorialTOFormatter = Wire::Formatter<FinishQuestTutorialTO>;

}  // namespace TO::Tutorials
