#pragma once

#include "units/skills/PassiveSkillAction.h"

namespace Corvane::Gameplay::Unit::Passives {

// The skill catalogue's enumeration; the passive-skill rules name it in their own namespace.
using PassiveSkillAction = Corvane::Units::PassiveSkillAction;

}  // namespace Corvane::Gameplay::Unit::Passives
