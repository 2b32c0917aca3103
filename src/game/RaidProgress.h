#pragma once

#include "screens/map/entry/IRaidProgress.h"

namespace Corvane::Game {

// What a confirmed raid advances: the daily raid quest, through the installed daily quest manager, and
// the raid achievements whose progress is complete, through the installed achievement manager.
class RaidProgress final : public GUI::Entry::IRaidProgress {
public:
    void RaidQuestsAdvanced(int count) override;
    void UnlockCompletedRaidAchievements() override;
};

}  // namespace Corvane::Game
