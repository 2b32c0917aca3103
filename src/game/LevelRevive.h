#pragma once

#include <string>

#include "app/ILevelRevive.h"

namespace Corvane::Game {

// The running level as the boss's revive needs it: the objective trackers of the loaded scenes shown
// again, the level given a new life (its end may come again, the result the last end still waits
// for opens nothing, the units and bosses its end stopped play on) before the failed conditions are
// brought back, and the current level's name. Between levels a revive touches no condition.
class LevelRevive final : public App::ILevelRevive {
public:
    void ShowAllConditionTrackers() override;
    void ReviveConditions() override;
    std::string CurrentLevelName() override;
};

}  // namespace Corvane::Game
