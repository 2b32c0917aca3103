/*
 * Turns a list of scored skills into a single choice for an entity, leaving the rule of selection
 * to each implementation.
 */
#pragma once

#include <vector>

#include "units/core/skills/SkillChoosen.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Skills {

class ISkillChooser {
public:
    virtual ~ISkillChooser() = default;
    virtual SkillChoosen ChooseSkill(IEntity& entity, const std::vector<SkillPriority>& priorities) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Skills
