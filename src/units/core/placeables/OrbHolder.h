#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Placeables {

// A pooled orb holder; keyed by its template's UniqueId.
class OrbHolder : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // Effect of its explosion; may be unset.
    Gfx::PoolableGFXHandler* ExplosionGFX = nullptr;
};

}  // namespace Corvane::Gameplay::Placeables
