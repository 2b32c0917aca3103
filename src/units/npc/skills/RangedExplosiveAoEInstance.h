#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Npc {

// A burning area the explosive projectile leaves: its playing area effect (0 for none), when it ends
// and ticks next (game time), and where it lies.
struct RangedExplosiveAoEInstance {
    int GfxInstance = 0;
    float EndTime = 0.0f;
    float NextTickTime = 0.0f;
    Platform::Vector3 Position;
};

}  // namespace Corvane::Gameplay::Unit::Npc
