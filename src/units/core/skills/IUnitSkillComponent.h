#pragma once

#include "units/core/skills/ISkillComponent.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {
class SkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

class LendableCooldown;

// A skill of a unit that is not a boss.
class IUnitSkillComponent : public ISkillComponent {
public:
    virtual ISkillDefinition* GetDefinition() = 0;
    virtual bool GetCanBeCancelled() const = 0;
    virtual SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) = 0;
    virtual float EffectiveRange() const = 0;
    // The float this skill keeps its cooldown in, for a skill whose cooldown only that float holds and
    // which reports each move of it away from ready (exactly 0) to its caster (SkillUtil::MarkCooling):
    // the battle's countdown then counts it down in place and leaves it alone while it is ready. None
    // for a skill that does not (its cooldown is counted through CurrentCooldown and SetCurrentCooldown).
    virtual float* CooldownCell() { return nullptr; }
    // The float this skill's CurrentCooldown reads and SetCurrentCooldown writes, for a skill whose two
    // do nothing else (both final there): a crowd's walk counts it down in place, as the caster's
    // countdown does through the two calls, without a call or a read of the skill's other lines. None
    // for any other skill.
    virtual float* PlainCooldown() { return nullptr; }
    // The cooldown of a skill whose seconds may live in a float its unit lends it (its PlainCooldown
    // is then that float); none for a skill that keeps them where it must.
    virtual LendableCooldown* CooldownToLend() { return nullptr; }
    IUnitSkillComponent* AsUnitSkill() final { return this; }
};

}  // namespace Corvane::Gameplay::Unit::Skills
