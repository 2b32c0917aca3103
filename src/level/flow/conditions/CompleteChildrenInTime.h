#pragma once

#include "level/flow/conditions/TimeCondition.h"

namespace Corvane::Gameplay::Level {

// The first child to end decides (optional or not); running out of time fails.
class CompleteChildrenInTime : public TimeCondition {
public:
    void SetConditionState() override { Complete(false); }
    void OnChildComplete(ILevelCondition* child) override {
        LevelCondition::OnChildComplete(child);
        Complete(child->Result == LevelConditionResult::Completed);
    }
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "CompleteChildrenInTime"; }
};

}  // namespace Corvane::Gameplay::Level
