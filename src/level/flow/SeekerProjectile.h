#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A pooled seeker projectile; keyed by its template's UniqueId.
class SeekerProjectile : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
    // Effect played where it is destroyed; may be unset.
    Gfx::PoolableGFXHandler* DestroyGfx = nullptr;
};

}  // namespace Corvane::Gameplay::Level
