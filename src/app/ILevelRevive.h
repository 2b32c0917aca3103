#pragma once

#include <string>

namespace Corvane::App {

// What the boss's revive needs of the running level: its condition trackers, its conditions and its
// name. The game installs the implementation; with none the revive still reopens the gameplay state
// and resumes play.
class ILevelRevive {
public:
    virtual ~ILevelRevive() = default;
    // Shows every level-condition tracker.
    virtual void ShowAllConditionTrackers() = 0;
    // Resets the failed mandatory root conditions and validates the end of the level again.
    virtual void ReviveConditions() = 0;
    virtual std::string CurrentLevelName() = 0;

    static inline ILevelRevive* Current = nullptr;
};

}  // namespace Corvane::App
