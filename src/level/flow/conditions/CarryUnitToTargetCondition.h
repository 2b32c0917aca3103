#pragma once

#include "level/flow/conditions/CarryToTargetCondition.h"

namespace Corvane::Gameplay::Level {

// A unit set down (not moving) in the target area disappears and dies there, so that the conditions
// watching its spawn point count it; a unit still carried or walking is ignored.
class CarryUnitToTargetCondition : public CarryToTargetCondition {
public:
    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "CarryUnitToTargetCondition"; }

private:
    void OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity);
};

}  // namespace Corvane::Gameplay::Level
