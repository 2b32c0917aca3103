#pragma once

#include "screens/map/ingame/LevelConditionHealthGui.h"

namespace Corvane::GUI::Objective {

// The row of the boss that must keep its health above a share: it warns once the boss is known, and
// its bar slides to the current health (at once while the bar is faded out).
class LevelConditionBossHealthGui : public LevelConditionHealthGui {
protected:
    bool Read(Gameplay::Level::ILevelCondition& condition, Health& health) const override;
    void ShowHealth(LevelConditionHealthbar& bar, float current) override;
};

}  // namespace Corvane::GUI::Objective
