#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "meta/quests/DailyQuestAsset.h"

namespace Corvane::DailyQuests {

// The daily quest of an id in the holder's list, or nothing.
class DailyQuestLookup {
public:
    static const DailyQuestAsset* DailyQuestById(const Utils::ConfigAssetHolder& holder, int id);
};

}  // namespace Corvane::DailyQuests
