/*
 * Runs a channel that heals the caster and takes health from its target at each tick.
 * SubStartSkillCast stores the target and raises the flags, ApplyTick checks the target and calls
 * ApplyLifeSteal, and SubEndSkillCast stops the ray and lowers the flags. A tick can itself end
 * the channel, so ApplyTick reads _continueStealing again after the steal.
 */
#include "pvp/skills/LifeDrainSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Npc::NpcSkillUtil;

void LifeDrainSkillComponent::SubSetup() {
    IEntity* owner = Entity();
    _aliveComponent = owner != nullptr ? owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
}

void LifeDrainSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.StealingGfx.Gfx.Get(), 1);
    _baked = true;
}

void LifeDrainSkillComponent::SubRelease() {
    if (_baked) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Definition.StealingGfx.Gfx.Get(), 1);
    _baked = false;
    _currentTarget = {};
    _targetTransform = {};
    _aliveComponent = nullptr;
    _projectileHolder = nullptr;
}

bool LifeDrainSkillComponent::CustomFindTarget() {
    IEntity* owner = Entity();
    return owner != nullptr && _combatant != nullptr && MultiplayerSkillUtil::FindHealingTarget(*owner, *_combatant, OwnPosition());
}

void LifeDrainSkillComponent::SubStartSkillCast() {
    // The weak reference needs the concrete Entity type. A missing target and one of another type
    // both come out of the cast as null and cancel the skill.
    auto* target = dynamic_cast<Gameplay::Unit::Entity*>(CurrentTarget());
    if (target == nullptr) {
        CancelCast();
        return;
    }
    // The flags go up before the ray is considered, so a target without a torso transform is still
    // drained, only with no ray shown.
    _startedStealing = true;
    _continueStealing = true;
    _currentTarget = Platform::ObjectRef<Gameplay::Unit::Entity>(target);
    Platform::Transform* torso = NpcSkillUtil::TorsoOf(*target);
    _targetTransform = Platform::ObjectRef<Platform::Transform>(torso);
    if (torso != nullptr && _casterTransform != nullptr) _ray.Play(Definition.StealingGfx, _projectileHolder, *torso, *_casterTransform);
}

void LifeDrainSkillComponent::ApplyTick() {
    Gameplay::Unit::Entity* target = _currentTarget.Get();
    // A target that is gone, dead or without an alive component gives null here, and all three
    // cases end the channel.
    auto* alive = target != nullptr && !AliveUtil::IsDead(*target)
                      ? target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)
                      : nullptr;
    if (alive == nullptr) {
        EndSkillCast();
        return;
    }
    if (!_continueStealing) return;
    ApplyLifeSteal(*alive);
    // The steal may have just ended the channel by killing the target; the caster is then not
    // turned towards it.
    if (!_continueStealing) return;
    if (Platform::Transform* torso = _targetTransform.Get(); torso != nullptr && _casterTransform != nullptr) {
        NpcSkillUtil::FaceGroundUnder(*_casterTransform, *torso);
    }
}

void LifeDrainSkillComponent::ApplyLifeSteal(Components::AliveEntityComponent& target) {
    IEntity* owner = Entity();
    if (owner == nullptr || _attribute == nullptr) return;
    // One amount, worked out anew at each tick, serves both calls. The heal is not limited by what
    // the target has left: at an amount of 50 against 20 remaining health, the caster's heal is
    // still called with 50.
    const auto amount = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, BasicDefinition.Attack.Damage));
    if (_aliveComponent != nullptr) AliveUtil::DoHeal(*owner, *_aliveComponent, amount);
    AliveUtil::DoLifeSteal(*owner, target, amount);
    // Tested straight after the steal, so the channel ends on the killing tick instead of waiting
    // for the next tick's death check.
    if (target.Health.CurrentValue <= 0.0f) EndSkillCast();
}

void LifeDrainSkillComponent::SubEndSkillCast() {
    // An end with no drain started, or a second end of the same drain, stops here and leaves
    // lowerPriority untouched.
    if (!_startedStealing) return;
    // A drain without a ray ends as one with a ray does: its flags cleared and its next priority lowered.
    _ray.Stop();
    _continueStealing = false;
    _startedStealing = false;
    lowerPriority = true;
}

}  // namespace Corvane::Multiplayer
