#pragma once

#include "level/flow/conditions/TimeCondition.h"

namespace Corvane::Gameplay::Level {

// Succeeds when the countdown runs out; fails if the player's boss dies first.
class SurviveTimeCondition : public TimeCondition {
public:
    void Register() override;
    void Unregister() override;
    void SetConditionState() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "SurviveTimeCondition"; }

private:
    void OnBossDeath();
    bool _succeeded = false;
};

}  // namespace Corvane::Gameplay::Level
