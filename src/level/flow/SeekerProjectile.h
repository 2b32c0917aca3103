#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>

#include "level/flow/projectiles/IHasProjectile.h"
#include "level/flow/projectiles/PooledProjectile.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Level {

// A pooled seeker: flies flat towards a moving target until it hits, comes close enough or lives too long; keyed by its template's UniqueId.
class SeekerProjectile : public PooledProjectile {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::SeekerProjectile;
    float TimeToLive = 0.0f;
    float ProjectileSpeed = 0.0f;
    uint32_t FramesToSkipPerCollisionCheck = 5;
    float StoppingDistance = 0.0f;
    // Effect played where it is destroyed; may be unset.
    Gfx::PoolableGFXHandler* DestroyGfx = nullptr;

    // The target, held weakly: once it is gone the seeker flies on to where it was last seen.
    Platform::ObjectRef<Platform::GameObject> TargetTransform;
    Platform::Vector3 LastTargetPosition;
    IHasProjectile<SeekerProjectile>* Skill = nullptr;
    uint32_t NextFrameToCheckCollisions = 0;
    float SqrStoppingDistance = 0.0f;
    float RemainingTimeToLive = 0.0f;

protected:
    void FreeToPool() override;
};

}  // namespace Corvane::Gameplay::Level
