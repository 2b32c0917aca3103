/*
 * Fixes an aim when the warm-up starts and fires a line projectile along it when the cast applies.
 * ShowMarker both draws the marker and stores the direction, so it has to run before OnApply. The
 * projectile service then calls back with positions along the flight, and each callback damages
 * enemies not yet in that line's hit set.
 */
#include "units/npc/skills/RangedCastedLineAttackComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool RangedCastedLineAttackComponent::Setup() {
    const bool ready = NpcWarmUpSkill::Setup();
    _launchProjectileMethod = [this] { LaunchProjectile(); };
    IEntity* owner = Entity();
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
    _targetsHitHash.Clear();
    return ready;
}

void RangedCastedLineAttackComponent::Release() {
    // Done first, so lines in flight stop calling back before the base, the hit set and the holder
    // are torn down.
    INpcProjectiles::ForgetIfAny(*this);
    NpcWarmUpSkill::Release();
    _launchProjectileMethod = nullptr;
    _targetsHitHash.Clear();
    _projectileHolder = nullptr;
}

void RangedCastedLineAttackComponent::Bake() {
    NpcWarmUpSkill::Bake();
    INpcProjectiles::BakeIfAny(NpcProjectileKind::Line, Definition.LineProjectile.Get(), 1);
}

int RangedCastedLineAttackComponent::ShowMarker(float seconds) {
    if (_casterTransform == nullptr) return 0;
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    Platform::Transform* aim = target != nullptr ? NpcSkillUtil::TransformToShootAt(*target) : nullptr;
    const Platform::Vector3 from = _casterTransform->Position();
    Platform::Vector3 direction = aim != nullptr ? aim->Position() - from : _casterTransform->Forward();
    // Height is dropped so the line flies level. From (0, 2, 0) to an aim at (3, 5, 4) the
    // difference is (3, 3, 4), flattened to (3, 0, 4) and normalized to (0.6, 0, 0.8).
    direction.y = 0.0f;
    // A target standing on the unit leaves its facing as the line's way.
    if (direction.sqrMagnitude() <= 0.0f) {
        direction = _casterTransform->Forward();
        direction.y = 0.0f;
    }
    // Stored before the presentation check, so the shot has its aim even when no marker can be
    // drawn.
    _targetDirection = direction.normalized();
    if (INpcPresentation::Current == nullptr) return 0;
    return INpcPresentation::Current->CreateFillingLineGizmo(CasterTeam(), from, _casterTransform->Rotation(), seconds, Definition.Attack.Range,
                                                             Definition.Attack.Radius);
}

void RangedCastedLineAttackComponent::OnApply() {
    // Emptied for each new line; otherwise enemies hit by the previous one would be skipped by
    // this one.
    _targetsHitHash.Clear();
    Platform::GameObject* line = Definition.LineProjectile.Get();
    if (line == nullptr || _projectileHolder == nullptr || _casterTransform == nullptr || INpcProjectiles::Current == nullptr) return;
    INpcProjectiles::Current->LaunchLine(*line, *this, _projectileHolder->Position(), _targetDirection, Definition.Attack.Range,
                                         _casterTransform->LocalScale());
}

// Falls back on the skill's own hit set, for a service that keeps none per line.
bool RangedCastedLineAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return CheckLineCollision(projectilePosition, _targetsHitHash);
}

// The set carries over between calls for the same line: an enemy within the radius at three
// successive positions is hurt at the first and skipped at the other two.
bool RangedCastedLineAttackComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Collections::CVHash& hitByThisLine) {
    return NpcSkillUtil::DamageAroundExcept(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition, hitByThisLine);
}

}  // namespace Corvane::Gameplay::Unit::Npc
