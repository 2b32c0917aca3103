/*
 * Turns one apply event into a series of timed drops. OnAttackStarted records the ground point,
 * OnApply fills two parallel lists with a landing point and a timer per shot, and each timer runs
 * ShotProjectile, which takes the point at _nextShot. The timers share one callback without an
 * argument, so the points are used up in list order, whichever timer calls. CancelShots resets
 * both lists and the index together, which keeps them in step.
 */
#include "units/npc/skills/RangedMultipleLineAboveProjectileComponent.h"

#include <algorithm>

#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool RangedMultipleLineAboveProjectileComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    // A negative count becomes 0 here; cast straight to size_t it would ask for a huge reserve.
    const auto count = static_cast<std::size_t>(std::max(Definition.ProjectileCount, 0));
    _projectilesToShotPosition.clear();
    _projectilesToShotPosition.reserve(count);
    _projectilesToShotWaitForSecondsInstances.clear();
    _projectilesToShotWaitForSecondsInstances.reserve(count);
    _nextShot = 0;
    _shotProjectileMethod = [this] { ShotProjectile(); };
    return ready;
}

void RangedMultipleLineAboveProjectileComponent::Release() {
    INpcProjectiles::ForgetIfAny(*this);
    NpcAttackSkill::Release();
    // The callback captures this, so the pending timers are cancelled before it is dropped. Once
    // it is empty, OnApply schedules nothing until Setup makes it again.
    CancelShots();
    _shotProjectileMethod = nullptr;
}

void RangedMultipleLineAboveProjectileComponent::Bake() {
    NpcAttackSkill::Bake();
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcExplosive, Definition.Projectile.Get(), std::max(Definition.ProjectileCount, 0));
}

void RangedMultipleLineAboveProjectileComponent::OnAttackStarted() {
    CancelShots();
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    auto* world = target != nullptr ? EntityUtil::GetWorld(*target) : nullptr;
    // The point is taken when the attack starts, not at the apply event, so a target that moves
    // during the cast can leave the impact area.
    if (world != nullptr && world->Transform != nullptr) _targetPos = NpcSkillUtil::Flat(world->Transform->Position());
}

void RangedMultipleLineAboveProjectileComponent::OnApply() {
    CancelShots();
    if (!_shotProjectileMethod) return;
    float delay = 0.0f;
    for (int i = 0; i < Definition.ProjectileCount; ++i) {
        const Platform::Vector3 offset = i == 0 ? Platform::Vector3{} : Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(Definition.Attack.Range);
        _projectilesToShotPosition.push_back(NpcSkillUtil::Flat(_targetPos + offset));
        // The delay adds up across the loop: with a count of 3 and an interval of 0.5 the shots
        // are due 0.5, 1.0 and 1.5 seconds after the apply event, so even the first waits one
        // interval.
        delay += Definition.ProjectileInterval;
        _projectilesToShotWaitForSecondsInstances.push_back(Tasks::WaitForSecondsManager::WaitForSeconds(delay, _shotProjectileMethod));
    }
}

void RangedMultipleLineAboveProjectileComponent::ShotProjectile() {
    if (_nextShot >= _projectilesToShotPosition.size()) return;
    // This shot's timer has fired: it is not cancelled again.
    if (_nextShot < _projectilesToShotWaitForSecondsInstances.size()) _projectilesToShotWaitForSecondsInstances[_nextShot] = {};
    // The index moves on before the checks below, so a shot that cannot be launched is used up and
    // the next timer still gets its own point.
    const Platform::Vector3 landing = _projectilesToShotPosition[_nextShot++];
    Platform::GameObject* projectile = Definition.Projectile.Get();
    if (projectile == nullptr || _casterTransform == nullptr || INpcProjectiles::Current == nullptr) return;
    const Platform::Vector3 start = landing + Platform::Vector3{0.0f, Definition.ProjectileHeight, 0.0f};
    // The three points share one vertical line, which makes the arc a straight fall: with the
    // landing at height 0 and a ProjectileHeight of 10, the middle lies at 5.
    const Platform::Vector3 middle = start + (landing - start) * 0.5f;
    if (!INpcProjectiles::Current->LaunchArcExplosiveWithMidPoint(*projectile, *this, start, middle, landing, _casterTransform->LocalScale())) return;
    if (INpcPresentation::Current != nullptr && _basicSkillDataWrapper.Unit != nullptr) {
        INpcPresentation::Current->ShowFillingGauge(_basicSkillDataWrapper.Unit->GetTeam(), landing, INpcProjectiles::Current->FlightDuration(*projectile),
                                                    Definition.Attack.Radius);
    }
}

bool RangedMultipleLineAboveProjectileComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedMultipleLineAboveProjectileComponent::OnCastEnded() { CancelShots(); }

void RangedMultipleLineAboveProjectileComponent::CancelShots() {
    for (const auto& timer : _projectilesToShotWaitForSecondsInstances) Tasks::WaitForSecondsManager::CancelInstance(timer);
    _projectilesToShotWaitForSecondsInstances.clear();
    _projectilesToShotPosition.clear();
    _nextShot = 0;
}

}  // namespace Corvane::Gameplay::Unit::Npc
