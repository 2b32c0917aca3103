/*
 * Picks a landing point at the apply event, launches an arc projectile with this skill as its
 * owner, and deals the damage when the hit comes back through CheckProjectileCollision. The
 * target's position is read once, at the throw, so a target that moves afterwards can leave the
 * blast. The damage is centred on the position the callback reports, not on the stored landing
 * point.
 */
#include "units/npc/skills/RangedExplosiveAttackComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void RangedExplosiveAttackComponent::OnApply() {
    if (_casterTransform == nullptr || _projectileHolder == nullptr) return;
    Platform::Vector3 landing;
    if (Definition.RandomTarget) {
        // Around the world origin, not around the target.
        landing = Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(Definition.RandomRange);
    } else {
        Platform::Transform* target = _targetTransform.Get();
        if (target == nullptr) return;
        landing = NpcSkillUtil::Flat(target->Position());
    }
    // Both choices pass through the path-finding helper; the stored point, the launch and the
    // gauge then share this one result.
    landing = Movement::PathfindUtil::GetNearstPosition(landing);
    _lastLandingPoint = landing;
    Platform::GameObject* arc = Definition.Projectile.Arc.Get();
    if (arc == nullptr || INpcProjectiles::Current == nullptr) return;
    if (!INpcProjectiles::Current->LaunchArcExplosive(*arc, *this, _projectileHolder->Position(), landing, _casterTransform->LocalScale())) return;
    // Reached only after a successful launch; the gauge gets the projectile's flight duration, so
    // it lasts as long as the bomb is in the air.
    if (INpcPresentation::Current != nullptr && _basicSkillDataWrapper.Unit != nullptr) {
        INpcPresentation::Current->ShowFillingGauge(_basicSkillDataWrapper.Unit->GetTeam(), landing, INpcProjectiles::Current->FlightDuration(*arc),
                                                    Definition.Attack.Radius);
    }
}

bool RangedExplosiveAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    // Without a combatant neither the camera effects nor the damage happen.
    if (_basicSkillDataWrapper.Combatant == nullptr) return false;
    Skills::SkillUtil::PlayCameraEffects(Definition.ExplosionCameraEffects);
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedExplosiveAttackComponent::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1);
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcExplosive, Definition.Projectile.Arc.Get(), 2);
}

}  // namespace Corvane::Gameplay::Unit::Npc
