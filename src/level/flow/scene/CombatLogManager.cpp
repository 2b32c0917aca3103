#include "level/flow/scene/CombatLogManager.h"

#include <utility>

namespace Corvane::Level {

void CombatLogManager::PublishEntries() {
    std::vector<CombatLogEntry> sent = std::move(Entries);
    Entries.clear();
    if (SendGameplayStats != nullptr) SendGameplayStats(std::move(sent));
}

}  // namespace Corvane::Level
