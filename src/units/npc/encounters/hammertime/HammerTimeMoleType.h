#pragma once

#include "units/boss/skills/minigame/HammerTimeMoleType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// What shows in a Hammer Time hole: the one type the boss's strike reads too.
using HammerTimeMoleType = BossSkills::HammerTimeMoleType;

}  // namespace Corvane::Gameplay::Unit::Encounters
