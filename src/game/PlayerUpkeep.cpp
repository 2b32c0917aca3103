#include "game/PlayerUpkeep.h"

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/AchievementManager.h"

namespace Corvane::Game {

using Utils::ConfigAssetHolder;

int PlayerUpkeep::VideoRewardCooldownInMinutes() {
    auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    return misc != nullptr ? misc->VideoRewardCooldownInMinutes : 0;
}

// The catalogue the achievement manager reads: the registry's holder.
std::vector<int> PlayerUpkeep::AchievementIds() {
    std::vector<int> ids;
    if (const auto collection = Achievements::AchievementManager::Catalogue()) {
        for (const auto& achievement : collection->Achievements) ids.push_back(achievement.Id);
    }
    return ids;
}

std::vector<int> PlayerUpkeep::DailyQuestIds() {
    std::vector<int> ids;
    if (!ConfigAssetHolder::HasInstance()) return ids;
    if (auto quests = ConfigAssetHolder::Instance()->Get<DailyQuests::Slots::DailyQuests>()) {
        for (const auto& quest : *quests) ids.push_back(quest.Id);
    }
    return ids;
}

}  // namespace Corvane::Game
