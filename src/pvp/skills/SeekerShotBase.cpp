/*
 * Carries a homing shot from bake to impact for the skills built on it. RecordTargetTransform
 * keeps the point to aim at, Launch sends the seeker and notes the target's id, and the projectile
 * service calls back into the two collision checks, which both go through Strike. SubRelease
 * undoes the bake and cuts the link to the service.
 */
#include "pvp/skills/SeekerShotBase.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void SeekerShotBase::SubSetup() {
    _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
}

void SeekerShotBase::BakeShot(Platform::GameObject* effect, int count) {
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Seeker, Seeker.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(effect, count);
    _bakedEffect = Platform::ObjectRef<Platform::GameObject>(effect);
    // The count is kept so that the release gives back exactly what was added; without an effect
    // it is 0 and the release skips the pool.
    _bakedCount = effect != nullptr ? count : 0;
}

void SeekerShotBase::SubRelease() {
    // The flights are forgotten first, before the state their collision checks rely on is cleared.
    Npc::INpcProjectiles::ForgetIfAny(*this);
    // What the bake added goes back with the copy that added it.
    if (_bakedCount > 0) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(_bakedEffect.Get(), _bakedCount);
    _bakedEffect.Reset();
    _bakedCount = 0;
    _projectileHolder = nullptr;
    _targetTransform.Reset();
    _currentTarget = 0;
}

void SeekerShotBase::RecordTargetTransform() {
    IEntity* target = CurrentTarget();
    _targetTransform = Platform::ObjectRef<Platform::Transform>(target != nullptr ? Npc::NpcSkillUtil::TransformToShootAt(*target) : nullptr);
}

void SeekerShotBase::Launch(Platform::Transform* at, IEntity& target) {
    Platform::GameObject* seeker = Seeker.Get();
    // Without a projectile point the shot leaves from the caster's own transform.
    Platform::Transform* from = _projectileHolder != nullptr ? _projectileHolder : _casterTransform;
    if (at != nullptr && seeker != nullptr && from != nullptr && _casterTransform != nullptr && Npc::INpcProjectiles::Current != nullptr) {
        Npc::INpcProjectiles::Current->LaunchHoming(Npc::NpcProjectileKind::Seeker, *seeker, *this, *at, from->Position(),
                                                     _casterTransform->LocalScale());
    }
    // One id serves all seekers of the skill. After a launch at unit 7 and then one at unit 9, the
    // first seeker can strike only 9 as well.
    _currentTarget = target.Id();
}

bool SeekerShotBase::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return Strike(projectilePosition) != nullptr;
}

bool SeekerShotBase::CheckSeekerCollision(Platform::Vector3 projectilePosition, Platform::Vector3& landAt) {
    IEntity* target = Strike(projectilePosition);
    if (target == nullptr) return false;
    // Without a torso, landAt keeps the value the caller passed in.
    if (Platform::Transform* torso = Npc::NpcSkillUtil::TorsoOf(*target)) landAt = torso->Position();
    return true;
}

IEntity* SeekerShotBase::Strike(Platform::Vector3 projectilePosition) {
    IEntity* owner = Entity();
    if (owner == nullptr || _combatant == nullptr || _attribute == nullptr) return nullptr;
    IEntity* target = MultiplayerSkillUtil::FindEnemyNear(*owner, _targetSkillDataWrapper, projectilePosition, BasicDefinition.Attack.Radius,
                                                          _currentTarget);
    auto* alive = target != nullptr ? target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    // A target that cannot take damage does not count as struck, so the collision checks report no
    // hit.
    if (alive == nullptr) return nullptr;
    if (StrikeDamages()) {
        DamageOptions options = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition);
        // The concrete shot changes the options after they are built and before the damage uses
        // them.
        AdjustHit(options);
        CombatUtil::DoDamage(*_combatant, *alive, options);
    }
    // Runs for shots that deal no damage too, and after the damage for those that do, so an
    // override may be handed a unit this hit has just killed.
    OnStruck(*target);
    return target;
}

}  // namespace Corvane::Multiplayer
