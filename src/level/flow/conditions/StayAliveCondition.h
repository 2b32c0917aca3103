/*
 * Declares a condition decided by one event, with the outcome left to a virtual hook.
 */
#pragma once

#include "level/flow/conditions/LevelCondition.h"

namespace Corvane::Gameplay::Level {

// Fails when the player's boss dies.
class StayAliveCondition : public LevelCondition {
public:
    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "StayAliveCondition"; }

protected:
    // SurviveEndlessCondition returns true here, so the same death completes it as a success.
    virtual bool ResultOnBossDeath() const { return false; }

private:
    void OnBossDeath();
};

}  // namespace Corvane::Gameplay::Level
