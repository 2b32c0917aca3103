#pragma once

#include <string>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {


// Succeeds when anything enters the target area (the trigger of the object named
// PositionPlaceholderName), which it finds and switches on three frames after registration.
class GoToTargetPositionCondition : public LevelCondition {
public:
    static constexpr int LookupFrames = 3;
    std::string PositionPlaceholderName;

    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "GoToTargetPositionCondition"; }
    void ReadFields(LevelConditionFields& fields) override { fields.String("PositionPlaceholderName", PositionPlaceholderName); }

    SpawnPointTrigger* Placeholder() const { return _positionPlaceholder.Get(); }

protected:
    bool _listening = false;

private:
    void OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    static void FindPlaceholder(LevelCondition& self);
    void DetachTrigger();

    Platform::ObjectRef<SpawnPointTrigger> _positionPlaceholder;
};

}  // namespace Corvane::Gameplay::Level
