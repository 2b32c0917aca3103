#pragma once

#include <cstdint>

#include "level/flow/projectiles/LootState.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Level {

class LootHolder;

// One running chest. The chest is held weakly (it goes with the level's pool, which a scene change may
// destroy before the chests are given back); the flying loot effect is held weakly with the run it
// was played in, and let go once stopped, so a returned (or reused) effect is never moved or stopped
// again.
struct LootInstance {
    int Id = 0;
    Platform::ObjectRef<LootHolder> Holder;
    Platform::ObjectRef<Gfx::PoolableGFXHandler> GfxInstance;
    uint32_t GfxRun = 0;
    float OpenChestTime = 0.0f;
    float CloseChestTime = 0.0f;
    float EndTime = 0.0f;
    LootState CurrentState = LootState::Idle;
};

}  // namespace Corvane::Gameplay::Level
