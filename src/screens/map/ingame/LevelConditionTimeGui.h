#pragma once

#include <string>

#include "screens/map/ingame/LevelConditionGui.h"

namespace Corvane::GUI::Objective {

// A countdown row: the condition's short text with "mm:ss" in it, in the warning colour from the
// condition's warning time on.
class LevelConditionTimeGui : public LevelConditionGui {
public:
    void UpdateLevelConditionGui(Gameplay::Level::ILevelCondition& levelCondition) override;
    // "{0:D2}:{1:D2}" of the minutes within the hour and the seconds; below 0 reads "00:00".
    static std::string TimeText(int seconds);
};

}  // namespace Corvane::GUI::Objective
