/*
 * Adds homing projectiles to the NPC attack cast. Setup finds the holder they leave from,
 * OnAttackStarted stores the point to aim at, and LaunchSeekers needs both.
 */
#include "units/npc/skills/NpcRangedAttackSkill.h"

#include "core/pools/scene/ScenePool.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool NpcRangedAttackSkill::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    // A missing holder does not fail the set-up; LaunchSeekers then launches nothing.
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
    return ready;
}

void NpcRangedAttackSkill::Release() {
    // Projectiles are launched with a reference to this skill, so they are told to forget it
    // before its state is torn down.
    INpcProjectiles::ForgetIfAny(*this);
    NpcAttackSkill::Release();
    _targetTransform.Reset();
    _projectileHolder = nullptr;
}

void NpcRangedAttackSkill::OnAttackStarted() {
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    Platform::Transform* at = target != nullptr ? NpcSkillUtil::TransformToShootAt(*target) : nullptr;
    // Fixed for the whole attack: a later change of the current target does not redirect the
    // launch. With no target the empty reference replaces the one from the previous cast.
    _targetTransform = Platform::ObjectRef<Platform::Transform>(at);
}

void NpcRangedAttackSkill::BakeSeekers(const AnimationSkillDefinitionWrapper& cast, const SeekerSkillDefinitionWrapper& projectile) {
    Pool::Scene::ScenePool::AddGFXToBeBaked(cast.Gfx.Get(), 1);
    // Both kinds are baked, since one launch can use both.
    INpcProjectiles::BakeIfAny(NpcProjectileKind::Seeker, projectile.Line.Get(), 1);
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcSeeker, projectile.Arc.Get(), 1);
}

void NpcRangedAttackSkill::LaunchSeekers(const SeekerSkillDefinitionWrapper& projectile) {
    Platform::Transform* target = _targetTransform.Get();
    if (target == nullptr || _projectileHolder == nullptr || _casterTransform == nullptr || INpcProjectiles::Current == nullptr) return;
    const Platform::Vector3 from = _projectileHolder->Position();
    const Platform::Vector3 scale = _casterTransform->LocalScale();
    // Line and arc are independent: a definition with both set sends out two projectiles at the
    // same target.
    if (Platform::GameObject* line = projectile.Line.Get()) {
        INpcProjectiles::Current->LaunchHoming(NpcProjectileKind::Seeker, *line, *this, *target, from, scale);
    }
    if (Platform::GameObject* arc = projectile.Arc.Get()) {
        INpcProjectiles::Current->LaunchHoming(NpcProjectileKind::ArcSeeker, *arc, *this, *target, from, scale);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
