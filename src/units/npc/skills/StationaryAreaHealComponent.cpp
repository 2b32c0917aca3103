/*
 * Runs a heal as a channel. Cast claims the caster, plays the animation, starts the cooldown and
 * hands over to _channel, whose callbacks lead back to RunTick and EndSkillCast. The end of the
 * channel, CancelCast and Release share EndSkillCast as the way out, and _active tells it whether
 * a cast is open. Setup has to come before Cast, since it fills the wrappers and callbacks the
 * cast works with.
 */
#include "units/npc/skills/StationaryAreaHealComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

// The channel's three callbacks capture this, so the channel must be released along with the
// skill. False means that the combatant, the skill caster or the animation component is missing;
// the wrappers are already filled by then.
bool StationaryAreaHealComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    _channel.Setup([this] { return RunTick(); }, [this] { EndSkillCast(); }, [this] { return CurrentAttackSpeed(); });
    // No target: nothing to watch.
    _targetlessEventlessSkillDataWrapper = SkillUtil::SetupTargetlessEventlessSkillDataWrapper(*owner);
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    auto& w = _targetlessEventlessSkillDataWrapper;
    _casterTransform = w.WorldEntity != nullptr ? w.WorldEntity->Transform : nullptr;
    _attackSpeed = CurrentAttackSpeed();
    return w.Combatant != nullptr && w.SkillCaster != nullptr && w.AnimationComponent != nullptr;
}

// An open cast is ended first, while the wrapper still holds the skill caster and animation
// component that EndSkillCast needs to close it.
void StationaryAreaHealComponent::Release() {
    if (_active) EndSkillCast();
    _channel.Release();
    SkillUtil::ReleaseTargetlessEventlessSkillDataWrapper(_targetlessEventlessSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    Definition.Release();
    _casterTransform = nullptr;
}

void StationaryAreaHealComponent::Bake() { Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1); }

Skills::SkillPriority StationaryAreaHealComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

// This is the combatant's current range, not the healing radius, and 0 while there is no
// combatant.
float StationaryAreaHealComponent::EffectiveRange() const {
    auto* combatant = _targetlessEventlessSkillDataWrapper.Combatant;
    return combatant != nullptr ? combatant->Range.CurrentValue : 0.0f;
}

float StationaryAreaHealComponent::CurrentAttackSpeed() const {
    const auto& w = _targetlessEventlessSkillDataWrapper;
    return NpcSkillUtil::GetAttackSpeed(w.AttributeComponent, w.Unit, w.StatusComponent);
}

void StationaryAreaHealComponent::Cast() {
    auto& w = _targetlessEventlessSkillDataWrapper;
    if (w.SkillCaster == nullptr || _casterTransform == nullptr) return;
    _canBeCanceled = false;
    // Read once per cast, so that the animation, the cooldown and the start of the channel work
    // with the same speed.
    _attackSpeed = CurrentAttackSpeed();
    SkillUtil::StartSkillCast(*this, *w.SkillCaster);
    if (w.AnimationComponent != nullptr) SkillUtil::PlayEventlessSkillAnimation(*w.AnimationComponent, Definition.Cast.Animation, _attackSpeed);
    SkillUtil::StartSkillCooldown(*w.SkillCaster, _attackSpeed, *this);
    // Must be set before StartCast: a tick run at once returns this flag, and an end reached at
    // once would skip closing the cast if it were still false.
    _active = true;
    StartCast();
}

// The effect and the sound start before the channel, so their ids are already stored if the cast
// ends inside Start and has to stop them.
void StationaryAreaHealComponent::StartCast() {
    if (INpcPresentation::Current != nullptr) {
        if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get()) _channelGfxInstance = INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *_casterTransform, 1.0f);
        if (Definition.Cast.HasSfx) _channelSfxVariation = INpcPresentation::Current->PlayLoopingSound(Definition.Cast.Sfx, *_casterTransform);
    }
    // The first tick may run (and even end the cast) at once.
    _channel.Start(Definition.Ticks, _attackSpeed);
}

// Returns the flag as it stands after the heal, so a cast ended while healing reports false to the
// channel. Without an owner or transform the tick heals nobody but still reports the flag.
bool StationaryAreaHealComponent::RunTick() {
    IEntity* owner = Entity();
    if (owner != nullptr && _casterTransform != nullptr) {
        NpcSkillUtil::HealAround(*owner, _casterTransform->Position(), Definition.Healing.Radius, Definition.Healing.Amount, _targetSkillDataWrapper,
                                 _targetlessEventlessSkillDataWrapper.Combatant, _targetlessEventlessSkillDataWrapper.WorldEntity);
    }
    return _active;
}

// May run more than once for a cast: the flag is cleared first and the ids go back to 0, so a
// repeated call stops no effect twice and leaves before finalizing. Called with no cast open, it
// only cancels the channel and makes the skill cancelable.
void StationaryAreaHealComponent::EndSkillCast() {
    const bool wasActive = _active;
    _active = false;
    if (INpcPresentation::Current != nullptr) {
        if (_channelGfxInstance != 0) INpcPresentation::Current->StopGfx(_channelGfxInstance, false);
        if (_channelSfxVariation != 0) INpcPresentation::Current->FadeOutSound(_channelSfxVariation, SoundFadeSeconds);
    }
    _channelGfxInstance = 0;
    _channelSfxVariation = 0;
    _canBeCanceled = true;
    _channel.Cancel();
    if (!wasActive) return;
    auto& w = _targetlessEventlessSkillDataWrapper;
    if (w.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *w.SkillCaster);
    if (w.AnimationComponent != nullptr) AnimationUtil::StopAnimationAndGoToDefaults(*w.AnimationComponent, 1.0f);
}

}  // namespace Corvane::Gameplay::Unit::Npc
