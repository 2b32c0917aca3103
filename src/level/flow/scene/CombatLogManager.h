#pragma once

#include <vector>

#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"
#include "level/flow/scene/CombatLogEntry.h"
#include "level/LevelSeams.h"

namespace Corvane::Level {

// The reported combat log entries, until they are published to the gameplay statistics request.
// Entries are kept as copies: an entry the caller changes after reporting does not change what is sent.
class CombatLogManager {
public:
    // The running level's entries, gone with it.
    struct Log final : Util::ContextStates::State {
        static constexpr LevelStateSlot Slot = LevelStateSlot::CombatLog;
        std::vector<CombatLogEntry> Entries;
    };
    static std::vector<CombatLogEntry>& Entries();
    // The gameplay statistics request (installed by the composition root; none: nothing is sent).
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::SendGameplayStats> SendGameplayStats{};

    // Hands a copy of the entries to the request and clears them.
    static void PublishEntries();
};

}  // namespace Corvane::Level
