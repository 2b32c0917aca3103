/*
 * Runs a timed form on the caster: Apply scales it up, adds health and attribute effects, and
 * starts a timer whose callback leads to EndEffect, which undoes the scale and the health. The
 * attribute effects are not taken back here. SubSetup must have found the health component and the
 * transform, or Apply does nothing. _active tells whether there is a form to undo, and
 * _formGeneration ties each timer to its own form.
 */
#include "pvp/skills/AvatarSkillComponent.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Timers = Gameplay::Tasks::WaitForSecondsManager;

AvatarSkillComponent::~AvatarSkillComponent() { CancelTimer(); }

void AvatarSkillComponent::SubSetup() {
    IEntity* owner = Entity();
    _aliveComponent = owner != nullptr ? owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent) : nullptr;
    // Taken at setup, before this skill has scaled anything, so EndEffect always shrinks back to
    // the same size however many forms have run.
    if (_casterTransform != nullptr) originalScale = _casterTransform->LocalScale();
}

void AvatarSkillComponent::SubRelease() {
    CancelTimer();
    // With _active off, a later EndEffect stops before it touches the scale or the health.
    _active = false;
    _aliveComponent = nullptr;
}

void AvatarSkillComponent::CancelTimer() {
    // The new number makes callbacks that are already on their way stale, even where the timer
    // itself can't be cancelled. The IsSetUp test covers a skill destroyed when the timer manager
    // is not up.
    ++_formGeneration;
    if (_currentWaitForSeconds.InstanceId != 0 && Timers::IsSetUp()) Timers::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
}

void AvatarSkillComponent::Apply() {
    if (_aliveComponent == nullptr || _casterTransform == nullptr) return;
    // One form at a time: the running one ends (its size, its extra life) before the new one starts.
    if (_active) EndEffect();
    // Read at the cast, once the constant passives raised the maximum: the end gives back this one.
    _initialDefaultHealth = _aliveComponent->Health.DefaultValue;
    Platform::Tweening::TransformTweens::Scale(_casterTransform, _casterTransform->LocalScale() * ScaleRatio, TransitionDuration);
    ApplyExtraLife();
    IEntity* owner = Entity();
    auto* effects = owner != nullptr ? owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) : nullptr;
    if (effects != nullptr) {
        for (const AttributeEffect& effect : EffectsToApply) ApplicableEffectManager::ApplyAttributeEffect(owner, *effects, effect);
    }
    _active = true;
    // The callback keeps the number of its own form. The first cast stores 1; a second cast during
    // that form raises the count to 2 in CancelTimer and to 3 here, so a late callback holding 1
    // does nothing.
    const int generation = ++_formGeneration;
    _currentWaitForSeconds = Timers::WaitForSeconds(Duration, [this, generation] {
        if (generation == _formGeneration) EndEffect();
    });
}

// The share is taken from the current health, and the maximum rises by the whole share only when
// the sum would pass it. With 20 percent and a maximum of 100, health 50 becomes 60 and the
// maximum stays; health 90 becomes 108 and the maximum 118.
void AvatarSkillComponent::ApplyExtraLife() {
    Attribute& health = _aliveComponent->Health;
    const float extra = health.CurrentValue * ExtraLifePorcent / 100.0f;
    if (_initialDefaultHealth < health.CurrentValue + extra) health.DefaultValue += extra;
    health.CurrentValue += extra;
    AttributeUtil::MarkVitalsChanged(*_aliveComponent);
}

void AvatarSkillComponent::EndEffect() {
    CancelTimer();
    if (!_active) return;
    _active = false;
    if (_casterTransform != nullptr) Platform::Tweening::TransformTweens::Scale(_casterTransform, originalScale, TransitionDuration);
    RemoveExtraLife();
}

// The share is counted from the health left now, not from the amount once added: at 20 percent,
// 108 drops by 21.6 to 86.4.
void AvatarSkillComponent::RemoveExtraLife() {
    if (_aliveComponent == nullptr) return;
    Attribute& health = _aliveComponent->Health;
    health.DefaultValue = _initialDefaultHealth;
    health.CurrentValue -= health.CurrentValue * ExtraLifePorcent / 100.0f;
    AttributeUtil::MarkVitalsChanged(*_aliveComponent);
}

void AvatarSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    // The description has three entries whatever the skill holds, so values of absent effects are
    // shown as 0.
    const float first = EffectsToApply.empty() ? 0.0f : EffectsToApply[0].MultiplicativeModifier;
    const float second = EffectsToApply.size() < 2 ? 0.0f : EffectsToApply[1].MultiplicativeModifier;
    data.Multiplier = EffectsToApply.empty() ? 0.0f : EffectsToApply[0].AdditiveModifier;
    data.ActiveSkillAditionalInformation = {ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, first, POCO::Multiplayer::MinionStat::ATTACK),
                                            ActiveSkillEffect(SkillExtraInformation::EFFECT, second, POCO::Multiplayer::MinionStat::SPEED),
                                            ActiveSkillEffect(SkillExtraInformation::DURATION, Duration, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
