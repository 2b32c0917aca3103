#pragma once

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The carry skill has only the common settings.
class BossCarryDefinition final : public BossSkillDefinition {};

}  // namespace Corvane::Gameplay::Unit::BossSkills
