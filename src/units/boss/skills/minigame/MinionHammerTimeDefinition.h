#pragma once

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The hammer strike: only the common settings (the reach is the component's own).
class MinionHammerTimeDefinition final : public BossSkillDefinition {};

}  // namespace Corvane::Gameplay::Unit::BossSkills
