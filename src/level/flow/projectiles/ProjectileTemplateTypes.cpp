#include "level/flow/projectiles/ProjectileTemplateTypes.h"

#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

namespace {

template <class P>
void ReadUniqueId(P& projectile, const nlohmann::json& v) {
    if (!v.is_number_integer()) throw Platform::TemplateFieldError("expects a whole number");
    projectile.SetUniqueId(v.get<int>());
}

Gfx::PoolableGFXHandler* EffectAt(Platform::Transform& target) {
    auto* gfx = target.GetGameObject()->GetComponent<Gfx::PoolableGFXHandler>();
    if (gfx == nullptr) throw Platform::TemplateFieldError("links to an object without a PoolableGFXHandler");
    return gfx;
}

}  // namespace

void ProjectileTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<SeekerProjectile>("SeekerProjectile")
        .Custom("UniqueId", &ReadUniqueId<SeekerProjectile>)
        .Field("TimeToLive", &SeekerProjectile::TimeToLive)
        .Field("ProjectileSpeed", &SeekerProjectile::ProjectileSpeed)
        .Field("FramesToSkipPerCollisionCheck", &SeekerProjectile::FramesToSkipPerCollisionCheck)
        .Field("StoppingDistance", &SeekerProjectile::StoppingDistance)
        .Link("DestroyGfx", [](SeekerProjectile& p, Platform::Transform& t) { p.DestroyGfx = EffectAt(t); });
    ComponentTypeRegistry::Register<ArcSeekerProjectile>("ArcSeekerProjectile")
        .Custom("UniqueId", &ReadUniqueId<ArcSeekerProjectile>)
        .Field("ProjectileSpeed", &ArcSeekerProjectile::ProjectileSpeed)
        .Field("MinimunHeight", &ArcSeekerProjectile::MinimunHeight)
        .Link("DestroyGfx", [](ArcSeekerProjectile& p, Platform::Transform& t) { p.DestroyGfx = EffectAt(t); });
    ComponentTypeRegistry::Register<LineProjectile>("LineProjectile")
        .Custom("UniqueId", &ReadUniqueId<LineProjectile>)
        .Field("ProjectileSpeed", &LineProjectile::ProjectileSpeed)
        .Field("FramesToSkipPerCollisionCheck", &LineProjectile::FramesToSkipPerCollisionCheck)
        .Link("ExplosionGfx", [](LineProjectile& p, Platform::Transform& t) { p.ExplosionGfx = EffectAt(t); });
    ComponentTypeRegistry::Register<ArcExplosiveProjectile>("ArcExplosiveProjectile")
        .Custom("UniqueId", &ReadUniqueId<ArcExplosiveProjectile>)
        .Field("Duration", &ArcExplosiveProjectile::Duration)
        .Field("MinimunHeight", &ArcExplosiveProjectile::MinimunHeight)
        .Link("ExplosionGfx", [](ArcExplosiveProjectile& p, Platform::Transform& t) { p.ExplosionGfx = EffectAt(t); });
}

}  // namespace Corvane::Gameplay::Level
