/*
 * Passes what a raid has advanced on to the installed daily quest manager and achievement manager;
 * with no manager installed, the matching call does nothing.
 */
#include "game/RaidProgress.h"

#include "meta/achievements/AchievementManager.h"
#include "meta/quests/IDailyQuestManager.h"

namespace Corvane::Game {

void RaidProgress::RaidQuestsAdvanced(int count) {
    if (auto* quests = DailyQuests::IDailyQuestManager::Current) quests->UpdateDailyQuest(POCO::DailyQuestType::RaidLevelXTimes, count);
}

void RaidProgress::UnlockCompletedRaidAchievements() {
    if (auto* achievements = Achievements::AchievementManager::Instance()) {
        achievements->UnlockAchievement(POCO::Misc::AchievementType::RaidLevel, 1);
    }
}

}  // namespace Corvane::Game
