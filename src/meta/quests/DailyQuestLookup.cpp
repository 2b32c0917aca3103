/*
 * Scans the holder's daily quests in catalogue order and returns the first with the id, or null
 * without list or match.
 */
#include "meta/quests/DailyQuestLookup.h"

#include "meta/HolderAssetRows.h"

namespace Corvane::DailyQuests {

const DailyQuestAsset* DailyQuestLookup::DailyQuestById(const Utils::ConfigAssetHolder& holder, int id) {
    auto quests = holder.Get<Slots::DailyQuests>();
    if (!quests) return nullptr;
    for (const auto& quest : *quests) {
        if (quest.Id == id) return &quest;
    }
    return nullptr;
}

}  // namespace Corvane::DailyQuests
