#pragma once

#include "core/collections/Action.h"
#include "units/core/skills/TargetlessEventlessSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Skills {

// What a skill that animates without a timeline keeps of its unit, with the action its target's death
// calls.
struct EventlessSkillDataWrapper : TargetlessEventlessSkillDataWrapper {
    Callbacks::Action<Components::CombatantComponent*> OnTargetChangeDelegate;
};

}  // namespace Corvane::Gameplay::Unit::Skills
