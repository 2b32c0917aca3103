/*
 * Runs the wait between a skill's commitment and its strike. OnAttackCommitted starts the effect,
 * the sound, the timer and the marker; the timer leads to EndWarmUp, which stops effect and sound
 * and hands over to OnWarmUpEnded. OnCastEnded clears whatever is still held, whether or not the
 * timer has fired. A handle of 0 means nothing is held.
 */
#include "units/npc/skills/NpcWarmUpSkill.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

void NpcWarmUpSkill::Bake() {
    NpcAttackSkill::Bake();
    Pool::Scene::ScenePool::AddGFXToBeBaked(WarmUpWrapper().Gfx.Get(), 1);
}

Teams NpcWarmUpSkill::CasterTeam() const {
    return _basicSkillDataWrapper.Unit != nullptr ? _basicSkillDataWrapper.Unit->GetTeam() : Teams::None;
}

// The position is stored before the presentation is checked, so the strike has its place even when
// no marker can be shown. With no target, or one without a transform, the position remembered
// earlier stays in use.
int NpcWarmUpSkill::MarkTargetCircle(float seconds, float radius) {
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    auto* world = target != nullptr ? EntityUtil::GetWorld(*target) : nullptr;
    if (world != nullptr && world->Transform != nullptr) _targetPosition = world->Transform->Position();
    if (INpcPresentation::Current == nullptr) return 0;
    return INpcPresentation::Current->CreateFillingGaugeGizmo(CasterTeam(), _targetPosition, seconds, radius);
}

void NpcWarmUpSkill::StartAttackAnimation() {
    if (_basicSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_basicSkillDataWrapper.AnimationComponent, WarmUpWrapper().Animation, AttackSpeed());
    }
}

void NpcWarmUpSkill::OnAttackCommitted() {
    if (_casterTransform != nullptr && INpcPresentation::Current != nullptr) {
        if (Platform::GameObject* gfx = WarmUpWrapper().Gfx.Get()) {
            _warmUpGfxInstance = INpcPresentation::Current->PlayKeptGfxAtPosition(*gfx, _casterTransform->Position(), _casterTransform->LocalScale(), 1.0f);
        }
        if (PlaysWarmUpSound() && WarmUpWrapper().HasSfx) {
            _warmUpSfxVariation = INpcPresentation::Current->PlayLoopingSound(WarmUpWrapper().Sfx, *_casterTransform);
        }
    }
    // A speed of 0 or less counts as 1, which keeps the division valid. A 3 s warm-up at speed 1.5
    // takes 2 s, and the marker gets the same 2 s, so it is full as the strike begins.
    const float speed = AttackSpeed() > 0.0f ? AttackSpeed() : 1.0f;
    const float seconds = WarmUpSeconds() / speed;
    _currentWaitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, EndOfWarmUpMethod());
    _gizmo = ShowMarker(seconds);
}

void NpcWarmUpSkill::StopWarmUpPresentation() {
    if (INpcPresentation::Current != nullptr) {
        if (_warmUpGfxInstance != 0) INpcPresentation::Current->StopGfx(_warmUpGfxInstance, false);
        if (_warmUpSfxVariation != 0) INpcPresentation::Current->FadeOutSound(_warmUpSfxVariation, SoundFadeSeconds);
    }
    // Zeroing the handles makes a second call harmless: a normal cast comes here from EndWarmUp
    // and again from OnCastEnded.
    _warmUpGfxInstance = 0;
    _warmUpSfxVariation = 0;
}

void NpcWarmUpSkill::EndWarmUp() {
    // Cleared first, so IsWarmingUp is already false when the kind's OnWarmUpEnded runs. The
    // marker is left alone here and goes with the end of the cast.
    _currentWaitForSeconds = {};
    StopWarmUpPresentation();
    OnWarmUpEnded();
}

void NpcWarmUpSkill::OnWarmUpEnded() { SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, CastWrapper().Animation, AttackSpeed()); }

void NpcWarmUpSkill::OnCastEnded() {
    Tasks::WaitForSecondsManager::CancelInstance(_currentWaitForSeconds);
    _currentWaitForSeconds = {};
    StopWarmUpPresentation();
    if (_gizmo != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->CancelGizmo(_gizmo);
    _gizmo = 0;
}

}  // namespace Corvane::Gameplay::Unit::Npc
