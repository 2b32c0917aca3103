#pragma once

#include "units/core/rules/BasicUnitComponents.h"
#include "units/npc/archetypes/NpcArchetype.h"

namespace Corvane::Gameplay::Unit::Npc {

// Made once, in NpcArchetype.cpp.
extern template class NpcArchetype<BasicUnitComponents>;

// The base of every walking NPC archetype: the archetype shape over the basic bundle.
class NpcUnit : public NpcArchetype<BasicUnitComponents> {};

}  // namespace Corvane::Gameplay::Unit::Npc
