#pragma once

namespace Corvane::GUI::Entry {

// What a raid advances outside the raid itself: the daily raid quests that are available and not yet
// collectable, and the raid achievements whose progression is complete. The quest and achievement
// managers install it; without one nothing advances.
class IRaidProgress {
public:
    virtual ~IRaidProgress() = default;
    virtual void RaidQuestsAdvanced(int count) = 0;
    virtual void UnlockCompletedRaidAchievements() = 0;

    static inline IRaidProgress* Current = nullptr;
};

}  // namespace Corvane::GUI::Entry
