#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>

#include "level/flow/projectiles/IHasProjectile.h"
#include "level/flow/projectiles/PooledProjectile.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Level {

// A pooled arc seeker: flies a quadratic arc whose end follows a moving target; keyed by its template's UniqueId.
class ArcSeekerProjectile : public PooledProjectile {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::ArcSeekerProjectile;
    // Default speed, in fractions of the whole path per second.
    float ProjectileSpeed = 0.0f;
    float MinimunHeight = 0.0f;
    // Effect played where it is destroyed; may be unset.
    Gfx::PoolableGFXHandler* DestroyGfx = nullptr;

    float InstanceProjectileSpeed = 0.0f;
    // The target, held weakly: once it is gone the arc ends where it was last seen.
    Platform::ObjectRef<Platform::GameObject> TargetTransform;
    Platform::Vector3 LastTargetPosition;
    IHasProjectile<ArcSeekerProjectile>* Skill = nullptr;
    Platform::Vector3 StartPosition;
    Platform::Vector3 MiddlePosition;
    float TranslatePercentage = 0.0f;
    Platform::Vector3 LastPosition;

protected:
    void FreeToPool() override;
};

}  // namespace Corvane::Gameplay::Level
