#pragma once

namespace Corvane::Gameplay::Level {

// The projectile kinds scene templates may name, each with its pool's UniqueId, its flight numbers
// and a link to the effect it ends with (an object of the same template beside the projectile, so a
// pooled projectile carries no copy of it):
//   "SeekerProjectile": TimeToLive, ProjectileSpeed, FramesToSkipPerCollisionCheck, StoppingDistance, DestroyGfx
//   "ArcSeekerProjectile": ProjectileSpeed, MinimunHeight, DestroyGfx
//   "LineProjectile": ProjectileSpeed, FramesToSkipPerCollisionCheck, ExplosionGfx
//   "ArcExplosiveProjectile": Duration, MinimunHeight, ExplosionGfx
class ProjectileTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Level
