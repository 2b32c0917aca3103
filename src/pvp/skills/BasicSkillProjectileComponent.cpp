#include "pvp/skills/BasicSkillProjectileComponent.h"

#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void BasicSkillProjectileComponent::SubSetup() {
    _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
}

void BasicSkillProjectileComponent::SubBake(const MultiplayerModelInfo*) {
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Seeker, Seeker.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Npc::INpcPresentation::BakeGfxIfAny(OnHitGFX.Gfx.Get());
}

void BasicSkillProjectileComponent::SubRelease() {
    Npc::INpcProjectiles::ForgetIfAny(*this);
    _projectileHolder = nullptr;
    _targetTransform.Reset();
    _currentTarget = 0;
}

void BasicSkillProjectileComponent::SubStartSkillCast() {
    IEntity* target = CurrentTarget();
    _targetTransform = Platform::ObjectRef<Platform::Transform>(target != nullptr ? Npc::NpcSkillUtil::TransformToShootAt(*target) : nullptr);
}

void BasicSkillProjectileComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    Platform::Transform* at = _targetTransform.Get();
    Platform::GameObject* seeker = Seeker.Get();
    Platform::Transform* from = _projectileHolder != nullptr ? _projectileHolder : _casterTransform;
    if (at != nullptr && seeker != nullptr && from != nullptr && _casterTransform != nullptr && Npc::INpcProjectiles::Current != nullptr) {
        Npc::INpcProjectiles::Current->LaunchHoming(Npc::NpcProjectileKind::Seeker, *seeker, *this, *at, from->Position(),
                                                     _casterTransform->LocalScale());
    }
    _currentTarget = target->Id();
}

bool BasicSkillProjectileComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return Strike(projectilePosition) != nullptr;
}

bool BasicSkillProjectileComponent::CheckSeekerCollision(Platform::Vector3 projectilePosition, Platform::Vector3& landAt) {
    IEntity* target = Strike(projectilePosition);
    if (target == nullptr) return false;
    if (Platform::Transform* torso = Npc::NpcSkillUtil::TorsoOf(*target)) landAt = torso->Position();
    return true;
}

IEntity* BasicSkillProjectileComponent::Strike(Platform::Vector3 projectilePosition) {
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _attribute == nullptr) return nullptr;
    IEntity* target = MultiplayerSkillUtil::FindEnemyNear(*owner, _targetSkillDataWrapper, projectilePosition, BasicDefinition.Attack.Radius,
                                                          _currentTarget);
    auto* alive = target != nullptr ? target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    if (alive == nullptr) return nullptr;
    DamageOptions options = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition);
    options.DamageOrigin = DamageOrigin::BASIC;
    CombatUtil::DoDamage(*combatant, *alive, options);
    Platform::GameObject* gfx = OnHitGFX.Gfx.Get();
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (gfx != nullptr && world != nullptr && world->Transform != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *world->Transform, attackSpeed);
    }
    Gameplay::Sound::SoundUtil::PlaySound(*owner, BasicDefinition.Sounds(), 0, false, false);
    return target;
}

}  // namespace Corvane::Multiplayer
