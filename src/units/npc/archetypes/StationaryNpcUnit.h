#pragma once

#include "units/core/rules/StationaryBasicUnitComponents.h"
#include "units/npc/archetypes/NpcArchetype.h"

namespace Corvane::Gameplay::Unit::Npc {

// Made once, in NpcArchetype.cpp.
extern template class NpcArchetype<StationaryBasicUnitComponents>;

// The base of the NPC archetypes that cast skills but never walk (turrets, healing totems): the
// archetype shape over the stationary bundle. They run under the basic unit controller, which takes
// units without movement.
class StationaryNpcUnit : public NpcArchetype<StationaryBasicUnitComponents> {};

}  // namespace Corvane::Gameplay::Unit::Npc
