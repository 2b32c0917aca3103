#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Npc {

// A damaging area of the casted continuous area skill: when it ticks next and ends (game time), where
// it lies, and its playing area effect (0 for none).
struct AreaContinuousInstance {
    float NextTickTime = 0.0f;
    float EndTime = 0.0f;
    Platform::Vector3 Position;
    int GfxInstance = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
