/*
 * Turns the end of the inherited countdown into a failed result.
 */
#pragma once

#include "level/flow/conditions/TimeCondition.h"

namespace Corvane::Gameplay::Level {

// Fails when the countdown runs out.
class TimeoutCondition : public TimeCondition {
public:
    void SetConditionState() override {
        // TimeCondition::TimeOut calls this once TimeRemaining is 0 or less.
        StopCountdown();
        Complete(false);
    }
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "TimeoutCondition"; }
};

}  // namespace Corvane::Gameplay::Level
