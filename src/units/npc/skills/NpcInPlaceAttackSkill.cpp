/*
 * Carries a stationary attack from cast to finish, driven by the events of its animation. Setup
 * binds the timeline's callbacks to this object, Cast starts the animation, and OnAnimationEvent
 * passes what follows to the kind's hooks. The end of the animation and a cancel both lead to
 * Finish, which closes the cast once. The _casting flag guards all of this, so an event or a
 * cancel that comes with no cast under way has no effect.
 */
#include "units/npc/skills/NpcInPlaceAttackSkill.h"

#include <span>

#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool NpcInPlaceAttackSkill::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCancelled = true;
    // Both callbacks capture this object, so the timeline must not outlive it; Release sees to
    // that by cancelling.
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(*owner, [this](int id) { OnAnimationEvent(id); }, [this] { OnAnimationFinished(); }, {});
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _movement = owner->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    // Once per instance: a unit set up again keeps the reach it was given.
    if (OffensiveSkillDefinitionWrapper* attack = ScaledAttack(); attack != nullptr && !_scaled && _basicSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::ScaleAttackRange(*_basicSkillDataWrapper.WorldEntity, attack->Range, attack->Radius);
        _scaled = true;
    }
    // The movement component is not required here, and Cast tests it before use.
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr;
}

void NpcInPlaceAttackSkill::Release() {
    // Has to come first: CancelCast and Finish still use the data wrapper and its caster, and the
    // kind's OnCastEnded runs while its definition is still held.
    if (_casting) CancelCast();
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    ReleaseDefinition();
    _movement = nullptr;
    _casterTransform = nullptr;
}

void NpcInPlaceAttackSkill::Bake() { Pool::Scene::ScenePool::AddGFXToBeBaked(CastWrapper().Gfx.Get(), 1); }

void NpcInPlaceAttackSkill::BakeAnimationEvents(const Platform::Animator& animator) {
    Skills::SkillAnimation& animation = CastWrapper().Animation;
    // Events that are already there are kept, so a repeated bake does no work.
    if (animation.Events != nullptr) return;
    SkillUtil::BakeSkillAnimations(animator, std::span(&animation, 1));
}

Skills::SkillPriority NpcInPlaceAttackSkill::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float NpcInPlaceAttackSkill::EffectiveRange() const {
    // The unit's own combat range, not the attack's Range that Setup scales.
    return _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void NpcInPlaceAttackSkill::Cast() {
    auto* caster = _basicSkillDataWrapper.SkillCaster;
    // Leaves before anything has begun, so no cooldown starts and there is no cast to end.
    if (caster == nullptr || _casterTransform == nullptr) return;
    SkillUtil::StartSkillCast(*this, *caster);
    // Set before the animation plays, because OnAnimationEvent drops events while it is false.
    _casting = true;
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, CastWrapper().Animation, 1.0f);
    if (_movement != nullptr) MovementUtil::StopMovement(*_movement);
    if (StartsCooldownAtCast()) SkillUtil::StartSkillCooldown(*caster, 1.0f, *this);
    // Holds until OnCanMove or Finish. CancelCast does not look at this flag, so a direct cancel
    // still works.
    _canBeCancelled = false;
    OnCastStarted();
}

void NpcInPlaceAttackSkill::OnStartAnimation() {
    Platform::GameObject* gfx = CastWrapper().Gfx.Get();
    if (gfx != nullptr && INpcPresentation::Current != nullptr && _casterTransform != nullptr) {
        // Passing the unit's local scale makes the effect follow the unit's size.
        INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), 1.0f);
    }
}

void NpcInPlaceAttackSkill::OnAnimationEvent(int eventId) {
    // An event arriving after a cancel must not apply a hit.
    if (!_casting) return;
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        OnStartAnimation();
    } else if (eventId == Skills::SkillEventsIds::OnSkillApply()) {
        OnApply();
    } else if (eventId == Skills::SkillEventsIds::OnEndApply()) {
        OnEndApply();
    } else if (eventId == Skills::SkillEventsIds::OnCanMove()) {
        _canBeCancelled = true;
    }
}

void NpcInPlaceAttackSkill::OnAnimationFinished() {
    // A kind that answers false stays casting after its animation until it calls Finish itself or
    // is cancelled.
    if (EndsWithAnimation()) Finish();
}

void NpcInPlaceAttackSkill::CancelCast() {
    if (!_casting) return;
    // Only a cancel has to stop the timeline; an animation that ran out goes straight to Finish.
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    Finish();
}

void NpcInPlaceAttackSkill::Finish() {
    _canBeCancelled = true;
    if (!_casting) return;
    // Cleared before the hook, so a Finish or CancelCast made from OnCastEnded returns early and
    // the hook runs once per cast. The caster is told last, when the kind has done its own ending.
    _casting = false;
    OnCastEnded();
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
}

bool NpcInPlaceAttackSkill::HitAround(OffensiveSkillDefinitionWrapper& attack, Platform::Vector3 center) {
    // Relies on the wrappers filled by Setup, so it belongs between Setup and Release.
    return NpcSkillUtil::DamageAround(attack, _basicSkillDataWrapper, _targetSkillDataWrapper, center);
}

}  // namespace Corvane::Gameplay::Unit::Npc
