#pragma once

#include <vector>

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IPassiveSkill.h"
#include "units/core/skills/SkillCasterState.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {

// The skills of a boss: castable skills (without the trinket skills), basic attacks, trinket skills,
// one priority per castable skill, the passive skills, the skill being cast and the one cast last.
class BossSkillCasterComponent final
    : public EntityComponentBase<EntityComponentIds::SkillCasterComponent, SkillCasterState> {
public:
    Unit::Skills::IBossSkillComponent* LastSkill = nullptr;
    Unit::Skills::IBossSkillComponent* CurrentSkill = nullptr;
    std::vector<Unit::Skills::IBossSkillComponent*> Skills;
    std::vector<Unit::Skills::IBossSkillComponent*> BasicAttacks;
    std::vector<Unit::Skills::IBossSkillComponent*> TrinketSkills;
    std::vector<Unit::Skills::SkillPriority> Priorities;
    std::vector<Unit::Skills::IPassiveSkill*> PassiveSkills;

    BossSkillCasterComponent() = default;
    BossSkillCasterComponent(const BossSkillCasterComponent&) : EntityComponentBase() {}
    BossSkillCasterComponent& operator=(const BossSkillCasterComponent&) { return *this; }
};

}  // namespace Corvane::Gameplay::Unit::Components
