#pragma once

#include "units/core/skills/ISkillDefinition.h"

namespace Corvane::Gameplay::Unit::Skills {

class IBossSkillDefinition : public ISkillDefinition {
public:
    // The id of the active skill this definition belongs to (trinket skills are recognised by it).
    int ActiveSkillId = 0;
};

}  // namespace Corvane::Gameplay::Unit::Skills
