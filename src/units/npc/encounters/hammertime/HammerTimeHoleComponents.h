#pragma once

#include "units/core/rules/StationarySkillessUnitComponents.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The components of a hammer-time hole: a unit that neither walks nor fights (unit, alive, attributes,
// animation, dummy references, status, world, sound and poolable), set up and released as every such
// unit's are.
struct HammerTimeHoleComponents : StationarySkillessUnitComponents {};

}  // namespace Corvane::Gameplay::Unit::Encounters
