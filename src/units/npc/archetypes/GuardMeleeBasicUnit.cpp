/*
 * Draws the melee guard's look when its set-up is done, keeping the index.
 */
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"

#include "units/npc/archetypes/GuardLook.h"

namespace Corvane::Gameplay::Unit::Npc {

void GuardMeleeBasicUnit::AfterSetup() { _shownMesh = GuardLook::ShowOne(*GetTransform(), Meshes); }

}  // namespace Corvane::Gameplay::Unit::Npc
