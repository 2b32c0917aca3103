#pragma once

#include <string>
#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {
class ParticleSystemController;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;

// Shows the option areas named in SpawnPointNames with the level's particle sets; the first area
// entered (any trigger of the level) ends it with success.
class ChooseAnOptionTriggerCondition : public LevelCondition {
public:
    std::vector<std::string> SpawnPointNames;

    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "ChooseAnOptionTriggerCondition"; }
    void ReadFields(LevelConditionFields& fields) override { fields.StringList("SpawnPointNames", SpawnPointNames); }

private:
    void OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity);

    std::vector<Platform::ObjectRef<SpawnPointTrigger>> _spawnPoints;
    std::vector<Platform::ObjectRef<Gfx::ParticleSystemController>> particles;
};

}  // namespace Corvane::Gameplay::Level
