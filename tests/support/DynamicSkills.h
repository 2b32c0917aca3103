#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

// A factory's new skill added to the unit's caster, as the spawn options do after making it.
template <class Skill>
Skill* AddedToCaster(Corvane::Gameplay::Unit::IEntity& unit, Skill* skill) {
    using namespace Corvane::Gameplay::Unit;
    auto* caster = unit.GetEntityComponent<Components::SkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
    if (skill != nullptr && caster != nullptr) Skills::SkillUtil::AddDynamicSkillToCaster(*caster, *skill);
    return skill;
}

}  // namespace TestSupport
