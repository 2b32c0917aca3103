#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A pooled arc seeker projectile; keyed by its template's UniqueId.
class ArcSeekerProjectile : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // Effect played where it is destroyed; may be unset.
    Gfx::PoolableGFXHandler* DestroyGfx = nullptr;
};

}  // namespace Corvane::Gameplay::Level
