/*
 * Finds and remaps the quest screens' buttons. The achievements button is searched by name only
 * while its reference is empty, and a miss leaves it empty, so the next call searches again.
 */
#include "tutorial/lair/QuestsTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

Platform::GameObject* QuestsTutorialReferences::Achievements() {
    if (!AchievementsButton) AchievementsButton = Platform::GameObject::Find(AchievementsButtonName);
    return AchievementsButton.Get();
}

void QuestsTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    QuestsButton = map.Map(QuestsButton);
    DailyRewardsButton = map.Map(DailyRewardsButton);
    DailyRewardsCollectButton = map.Map(DailyRewardsCollectButton);
    AchievementsButton = map.Map(AchievementsButton);
}

}  // namespace Corvane::Tutorials
