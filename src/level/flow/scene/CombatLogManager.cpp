/*
 * Keeps the reported entries in the running level's state and hands them over in one batch.
 */
#include "level/flow/scene/CombatLogManager.h"

#include "level/LevelContext.h"

#include <utility>

namespace Corvane::Level {

std::vector<CombatLogEntry>& CombatLogManager::Entries() { return LevelContext::StateOf<Log>().Entries; }

void CombatLogManager::PublishEntries() {
    std::vector<CombatLogEntry> sent = std::move(Entries());
    // A moved-from vector's content is unspecified, so it is emptied explicitly.
    Entries().clear();
    if (SendGameplayStats != nullptr) SendGameplayStats(std::move(sent));
}

}  // namespace Corvane::Level
