/*
 * Puts lasting areas on the aimed point that hurt enemies at intervals and heal the boss by a
 * share of the damage dealt. A cast runs from the pre-caster to the aimed body, whose apply event
 * hands the aimed point to PlaceArea. From there OnUpdate drives the areas apart from the cast:
 * DoDamage deals the hits, and their results come back through OnDidDamage, which heals. The
 * running areas share _boss and _attackSpeed, so a cast needs a Setup that returned true.
 */
#include "units/boss/skills/mage/BossMageAoEContinuousDamageStealAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageAoEContinuousDamageStealAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    // The range is scaled before the gauge or approach is set up, because that call is handed the
    // resulting AttackRange.
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    SetupGaugeOrApproach(Definition.DamageSettings.AttackRange, Definition.DamageSettings.DamageRadius);
    _instances.clear();
    _instances.reserve(WarmAreas);
    SetAttackSpeed();
    return true;
}

void BossMageAoEContinuousDamageStealAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossMageAoEContinuousDamageStealAttackComponent::OnPreCasterComplete() { PlayAimedBody(); }

void BossMageAoEContinuousDamageStealAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        if (_preCaster != nullptr) PlaceArea(_preCaster->TargetCastVector());
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageAoEContinuousDamageStealAttackComponent::PlaceArea(Platform::Vector3 at) {
    const float now = Platform::Time::time();
    AoEContinuousDotStealInstance area;
    // Both times shrink with attack speed. With DamageInterval 0.5, Duration 2 and speed 2, ticks
    // come 0.25 s apart and the area ends after 1 s: hits at about 0.25, 0.5 and 0.75, and none at
    // 1.0 because the end is tested first.
    area.NextTickTime = now + Definition.DamageInterval / _attackSpeed;
    area.EndTime = now + Definition.Duration / _attackSpeed;
    area.Position = at;
    const Platform::Vector3 scale = _boss->GetTransform() != nullptr ? _boss->GetTransform()->LocalScale() : Platform::Vector3(1, 1, 1);
    area.GfxInstance = IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.LoopGfxId, at, scale, _attackSpeed);
    _instances.push_back(area);
    // Further areas join the registration that is already there, so the skill is not put on the
    // frame loop twice.
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossMageAoEContinuousDamageStealAttackComponent::OnUpdate() {
    if (_boss == nullptr) {
        StopAreas();
        return;
    }
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < _instances.size();) {
        AoEContinuousDotStealInstance& area = _instances[i];
        if (area.EndTime <= now) {
            IBossSkillServices::Current().StopGfx(area.GfxInstance, false);
            // The area behind it moves into its place and is examined next.
            _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The next tick counts from this frame and not from the time that was due, so a long frame
        // costs ticks instead of dealing several at once. The current _attackSpeed is used, so a
        // later cast at another speed changes the pace of older areas, while their EndTime stays
        // as placed.
        if (area.NextTickTime <= now) {
            // Written back before the damage: a hit may end up releasing this skill.
            area.NextTickTime = now + Definition.DamageInterval / _attackSpeed;
            DoDamage(area.Position);
            // After a release StopAreas has emptied the list, so area and i refer to nothing and
            // the loop must not go on.
            if (_boss == nullptr) return;
        }
        ++i;
    }
    if (_instances.empty() && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageAoEContinuousDamageStealAttackComponent::DoDamage(Platform::Vector3 position) {
    DamageInAreaWrapper area = MakeArea(position, Definition.DamageSettings);
    CombatUtil::DealDamageInRadiusAndNotify(*this, area);
}

// Heals from the damage reported as dealt, not from the configured Damage: 50 dealt at a factor of
// 0.3 gives 15 health. A result of zero or less changes nothing.
void BossMageAoEContinuousDamageStealAttackComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent*, DamageResult damageResult) {
    if (_boss == nullptr) return;
    const float heal = damageResult.DamageDealt * Definition.LifeStealPercentage;
    if (heal > 0.0f) AttributeUtil::AddAttributeCurrentValue(_boss->AttributeComponent, AttributeType::Health, heal);
}

void BossMageAoEContinuousDamageStealAttackComponent::CancelCast() {
    // Areas already placed live on.
    CancelKeepingPlaced();
}

void BossMageAoEContinuousDamageStealAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddGFXToBeBaked(Definition.LoopGfxId, 1);
}

// Clears every area at once, for a release or for an update that finds no boss. It reads nothing
// from _boss, so it works in both cases.
void BossMageAoEContinuousDamageStealAttackComponent::StopAreas() {
    for (const auto& area : _instances) IBossSkillServices::Current().StopGfx(area.GfxInstance, false);
    _instances.clear();
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageAoEContinuousDamageStealAttackComponent::Release() {
    // A released skill keeps no running area: its effects stop and it leaves the frame loop.
    StopAreas();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
