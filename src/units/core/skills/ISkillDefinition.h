#pragma once

#include "units/core/skills/SkillCastPositionChooserType.h"

namespace Corvane::Gameplay::Unit::Skills {

// The serialisable settings of a skill, as the caster rules read them.
class ISkillDefinition {
public:
    virtual ~ISkillDefinition() = default;
    virtual float GetCooldown() const = 0;
    virtual int GetDefaultPriority() const = 0;
    virtual bool GetIsBasicAttack() const = 0;
    virtual SkillCastPositionChooserType GetPositionChooserType() const = 0;
    virtual void Release() {}
};

}  // namespace Corvane::Gameplay::Unit::Skills
