/*
 * Supplies the player handler with configured values and id lists, and passes its badge changes on
 * to the notification manager. The readers fall back to zero or an empty list when their
 * configuration is absent. The badge methods keep no record of what is shown, so the caller
 * decides when a badge is added or removed.
 */
#include "game/PlayerUpkeep.h"

#include <memory>

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/AchievementManager.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Game {

using Utils::ConfigAssetHolder;

// Zero stands both for a missing configuration and for a configured cooldown of zero.
int PlayerUpkeep::VideoRewardCooldownInMinutes() {
    auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    return misc != nullptr ? misc->VideoRewardCooldownInMinutes : 0;
}

// The catalogue the achievement manager reads: the registry's holder.
std::vector<int> PlayerUpkeep::AchievementIds() {
    // The ids keep the catalogue's order; without a catalogue the list stays empty.
    std::vector<int> ids;
    if (const auto collection = Achievements::AchievementManager::Catalogue()) {
        for (const auto& achievement : collection->Achievements) ids.push_back(achievement.Id);
    }
    return ids;
}

using Notifications::NotificationManager;

void PlayerUpkeep::RemoveDailyRewardNotifications() { NotificationManager::Instance()->RemoveAllDailyRewardNotifications(); }

void PlayerUpkeep::RemoveDailyRewardNotification(int day) { NotificationManager::Instance()->RemoveDailyRewardNotification(day); }

void PlayerUpkeep::AddDailyLoginRewardNotification(int day) {
    NotificationManager::Instance()->AddDailyLoginRewardNotification(std::make_shared<Notifications::DailyLoginRewardNotification>(day), 0.0f);
}

void PlayerUpkeep::SetVideoRewardNotification(bool available) {
    NotificationManager* manager = NotificationManager::Instance();
    if (available) {
        manager->SetVideoRewardNotification();
    } else {
        manager->UnsetVideoRewardNotification();
    }
}

// The flag is the wanted state, not a change: true adds a badge built from the quest id, and false
// removes by that same id, so both calls must use the same one.
void PlayerUpkeep::SetDailyQuestNotification(int dailyQuestId, bool collectable) {
    NotificationManager* manager = NotificationManager::Instance();
    if (collectable) {
        manager->AddDailyQuestNotification(std::make_shared<Notifications::DailyQuestNotification>(dailyQuestId), 0.0f);
    } else {
        manager->RemoveDailyQuestNotification(dailyQuestId);
    }
}

std::vector<int> PlayerUpkeep::DailyQuestIds() {
    std::vector<int> ids;
    // Asked before Instance, so a call made before the holder exists returns an empty list.
    if (!ConfigAssetHolder::HasInstance()) return ids;
    if (auto quests = ConfigAssetHolder::Instance()->Get<DailyQuests::Slots::DailyQuests>()) {
        for (const auto& quest : *quests) ids.push_back(quest.Id);
    }
    return ids;
}

}  // namespace Corvane::Game
