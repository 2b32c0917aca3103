#pragma once

#include "units/core/skills/ISkillChooser.h"

namespace Corvane::Gameplay::Unit::Skills {

// The available skill with the strictly highest priority; the earlier one wins a tie and a skill at
// the minimum priority is never chosen. Every entry's availability is asked. Stateless.
class HighestPrioritySkillChooser final : public ISkillChooser {
public:
    SkillChoosen ChooseSkill(IEntity& entity, const std::vector<SkillPriority>& priorities) override;
};

}  // namespace Corvane::Gameplay::Unit::Skills
