/*
 * Ties the names used in templates to the projectile classes and their members, so that loaded
 * data fills the values the flight code reads. The strings are the data's keys and must keep
 * matching it, spelling included.
 */
#include "level/flow/projectiles/ProjectileTemplateTypes.h"

#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/presentation/PooledTemplateFields.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

void ProjectileTemplateTypes::Register() {
    using Gfx::PooledTemplateFields;
    using Platform::ComponentTypeRegistry;
    // These are the lasting settings; each launch derives its countdown and squared stopping
    // distance from them, so they are not used up by a flight.
    ComponentTypeRegistry::Register<SeekerProjectile>("SeekerProjectile")
        .Custom("UniqueId", &PooledTemplateFields::ReadUniqueId<SeekerProjectile>)
        .Field("TimeToLive", &SeekerProjectile::TimeToLive)
        .Field("ProjectileSpeed", &SeekerProjectile::ProjectileSpeed)
        .Field("FramesToSkipPerCollisionCheck", &SeekerProjectile::FramesToSkipPerCollisionCheck)
        .Field("StoppingDistance", &SeekerProjectile::StoppingDistance)
        .Link("DestroyGfx", [](SeekerProjectile& p, Platform::Transform& t) { p.DestroyGfx = PooledTemplateFields::EffectAt(t); });
    // ProjectileSpeed here is the share of the curve flown per second, not a distance.
    // MinimunHeight sets the lower bound of the curve's rise.
    ComponentTypeRegistry::Register<ArcSeekerProjectile>("ArcSeekerProjectile")
        .Custom("UniqueId", &PooledTemplateFields::ReadUniqueId<ArcSeekerProjectile>)
        .Field("ProjectileSpeed", &ArcSeekerProjectile::ProjectileSpeed)
        .Field("MinimunHeight", &ArcSeekerProjectile::MinimunHeight)
        .Link("DestroyGfx", [](ArcSeekerProjectile& p, Platform::Transform& t) { p.DestroyGfx = PooledTemplateFields::EffectAt(t); });
    // No lifetime is read, because the launch derives it from range and speed.
    ComponentTypeRegistry::Register<LineProjectile>("LineProjectile")
        .Custom("UniqueId", &PooledTemplateFields::ReadUniqueId<LineProjectile>)
        .Field("ProjectileSpeed", &LineProjectile::ProjectileSpeed)
        .Field("FramesToSkipPerCollisionCheck", &LineProjectile::FramesToSkipPerCollisionCheck)
        .Link("ExplosionGfx", [](LineProjectile& p, Platform::Transform& t) { p.ExplosionGfx = PooledTemplateFields::EffectAt(t); });
    // Timed by Duration in seconds instead of a speed, so near and far targets take equally long.
    // A duration of zero lands at the first update.
    ComponentTypeRegistry::Register<ArcExplosiveProjectile>("ArcExplosiveProjectile")
        .Custom("UniqueId", &PooledTemplateFields::ReadUniqueId<ArcExplosiveProjectile>)
        .Field("Duration", &ArcExplosiveProjectile::Duration)
        .Field("MinimunHeight", &ArcExplosiveProjectile::MinimunHeight)
        .Link("ExplosionGfx", [](ArcExplosiveProjectile& p, Platform::Transform& t) { p.ExplosionGfx = PooledTemplateFields::EffectAt(t); });
}

}  // namespace Corvane::Gameplay::Level
