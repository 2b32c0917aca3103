#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Placeables {

// A pooled placeable (Bomb); keyed by its template's UniqueId.
class Bomb : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // Effects of its trigger and explosion; each may be unset.
    Gfx::PoolableGFXHandler* TriggerGFX = nullptr;
    Gfx::PoolableGFXHandler* ExplosionGFX = nullptr;
};

}  // namespace Corvane::Gameplay::Placeables
