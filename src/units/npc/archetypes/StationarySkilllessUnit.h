#pragma once

#include <string>

#include "core/pools/scene/IBakeable.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/rules/StationarySkillessUnitComponents.h"
#include "units/npc/archetypes/StationarySkillessUnitDeathAction.h"

namespace Corvane::Gameplay::Unit::Npc {

// A stationary unit without skills: a destructible object (its death swaps the intact model for
// another) or a lever of the scripted tutorial. The skill-less stationary controller drives it.
class StationarySkilllessUnit final : public Entity, public Pool::Scene::IBakeable {
public:
    StationarySkillessUnitComponents BasicComponents;
    StationarySkillessUnitDeathAction DeathAction = StationarySkillessUnitDeathAction::NormalDeath;
    Platform::ObjectRef<Platform::GameObject> DefaultModel;
    Platform::ObjectRef<Platform::GameObject> OtherModel;
    StationarySkillessUnitTakeDamageAction TakeDamageAction = StationarySkillessUnitTakeDamageAction::Nothing;
    std::string AnimationToPlayOnTakeDamage;
    bool SetupOnCreation = true;

    StationarySkilllessUnit() = default;
    StationarySkilllessUnit(const StationarySkilllessUnit& other);
    StationarySkilllessUnit& operator=(const StationarySkilllessUnit&) = delete;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Bake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    bool IsSetUp() const { return _setUp; }

private:
    void SetupComponents();
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
