#pragma once

#include "screens/map/ingame/LevelConditionGui.h"

namespace Corvane::GUI::Objective {

// A kill-count row: the condition's short text with "{dead}/{watched}" in it.
class LevelConditionMultipleTargetsKilledGui : public LevelConditionGui {
public:
    void UpdateLevelConditionGui(Gameplay::Level::ILevelCondition& levelCondition) override;
};

}  // namespace Corvane::GUI::Objective
