#pragma once

#include "level/flow/conditions/StayAliveCondition.h"

namespace Corvane::Gameplay::Level {

// The end of an endless level: succeeds when the player's boss dies.
class SurviveEndlessCondition : public StayAliveCondition {
public:
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "SurviveEndlessCondition"; }

protected:
    bool ResultOnBossDeath() const override { return true; }
};

}  // namespace Corvane::Gameplay::Level
