#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A pooled arc projectile that explodes on its target; keyed by its template's UniqueId.
class ArcExplosiveProjectile : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // Effect of its explosion; may be unset.
    Gfx::PoolableGFXHandler* ExplosionGfx = nullptr;
};

}  // namespace Corvane::Gameplay::Level
