#pragma once

#include "units/skills/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The skill catalogue's enumeration; the passive-skill rules name it in their own namespace.
using PassiveSkillTrigger = Corvane::Units::PassiveSkillTrigger;

}  // namespace Corvane::Gameplay::Unit::Passives
