#pragma once

#include "level/flow/conditions/LevelCondition.h"

namespace Corvane::Gameplay::Level {

// Succeeds when as many obligatory children have succeeded as there are obligatory templates; fails
// when one fails. Optional children decide nothing.
class CompleteAllChildrenCondition : public LevelCondition {
public:
    void Register() override {
        _completedChildren = 0;
        LevelCondition::Register();
    }
    void OnChildComplete(ILevelCondition* child) override {
        LevelCondition::OnChildComplete(child);
        if (child->IsOptional) return;
        if (child->Result == LevelConditionResult::Failed) {
            Complete(false);
        } else if (child->Result == LevelConditionResult::Completed) {
            _completedChildren += 1;
            if (_completedChildren >= static_cast<int>(ObligatoryChilds.size())) Complete(true);
        }
    }
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "CompleteAllChildrenCondition"; }

private:
    int _completedChildren = 0;
};

}  // namespace Corvane::Gameplay::Level
