/*
 * Runs an area heal in two stages: a timed warm-up with its own animation, effect and looping
 * sound, then a cast animation whose event does the healing. StartAttackAnimation opens the
 * warm-up and arms a timer; the timer calls PlayCastAnimation, and OnAnimationEvent leads from
 * there to OnApply. The timer handle and the two playing ids are the state the stages share, and
 * OnCastEnded clears all three, so a cast cut short at either stage leaves none of them behind.
 */
#include "units/npc/skills/CastedAreaHealComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool CastedAreaHealComponent::Setup() {
    // The target buffer is assigned after the base set-up so that nothing done there can replace
    // it.
    const bool ready = NpcAttackSkill::Setup();
    // Many allies may stand in the circle.
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(HealQueryCapacity);
    // The callback captures this object, so each copy of a template has to bind its own here; the
    // copy constructor leaves it empty.
    _healAreaMethod = [this] { PlayCastAnimation(); };
    return ready;
}

void CastedAreaHealComponent::Release() {
    NpcAttackSkill::Release();
    // With the callback gone, StartAttackAnimation can no longer arm a timer.
    _healAreaMethod = nullptr;
}

void CastedAreaHealComponent::Bake() {
    NpcAttackSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.WarmUp.Gfx.Get(), 1);
}

Skills::SkillPriority CastedAreaHealComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    // The answer is kept because EffectiveRange reads it later: the range reflects the last
    // priority calculation, not the present health of the allies. Without a unit it counts as
    // nobody to heal.
    _hasTargetToHeal = _basicSkillDataWrapper.Unit != nullptr && AliveUtil::HasAnyoneToHeal(*_basicSkillDataWrapper.Unit);
    return _hasTargetToHeal ? SkillUtil::GetDefaultPriority(caster, *this) : SkillUtil::GetMinPriority(*this);
}

float CastedAreaHealComponent::EffectiveRange() const {
    return _hasTargetToHeal ? NpcAttackSkill::EffectiveRange() : Skills::SkillPriority::MinPriority;
}

void CastedAreaHealComponent::StartAttackAnimation() {
    if (_basicSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_basicSkillDataWrapper.AnimationComponent, Definition.WarmUp.Animation, AttackSpeed());
    }
    if (_casterTransform != nullptr && INpcPresentation::Current != nullptr) {
        if (Platform::GameObject* gfx = Definition.WarmUp.Gfx.Get()) {
            _warmUpGfxInstance = INpcPresentation::Current->PlayKeptGfxAtPosition(*gfx, _casterTransform->Position(), _casterTransform->LocalScale(), 1.0f);
        }
        if (Definition.WarmUp.HasSfx) _warmpUpSfxVariation = INpcPresentation::Current->PlayLoopingSound(Definition.WarmUp.Sfx, *_casterTransform);
    }
    // Faster attacks shorten the warm-up: a WarmUpTime of 2 at speed 2 waits 1 second. A speed of
    // 0 or less counts as 1, which keeps the division valid and waits the full 2.
    const float speed = AttackSpeed() > 0.0f ? AttackSpeed() : 1.0f;
    if (_healAreaMethod) _currentWaitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(Definition.WarmUpTime / speed, _healAreaMethod);
}

void CastedAreaHealComponent::StopWarmUp() {
    if (INpcPresentation::Current != nullptr) {
        if (_warmUpGfxInstance != 0) INpcPresentation::Current->StopGfx(_warmUpGfxInstance, false);
        if (_warmpUpSfxVariation != 0) INpcPresentation::Current->FadeOutSound(_warmpUpSfxVariation, SoundFadeSeconds);
    }
    // The ids are zeroed even when no presentation is installed, so a second call finds nothing to
    // stop and a stale id never reaches a later effect.
    _warmUpGfxInstance = 0;
    _warmpUpSfxVariation = 0;
}

void CastedAreaHealComponent::PlayCastAnimation() {
    // The timer has fired, so its handle is emptied first: IsWarmingUp turns false and OnCastEnded
    // is not left holding a spent instance.
    _currentWaitForSeconds = {};
    StopWarmUp();
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, Definition.Cast.Animation, AttackSpeed());
}

void CastedAreaHealComponent::OnAnimationEvent(int eventId) {
    if (eventId == Skills::SkillEventsIds::OnSkillApply()) OnApply();
}

void CastedAreaHealComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr || _casterTransform == nullptr) return;
    // Effect and sound start with the heal itself, not with the cast animation, and play even if
    // nobody stands in the radius.
    if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get(); gfx != nullptr && INpcPresentation::Current != nullptr) {
        INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), 1.0f);
    }
    if (Definition.Cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(Definition.Cast.Sfx, *_casterTransform);
    NpcSkillUtil::HealAround(*owner, _casterTransform->Position(), Definition.Healing.Radius, Definition.Healing.Amount, _targetSkillDataWrapper,
                             _basicSkillDataWrapper.Combatant, _basicSkillDataWrapper.WorldEntity);
}

void CastedAreaHealComponent::OnCastEnded() {
    Tasks::WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
    StopWarmUp();
}

}  // namespace Corvane::Gameplay::Unit::Npc
