/*
 * Bakes the archetype first, then the area shot through RangedDPSUnit's shared helper.
 */
#include "pvp/match/RangedAreaDPSUnit.h"

#include "pvp/match/RangedDPSUnit.h"

namespace Corvane::Multiplayer {

void RangedAreaDPSUnit::Bake() {
    NpcUnit::Bake();
    RangedDPSUnit::BakeSoundsAndShot(*this, RangedAreaAttack);
}

}  // namespace Corvane::Multiplayer
