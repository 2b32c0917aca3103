#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A pooled loot pickup.
class LootHolder : public Platform::Component, public Corvane::Gameplay::Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    // Effect templates of the pickup; each gets an effect pool of the loot capacity.
    Gfx::PoolableGFXHandler* LootGfxReference = nullptr;
    Gfx::PoolableGFXHandler* SpawnGfxReference = nullptr;

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Level
