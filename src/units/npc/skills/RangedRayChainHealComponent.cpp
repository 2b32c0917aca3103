/*
 * Runs a heal that jumps between allies on a timer that renews itself. CalculatePriority decides
 * whether the skill is worth choosing, FindTarget picks the first ally and arms the chain, OnApply
 * sets where the first ray starts, and RunTick heals through JumpHeal, looks for the next ally and
 * schedules itself again. _currentTarget and _sourceRayTransform carry the chain from one jump to
 * the next, and _pendingTick is the handle by which the next jump can be cancelled.
 */
#include "units/npc/skills/RangedRayChainHealComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

namespace {

// Gives null for a null entity or one that is not a Unit::Entity; JumpHeal then skips the heal.
Unit::Entity* AsEntity(IEntity* entity) { return dynamic_cast<Unit::Entity*>(entity); }

}  // namespace

bool RangedRayChainHealComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
    _runTickMethod = [this] { RunTick(); };
    _ticksRan = 0;
    _active = false;
    return ready;
}

void RangedRayChainHealComponent::Release() {
    // The callback captures this, so the timer goes before anything it would use is cleared.
    CancelPendingTick();
    NpcAttackSkill::Release();
    _active = false;
    _currentTarget.Reset();
    _sourceRayTransform.Reset();
    _projectileHolder = nullptr;
    _runTickMethod = nullptr;
}

void RangedRayChainHealComponent::Bake() {
    NpcAttackSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Healing.Gfx.Gfx.Get(), 1);
}

Skills::SkillPriority RangedRayChainHealComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    auto* unit = _basicSkillDataWrapper.Unit;
    if (combatant == nullptr || unit == nullptr || NpcSkillUtil::ForcedTargetRefusesHeal(*combatant, *unit)) return SkillUtil::GetMinPriority(*this);
    // Kept for EffectiveRange, which does no search of its own, so its answer is as old as the
    // last priority calculation that got this far.
    _hasTargetToHeal = AliveUtil::HasAnyoneToHeal(*unit);
    return _hasTargetToHeal ? SkillUtil::GetDefaultPriority(caster, *this) : SkillUtil::GetMinPriority(*this);
}

float RangedRayChainHealComponent::EffectiveRange() const {
    return _hasTargetToHeal ? NpcAttackSkill::EffectiveRange() : Skills::SkillPriority::MinPriority;
}

bool RangedRayChainHealComponent::FindTarget(IEntity&, Components::CombatantComponent& combatant, Platform::Vector3 position, float) {
    auto* unit = _basicSkillDataWrapper.Unit;
    if (unit == nullptr) return false;
    if (CombatUtil::HasForcedTarget(combatant)) {
        if (NpcSkillUtil::ForcedTargetRefusesHeal(combatant, *unit)) return false;
        // A forced target is taken as it is; only the free choice below also writes the
        // combatant's current target.
        _currentTarget = Platform::ObjectRef<Unit::Entity>(AsEntity(CombatUtil::GetCurrentTarget(combatant)));
    } else {
        if (!AliveUtil::HasAnyoneToHeal(*unit)) return false;
        Components::AliveEntityComponent* best = AliveUtil::ChooseBestUnitToHeal(*unit, position, unit->GetTeam());
        if (best == nullptr || best->Entity() == nullptr) return false;
        CombatUtil::SetCurrentTarget(combatant, best->Entity());
        _currentTarget = Platform::ObjectRef<Unit::Entity>(AsEntity(best->Entity()));
    }
    // A new chain: a jump still pending from the last one must not run into it.
    CancelPendingTick();
    _ticksRan = 0;
    _active = true;
    return true;
}

void RangedRayChainHealComponent::OnApply() {
    // JumpHeal moves this along the chain, so each new chain has to put it back to the caster's
    // projectile point.
    _sourceRayTransform = Platform::ObjectRef<Platform::Transform>(_projectileHolder);
    // The cast effect and sound play again as the chain starts.
    OnAnimationEvent(Skills::SkillEventsIds::OnStartAnimation());
    if (Definition.Ticks.InitialDelay > 0.0f) {
        Schedule(Definition.Ticks.InitialDelay);
    } else {
        RunTick();
    }
}

void RangedRayChainHealComponent::Schedule(float seconds) {
    if (_runTickMethod) _pendingTick = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, _runTickMethod);
}

void RangedRayChainHealComponent::CancelPendingTick() {
    Tasks::WaitForSecondsManager::CancelInstance(_pendingTick);
    _pendingTick = {};
}

void RangedRayChainHealComponent::RunTick() {
    // Called by the pending timer (now spent) or at once for a chain without an initial delay.
    _pendingTick = {};
    ++_ticksRan;
    JumpHeal();
    auto* unit = _basicSkillDataWrapper.Unit;
    // The count is tested after the heal: with a Quantity of 3, no initial delay and an Interval
    // of 0.5, heals come at 0, 0.5 and 1.0 seconds, and the third finds _ticksRan at 3 and stops.
    // A Quantity of 0 or 1 still gives one heal.
    if (!_active || _ticksRan >= Definition.Ticks.Quantity || unit == nullptr || !AliveUtil::HasAnyoneToHeal(*unit)) return;
    if (const Platform::Transform* source = _sourceRayTransform.Get()) {
        Components::AliveEntityComponent* next =
            AliveUtil::ChooseBestUnitToHealWithinRange(*unit, source->Position(), Definition.Healing.Range, unit->GetTeam());
        // When no ally is found in range the target stays as it was, so the next jump tries the
        // same ally again.
        if (next != nullptr && next->Entity() != nullptr) _currentTarget = Platform::ObjectRef<Unit::Entity>(AsEntity(next->Entity()));
    }
    // An Interval of 0 or less ends the chain after this heal instead of running the next jump at
    // once.
    if (Definition.Ticks.Interval > 0.0f) Schedule(Definition.Ticks.Interval);
}

void RangedRayChainHealComponent::JumpHeal() {
    Unit::Entity* ally = _currentTarget.Get();
    IEntity* owner = Entity();
    if (ally == nullptr || owner == nullptr) return;
    auto* alive = ally->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    AliveUtil::DoHeal(*owner, *alive, Definition.Healing.Amount);
    Platform::GameObject* line = Definition.Healing.Gfx.Gfx.Get();
    Platform::Transform* torso = NpcSkillUtil::TorsoOf(*ally);
    // Read before the update below, so the ray runs from the ally healed before, or from the
    // projectile point on the first jump, to this one.
    Platform::Transform* source = _sourceRayTransform.Get();
    if (line != nullptr && torso != nullptr && source != nullptr && _casterTransform != nullptr && INpcPresentation::Current != nullptr) {
        INpcPresentation::Current->PlayLineGfx(*line, *source, *torso, Definition.Healing.Gfx.StartWidth, Definition.Healing.Gfx.EndWidth,
                                               _casterTransform->LocalScale());
    }
    // The next ray starts at the ally just healed.
    if (torso != nullptr) _sourceRayTransform = Platform::ObjectRef<Platform::Transform>(torso);
}

void RangedRayChainHealComponent::OnCastEnded() {
    // A jump already scheduled still runs once, then the chain stops.
    _active = false;
    // A jump still pending then counts itself as 1, heals, and returns on the cleared _active
    // before it chooses another ally.
    _ticksRan = 0;
}

}  // namespace Corvane::Gameplay::Unit::Npc
