/*
 * Throws an arcing projectile at the target's position and, where it lands, deals a blast and
 * leaves an area that goes on ticking. The projectile service links the two halves: OnApply
 * launches through it, and its collision callback sets off the explosion. Blast and area use
 * separate settings, Attack for the first and AoE for the second. As long as areas remain the
 * skill stays registered with the frame loop, and OnUpdate unregisters it once the list is empty.
 */
#include "units/npc/skills/RangedExplosiveAoEAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool RangedExplosiveAoEAttackComponent::Setup() {
    const bool ready = NpcRangedAttackSkill::Setup();
    _instances.StopAll();
    _instances.Reserve(2);
    return ready;
}

// Stops the areas and leaves the frame loop before the base is released, since their ticks read
// the caster and target data.
void RangedExplosiveAoEAttackComponent::Release() {
    _instances.StopAll();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    NpcRangedAttackSkill::Release();
}

void RangedExplosiveAoEAttackComponent::OnApply() {
    Platform::Transform* target = _targetTransform.Get();
    Platform::GameObject* arc = Definition.Projectile.Arc.Get();
    if (target == nullptr || arc == nullptr || _projectileHolder == nullptr || _casterTransform == nullptr || INpcProjectiles::Current == nullptr) {
        return;
    }
    // The landing point is fixed at launch, so a target that keeps moving can leave it during the
    // flight.
    const Platform::Vector3 landing = NpcSkillUtil::Flat(target->Position());
    // A refused launch returns here, so no gauge announces a shot that will not come.
    if (!INpcProjectiles::Current->LaunchArcExplosive(*arc, *this, _projectileHolder->Position(), landing, _casterTransform->LocalScale())) return;
    if (INpcPresentation::Current != nullptr && _basicSkillDataWrapper.Unit != nullptr) {
        // The gauge runs for the flight time of the arc and is therefore full on impact.
        INpcPresentation::Current->ShowFillingGauge(_basicSkillDataWrapper.Unit->GetTeam(), landing, INpcProjectiles::Current->FlightDuration(*arc),
                                                    Definition.Attack.Radius);
    }
}

bool RangedExplosiveAoEAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    // Without a combatant there is nobody to deal the damage, so the landing leaves no camera
    // effect and no area either.
    if (_basicSkillDataWrapper.Combatant == nullptr) return false;
    Skills::SkillUtil::PlayCameraEffects(Definition.ExplosionCameraEffects);
    PlaceAoE(NpcSkillUtil::Flat(projectilePosition));
    // The result speaks for the blast alone; what the area hits later is not reported to the
    // projectile service.
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedExplosiveAoEAttackComponent::PlaceAoE(Platform::Vector3 position) {
    const float now = Platform::Time::time();
    int gfxInstance = 0;
    if (Platform::GameObject* gfx = Definition.AoEGfx.Get(); gfx != nullptr && INpcPresentation::Current != nullptr && _casterTransform != nullptr) {
        // The effect grows with the area: a caster scale of 1 and an AoE.Radius of 3 give an
        // effect scale of 3.
        gfxInstance = INpcPresentation::Current->PlayKeptGfxAtPosition(*gfx, position, _casterTransform->LocalScale() * Definition.AoE.Radius, 1.0f);
    }
    _instances.Add(position, gfxInstance, Definition.Ticks, now);
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void RangedExplosiveAoEAttackComponent::OnUpdate() {
    _instances.Step(Platform::Time::time(), Definition.Ticks.Interval, [this](Platform::Vector3 position) {
        NpcSkillUtil::DamageAround(Definition.AoE, _basicSkillDataWrapper, _targetSkillDataWrapper, position);
        // Counts ticks of all areas together, including those that hit nobody.
        ++_areaTicks;
    });
    if (_instances.Empty() && _registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

// Lists its assets itself without calling the base's Bake, so an effect added to this skill needs
// its own line here.
void RangedExplosiveAoEAttackComponent::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1);
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcExplosive, Definition.Projectile.Arc.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.AoEGfx.Get(), 2);
}

}  // namespace Corvane::Gameplay::Unit::Npc
