#pragma once

#include <string>
#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Switches the target area on for units the boss carries there; it ends only through its parent or
// the end of the level, and leaves its area on.
class CarryToTargetCondition : public LevelCondition {
public:
    std::string PositionPlaceholderName;
    std::vector<std::string> SpawnPointNames;

    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "CarryToTargetCondition"; }
    void ReadFields(LevelConditionFields& fields) override {
        fields.String("PositionPlaceholderName", PositionPlaceholderName);
        fields.StringList("SpawnPointNames", SpawnPointNames);
    }

protected:
    SpawnPointTrigger* Placeholder() const { return _positionPlaceholder.Get(); }

private:
    Platform::ObjectRef<SpawnPointTrigger> _positionPlaceholder;
    std::vector<Platform::ObjectRef<SpawnPoint>> _spawnPoint;
};

}  // namespace Corvane::Gameplay::Level
