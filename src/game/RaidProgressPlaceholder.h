#pragma once

#include "game/SeamPlaceholder.h"
#include "screens/map/entry/IRaidProgress.h"

namespace Corvane::Game {

// Until the daily quests and achievements are built a raid advances neither.
class RaidProgressPlaceholder final : public GUI::Entry::IRaidProgress, public SeamPlaceholder {
public:
    RaidProgressPlaceholder() : SeamPlaceholder("IRaidProgress", "daily quests and achievements") {}
    void RaidQuestsAdvanced(int) override { Asked(); }
    void UnlockCompletedRaidAchievements() override { Asked(); }
};

}  // namespace Corvane::Game
