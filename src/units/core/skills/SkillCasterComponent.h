#pragma once

#include <vector>

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/ISkillCasterComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {

// The skills of a unit that is not a boss: the castable skills, its basic attacks, one priority per
// skill at the same index, the skill being cast and the one cast last. SkillUtil fills and keeps it.
class SkillCasterComponent final : public EntityComponentBase<EntityComponentIds::SkillCasterComponent, ISkillCasterComponent> {
public:
    Unit::Skills::IUnitSkillComponent* CurrentSkill = nullptr;
    Unit::Skills::IUnitSkillComponent* LastSkill = nullptr;
    std::vector<Unit::Skills::IUnitSkillComponent*> Skills;
    std::vector<Unit::Skills::IUnitSkillComponent*> BasicAttacks;
    std::vector<Unit::Skills::SkillPriority> Priorities;
    bool Casting = false;

    SkillCasterComponent() = default;
    // The lists belong to the unit the caster was set up for; a copy starts empty.
    SkillCasterComponent(const SkillCasterComponent&) : EntityComponentBase() {}
    SkillCasterComponent& operator=(const SkillCasterComponent&) { return *this; }

    CastEvent& OnCastSkill() override { return _onCastSkill; }
    CastEvent& OnCastActiveSkill() override { return _onCastActiveSkill; }
    bool IsCasting() const override { return Casting; }
    void SetIsCasting(bool casting) override { Casting = casting; }

private:
    CastEvent _onCastSkill{1};
    CastEvent _onCastActiveSkill{1};
};

}  // namespace Corvane::Gameplay::Unit::Components
