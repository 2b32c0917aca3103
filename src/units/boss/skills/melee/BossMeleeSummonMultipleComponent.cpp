/*
 * Prepares one spawn configuration for the boss's race and turns the apply events of the cast
 * timeline into summon requests. Setup picks the configuration and hands it to the summoner; Cast
 * reaches InnerCast directly for a player and through the pre-caster otherwise; InnerCast plays
 * the timeline, whose events come back to OnAnimationEvent and from there to SummonUnit. The
 * chosen configuration and the attack speed are shared by these steps, so a successful Setup has
 * to come before any cast.
 */
#include "units/boss/skills/melee/BossMeleeSummonMultipleComponent.h"

#include "core/util/CVRandom.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMeleeSummonMultipleComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(true, true, false);
    _spawnPoint = nullptr;
    // The first entry of the boss's race wins and later entries for the same race are ignored. The
    // level and team are written into the definition's own entry, and _spawnPoint points into that
    // vector, so the vector must not be resized while the pointer is in use.
    for (auto& entry : Definition.SpawnPoints) {
        if (entry.Race != _bossType.Race) continue;
        entry.Prefab.Options.Level = _boss->UnitComponent.Level;
        entry.Prefab.Options.OverrideTeam = true;
        entry.Prefab.Options.TeamToSet = _boss->UnitComponent.Team;
        _spawnPoint = &entry.Prefab;
        break;
    }
    // Without a configuration for its race the boss has nothing to summon: the skill is not usable.
    if (_spawnPoint == nullptr) {
        // TakeBoss and the wrapper setup have already run here, so they are undone before failure
        // is reported.
        ReleaseCommon();
        return false;
    }
    _summoner.Setup(*_boss, *_spawnPoint, BossSummoner::Shape{&Definition.AttributesToScale, Definition.ScaleSize, Definition.SummonedLifeTime, true});
    if (_bossType.Controller != Bosses::BossController::Player) SetupFindAndFollow(_boss->WorldEntityComponent.Diameter, true);
    SetAttackSpeed();
    return true;
}

void BossMeleeSummonMultipleComponent::Cast() {
    if (_boss == nullptr) return;
    // A player's cast starts at once. Any other controller goes through the pre-caster, and
    // without one the call does nothing.
    if (_bossType.Controller == Bosses::BossController::Player) {
        InnerCast();
    } else if (_preCaster != nullptr) {
        _preCaster->Start();
    }
}

void BossMeleeSummonMultipleComponent::InnerCast() {
    StartCast();
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    // Runs before PlayTimeline, so the timeline and the later summons use the speed of this cast
    // and not the one from Setup.
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    if (auto* caster = Caster()) Skills::SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMeleeSummonMultipleComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (_basicSkillDataWrapper.WorldEntity != nullptr && _basicSkillDataWrapper.WorldEntity->Transform != nullptr) {
            const Platform::Transform& t = *_basicSkillDataWrapper.WorldEntity->Transform;
            IBossSkillServices::Current().PlayPooledGfxAt(Settings().GfxCast.Gfx, t, t.LocalScale(), _attackSpeed);
        }
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        SummonUnit();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMeleeSummonMultipleComponent::SummonUnit() {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr || _spawnPoint == nullptr) return;
    // The counter moves before it is read. From 0 it becomes 1 (backward), then 2 (right), then 3,
    // which takes the default branch (left) and resets it to -1, so the next call reaches 0
    // (forward).
    ++teste;
    switch (teste) {
        case 0: newPos = t->Forward(); break;
        case 1: newPos = -t->Forward(); break;
        case 2: newPos = t->Right(); break;
        default:
            newPos = -t->Right();
            teste = -1;
            break;
    }
    // The unit direction is stretched by the boss's x scale before the random part is added:
    // facing (0, 0, 1) at scale 2 gives (0, 0, 2) plus the random vector.
    const Platform::Vector3 offset = newPos * t->LocalScale().x + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(10.0f);
    _summoner.Summon(offset, _attackSpeed);
}

void BossMeleeSummonMultipleComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    _summoner.CancelLatest();
    Finilize();
}

void BossMeleeSummonMultipleComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    services.BakeSkillSettings(Settings(), *_boss);
    // The unit of the boss's race is pooled with the level (one; its pool grows with the summons).
    if (_spawnPoint != nullptr) services.AddEntityToBeBaked(_spawnPoint->ToSpawn, 1);
}

void BossMeleeSummonMultipleComponent::Release() {
    // Pending summons are dropped first, because the summoner was set up with the spawn entry and
    // attribute list owned by the definition that is released below.
    _summoner.CancelAll();
    ReleaseCommon();
    Definition.Release();
    _spawnPoint = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
