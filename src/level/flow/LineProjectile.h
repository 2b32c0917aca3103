#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>

#include "level/flow/projectiles/IHasProjectile.h"
#include "level/flow/projectiles/PooledProjectile.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/math/Vector3.h"
#include "core/collections/CVHash.h"

namespace Corvane::Gameplay::Level {

// A pooled line projectile: flies straight and flat over a given range, hitting each unit once; keyed by its template's UniqueId.
class LineProjectile : public PooledProjectile {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::LineProjectile;
    float ProjectileSpeed = 0.0f;
    uint32_t FramesToSkipPerCollisionCheck = 5;
    // Effect of its explosion; may be unset.
    Gfx::PoolableGFXHandler* ExplosionGfx = nullptr;

    Platform::Vector3 TargetPosition;
    IHasProjectile<LineProjectile>* Skill = nullptr;
    uint32_t NextFrameToCheckCollisions = 0;
    Platform::Vector3 StartPosition;
    float EndTime = 0.0f;
    // Units already hit by this flight; the skill passes them as the units to ignore.
    Collections::CVHash HittedEntities{8};

    // A copy of the whole template explodes with the copy's effect.
    void RemapReferences(const Platform::CloneMap& map) override {
        PooledProjectile::RemapReferences(map);
        ExplosionGfx = map.Map(ExplosionGfx);
    }

protected:
    void FreeToPool() override;
};

}  // namespace Corvane::Gameplay::Level
