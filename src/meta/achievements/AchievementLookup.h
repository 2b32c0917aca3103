#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "meta/achievements/AchievementInfo.h"

namespace Corvane::Achievements {

// The achievement of an id in the holder's collection, or nothing.
class AchievementLookup {
public:
    static const AchievementInfo* AchievementById(const Utils::ConfigAssetHolder& holder, int id);
};

}  // namespace Corvane::Achievements
