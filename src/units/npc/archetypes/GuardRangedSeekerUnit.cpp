/*
 * Draws the ranged guard's look through the same helper, keeping the index.
 */
#include "units/npc/archetypes/GuardRangedSeekerUnit.h"

#include "units/npc/archetypes/GuardLook.h"

namespace Corvane::Gameplay::Unit::Npc {

void GuardRangedSeekerUnit::AfterSetup() { _shownMesh = GuardLook::ShowOne(*GetTransform(), Meshes); }

}  // namespace Corvane::Gameplay::Unit::Npc
