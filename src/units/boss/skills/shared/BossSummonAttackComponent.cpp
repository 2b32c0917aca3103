/*
 * Brings units in around the boss when the skill's animation reaches its apply event. Setup writes
 * the boss's level and team into the spawn options and sets up _summoner with them. Cast then goes
 * straight to InnerCast for a player, while other controllers start _preCaster. InnerCast plays
 * the animated body, and the events of that animation drive the cast effect, the summons and the
 * freedom to cancel.
 */
#include "units/boss/skills/shared/BossSummonAttackComponent.h"

#include "core/util/CVRandom.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossSummonAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(true, true, false);
    // This is a reference into Definition, so the level and team below change the definition
    // itself and must be written before the summoner is set up with SpawnPoint.
    auto& options = Definition.SpawnPoint.Options;
    options.Level = _boss->UnitComponent.Level;
    options.OverrideTeam = true;
    options.TeamToSet = _boss->UnitComponent.Team;
    // The shape carries a pointer to AttributesToScale, not a copy, so the vector in Definition
    // has to outlive the summoner's use of it.
    _summoner.Setup(*_boss, Definition.SpawnPoint,
                    BossSummoner::Shape{&Definition.AttributesToScale, Definition.ScaleSize, Definition.SummonedLifeTime, false});
    if (_bossType.Controller != Bosses::BossController::Player) SetupFindAndFollow(_boss->WorldEntityComponent.Diameter, true);
    SetAttackSpeed();
    return true;
}

void BossSummonAttackComponent::Cast() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::Player) {
        InnerCast();
    } else if (_preCaster != nullptr) {
        _preCaster->Start();
    }
}

void BossSummonAttackComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    // Stays at Nothing until the can-move event sets Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossSummonAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        // Each pass draws its own offset: a quantity of 3 gives three separate points, and 0
        // summons nothing.
        for (int i = 0; i < Definition.QuantityToSpawn; ++i) SummonUnit();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossSummonAttackComponent::SummonUnit() {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr) return;
    // One offset serves both calls so that the effect marks the spot of its unit. The effect takes
    // a world position, while the summoner takes the bare offset.
    const Platform::Vector3 offset = Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(Definition.SpawnPoint.SpawnRadius);
    if (Definition.SpawnGfxId != 0) {
        IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.SpawnGfxId, t->Position() + offset, t->LocalScale(), 1.0f);
    }
    _summoner.Summon(offset, 1.0f);
}

void BossSummonAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    _summoner.CancelAll();
    Finilize();
}

void BossSummonAttackComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    services.BakeSkillSettings(Settings(), *_boss);
    if (Definition.SpawnGfxId != 0) services.AddGFXToBeBaked(Definition.SpawnGfxId, 1);
    services.AddEntityToBeBaked(Definition.SpawnPoint.ToSpawn, Definition.QuantityToSpawn);
}

void BossSummonAttackComponent::Release() {
    // Pending summons go first, because the summoner was set up with data from the Definition
    // released below.
    _summoner.CancelAll();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
