#pragma once

#include <cstdint>

#include "core/collections/IdHolder.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A pooled loot pickup.
class LootHolder : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder {
public:
    // Effect templates of the pickup; each gets an effect pool of the loot capacity.
    Gfx::PoolableGFXHandler* LootGfxReference = nullptr;
    Gfx::PoolableGFXHandler* SpawnGfxReference = nullptr;
};

}  // namespace Corvane::Gameplay::Level
