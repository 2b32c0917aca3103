#pragma once

#include "units/npc/encounters/hammertime/HammerTimeMoleType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// One step of the mole draw: a draw at or below Weight (and above the previous step) gives Type.
struct HoleWeight {
    HammerTimeMoleType Type = HammerTimeMoleType::NONE;
    float Weight = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
