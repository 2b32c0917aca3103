/*
 * Fires homing arrows at one remembered enemy during a channel. The cast's start stores the
 * target's id and aiming point, each tick launches a projectile towards that point, and
 * CheckProjectileCollision turns an arrow's position into damage. Baking prepares the projectiles
 * and hit visuals beforehand, and the release undoes the skill's registration and its pooled
 * visuals.
 */
#include "pvp/skills/ArrowBurstSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void ArrowBurstSkillComponent::SubSetup() {
    _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
}

void ArrowBurstSkillComponent::SubRelease() {
    Npc::INpcProjectiles::ForgetIfAny(*this);
    _projectileHolder = nullptr;
    _targetTransform.Reset();
    // The exchange clears the flag while reading it, so a second release removes nothing. The copy
    // constructor leaves the flag out, so a copy that never baked gives nothing back.
    _currentTarget = 0;
    // What the bake added to the scene's pools goes back with the copy that added it.
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(OnHitGfx.Get(), OnHitGfxBaked);
}

void ArrowBurstSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Seeker, Seeker.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(OnHitGfx.Get(), OnHitGfxBaked);
    _baked = true;
}

void ArrowBurstSkillComponent::SubStartSkillCast() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        // Cleared before cancelling, so no target of an earlier cast remains for ApplyTick to
        // launch at.
        _currentTarget = 0;
        _targetTransform.Reset();
        CancelCast();
        return;
    }
    _currentTarget = target->Id();
    _targetTransform = Platform::ObjectRef<Platform::Transform>(Npc::NpcSkillUtil::TransformToShootAt(*target));
}

void ArrowBurstSkillComponent::ApplyTick() {
    Platform::Transform* at = _targetTransform.Get();
    Platform::GameObject* seeker = Seeker.Get();
    // Arrows start from the projectile holder, or from the caster's own transform when the unit
    // has none.
    Platform::Transform* from = _projectileHolder != nullptr ? _projectileHolder : _casterTransform;
    // A missing part skips this tick without cancelling the channel. Once the target's transform
    // is gone, later ticks launch nothing either.
    if (_currentTarget == 0 || at == nullptr || seeker == nullptr || from == nullptr || _casterTransform == nullptr ||
        Npc::INpcProjectiles::Current == nullptr) {
        return;
    }
    Npc::INpcProjectiles::Current->LaunchHoming(Npc::NpcProjectileKind::Seeker, *seeker, *this, *at, from->Position(), _casterTransform->LocalScale());
}

// Returns true only after damage was dealt. The search is centred on the arrow, not on the caster,
// and takes the remembered target's id along with the attack's radius.
bool ArrowBurstSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 projectilePosition) {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _attribute == nullptr) return false;
    IEntity* target = MultiplayerSkillUtil::FindEnemyNear(*owner, _targetSkillDataWrapper, projectilePosition, BasicDefinition.Attack.Radius,
                                                          _currentTarget);
    auto* alive = target != nullptr ? target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    if (alive == nullptr) return false;
    CombatUtil::DoDamage(*combatant, *alive, MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition));
    Platform::GameObject* gfx = OnHitGfx.Get();
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    // The hit visual is optional: without it the damage stands and the hit still counts.
    if (gfx != nullptr && world != nullptr && world->Transform != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *world->Transform, attackSpeed);
    }
    return true;
}

}  // namespace Corvane::Multiplayer
