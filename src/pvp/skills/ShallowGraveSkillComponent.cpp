/*
 * Looks for a wounded ally, draws a ray to it and puts the constraint effect on it.
 * CustomFindTarget picks the ally and sets it on the combatant, SubStartSkillCast keeps the
 * transform to aim at, SubStartAnimation draws the ray to that transform, and Apply hands the
 * target to ApplyOn. The aim point and the effect's target are read separately, so a target found
 * late in Apply gets the effect without moving the ray.
 */
#include "pvp/skills/ShallowGraveSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Npc::NpcSkillUtil;

// Null is allowed here: SkillRay::Play then starts the ray at the caster's own transform.
void ShallowGraveSkillComponent::SubSetup() { _projectileHolder = Entity() != nullptr ? NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr; }

void ShallowGraveSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(RayGfx.Gfx.Get(), 1);
    _baked = true;
}

void ShallowGraveSkillComponent::SubRelease() {
    if (_baked) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(RayGfx.Gfx.Get(), 1);
    _baked = false;
    _projectileHolder = nullptr;
    _targetTransform = {};
}

bool ShallowGraveSkillComponent::IsAvailable() {
    if (CheckIfTargetIsEnemyOnTaunt()) return false;
    return DefaultSkillBase::IsAvailable();
}

bool ShallowGraveSkillComponent::CustomFindTarget() {
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    if (unit == nullptr || _combatant == nullptr) return false;
    Components::AliveEntityComponent* best = AliveUtil::ChooseBestUnitToHeal(*unit, OwnPosition(), unit->GetTeam());
    // A DefaultValue of zero or less is refused here, before it becomes the divisor below.
    if (best == nullptr || best->Entity() == nullptr || best->Health.DefaultValue <= 0.0f) return false;
    // The share must be strictly below the limit: with a limit of 20, 150 of 1000 health is 15 and
    // passes, while 200 of 1000 is 20 and is refused. The default limit of 0 refuses an ally whose
    // health is not negative.
    if (best->Health.CurrentValue * 100.0f / best->Health.DefaultValue >= MinimunLifePercentToUse) return false;
    CombatUtil::SetCurrentTarget(*_combatant, best->Entity());
    return true;
}

void ShallowGraveSkillComponent::SubStartSkillCast() {
    IEntity* target = CurrentTarget();
    // With no target the reference is emptied, so the ray does not go to a previous cast's target.
    _targetTransform = Platform::ObjectRef<Platform::Transform>(target != nullptr ? NpcSkillUtil::TransformToShootAt(*target) : nullptr);
}

void ShallowGraveSkillComponent::SubStartAnimation() {
    Platform::Transform* to = _targetTransform.Get();
    if (to != nullptr && _casterTransform != nullptr) _ray.Play(RayGfx, _projectileHolder, *to, *_casterTransform);
}

void ShallowGraveSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    // Without a target the search runs once more, once: an ally it finds but cannot make the target
    // ends the cast rather than searching again and again.
    if (target == nullptr && CustomFindTarget()) target = CurrentTarget();
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    ApplyOn(*target);
}

void ShallowGraveSkillComponent::ApplyOn(IEntity& target) {
    IEntity* owner = Entity();
    auto* own = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    auto* unit = target.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    // A missing unit component on either side counts as not an ally, so the debuff rule decides.
    // Allies skip that rule and can receive the effect even when it would refuse them.
    const bool ally = own != nullptr && unit != nullptr && TeamUtil::IsInTeam(unit->GetTeam(), own->GetTeam());
    if (!ally && !MultiplayerUtils::CanApplyDebuff(&target)) return;
    if (auto* effects = target.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyConstraintEffect(owner, *effects, ConstraintEffect);
    }
}

void ShallowGraveSkillComponent::SubEndSkillCast() {
    _ray.Stop();
}

void ShallowGraveSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(
        ActiveSkillEffect(SkillExtraInformation::DURATION, ConstraintEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
