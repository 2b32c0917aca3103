#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>

#include "level/flow/projectiles/IHasProjectile.h"
#include "level/flow/projectiles/PooledProjectile.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Level {

// A pooled arc projectile that lands on a point of the ground in a fixed time and explodes there; keyed by its template's UniqueId.
class ArcExplosiveProjectile : public PooledProjectile {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::ArcExplodeOnTargetProjectile;
    float Duration = 0.0f;
    float MinimunHeight = 0.0f;
    // Effect of its explosion; may be unset.
    Gfx::PoolableGFXHandler* ExplosionGfx = nullptr;

    IHasProjectile<ArcExplosiveProjectile>* Skill = nullptr;
    Platform::Vector3 StartPosition;
    Platform::Vector3 MiddlePosition;
    // Always at height 0.
    Platform::Vector3 TargetPosition;
    float StartTime = 0.0f;

protected:
    void FreeToPool() override;
};

}  // namespace Corvane::Gameplay::Level
