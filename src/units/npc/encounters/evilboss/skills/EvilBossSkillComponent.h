#pragma once

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

// The base of the evil boss's leap: a priority the encounter may set. This wrapper is not the one
// the leap reads (its definition carries its own).
template <int ComponentId>
class EvilBossSkillComponent : public Components::EntityComponentBase<ComponentId, Skills::IUnitSkillComponent> {
public:
    Npc::BasicSkillDefinitionWrapper BasicDefinition;

    void SetPriority(int priority) { BasicDefinition.DefaultPriority = priority; }
};

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
