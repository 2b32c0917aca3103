#pragma once

#include "core/collections/Callback.h"
#include "meta/quests/DailyQuestAsset.h"
#include "meta/quests/IDailyQuestManager.h"

namespace POCO {
struct CollectedDailyQuest;
}

namespace Corvane::DailyQuests {

// The player's daily quests, kept in the client player model only (no request is sent): whether a
// quest is offered, how far it has come, whether it can be collected, and the 24-hour rest after a
// collection, rolling from the collection rather than by calendar day. Progress reported while a
// quest is collectable or resting is dropped. Reads the current player, the holder's quest catalogue,
// the server-corrected clock and the tutorials' unlock flags at each call and keeps none of them;
// without a player or a clock no quest is available. The composition root installs one in
// IDailyQuestManager::Current.
class DailyQuestManager final : public IDailyQuestManager {
public:
    // Raised with the quest that has just become collectable, then with every updated quest.
    Callback<const DailyQuestAsset&> OnDailyQuestCompleted{1, true};
    Callback<const DailyQuestAsset&> OnDailyQuestUpdated{1, true};

    // The installed manager, or none.
    static DailyQuestManager* Instance();

    // Collected less than 24 hours ago (a collection in the future counts as recent).
    bool IsDailyQuestCollected(int questId) const;
    bool IsDailyQuestAvailable(int questId) const;
    bool IsDailyQuestCollectable(int questId) const;
    // From 0 to 1; a quest whose target is 0 or less is complete.
    float GetDailyQuestProgression(int questId) const;
    // Resets a collectable quest and starts its rest; anything else is left untouched.
    void CollectDailyQuest(int questId);

    // Advances the first quest of the type in catalogue order.
    void UpdateDailyQuest(POCO::DailyQuestType type, int quantity) override;
    // Never lowers the progress (a negative amount counts as 0) and never passes the target.
    void UpdateDailyQuestById(int questId, int quantity) override;

private:
    bool FeatureUnlocked(POCO::DailyQuestRequirement requirement) const;
};

}  // namespace Corvane::DailyQuests
