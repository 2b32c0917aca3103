/*
 * Walks the holder's achievement collection to the first entry with the id and returns a pointer
 * into it, valid only while that collection lives.
 */
#include "meta/achievements/AchievementLookup.h"

#include "meta/HolderAssetRows.h"

namespace Corvane::Achievements {

const AchievementInfo* AchievementLookup::AchievementById(const Utils::ConfigAssetHolder& holder, int id) {
    auto collection = holder.Get<AchievementCollectionAsset>();
    if (!collection) return nullptr;
    for (const auto& achievement : collection->Achievements) {
        if (achievement.Id == id) return &achievement;
    }
    return nullptr;
}

}  // namespace Corvane::Achievements
