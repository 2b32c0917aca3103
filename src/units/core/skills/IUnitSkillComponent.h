#pragma once

#include "units/core/skills/ISkillComponent.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {
class SkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

// A skill of a unit that is not a boss.
class IUnitSkillComponent : public ISkillComponent {
public:
    virtual ISkillDefinition* GetDefinition() = 0;
    virtual bool GetCanBeCancelled() const = 0;
    virtual SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) = 0;
    virtual float EffectiveRange() const = 0;
};

}  // namespace Corvane::Gameplay::Unit::Skills
