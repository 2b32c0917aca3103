/*
 * Gives the boss controllers steps that keep no state of their own. UpdateEveryFrame refreshes a
 * boss's numbers and skill priorities, CanAct tells whether its status lets it act, Choose picks
 * from those priorities and MakeRoomFor ends the current cast where that is allowed. The group
 * pause and the death both go through StopBoss before they set their status. What the steps share
 * lives in the boss's components, chiefly the caster's Casting, CurrentSkill and Priorities.
 */
#include "units/boss/controllers/BossControllerRules.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Gameplay::Unit::Bosses {

using Skills::SkillUtil;

// Order matters: the cooldown reduction is read after the attributes are refreshed, so r reflects
// this pass, and the same r serves skills and trinkets. Priorities come last, so Choose works from
// this pass's list.
void BossControllerRules::UpdateEveryFrame(Boss& boss, bool onlyBasicAttacks) {
    AttributeUtil::UpdateAttributes(boss.AttributeComponent);
    AttributeUtil::UpdateLifeRegen(boss.AttributeComponent);
    const float r = SkillUtil::GetCooldownReductionValue(boss.AttributeComponent, boss.UnitComponent);
    SkillUtil::UpdateBossSkillCasterCooldowns(boss.SkillCasterComponent, r);
    SkillUtil::UpdateTrinketSkillCasterCooldowns(boss.SkillCasterComponent, r);
    SkillUtil::UpdateBossSkillCasterPriorities(boss.SkillCasterComponent, onlyBasicAttacks);
}

bool BossControllerRules::CanAct(const Boss& boss) {
    for (std::uint32_t blocking : {EntityStatus::Dead, EntityStatus::Stunned, EntityStatus::Paused}) {
        if (StatusUtil::HasStatus(boss.StatusComponent, blocking)) return false;
    }
    return true;
}

// Each boss is stopped before Paused is added, and handles whose boss is gone are skipped. A cast
// cut here is not resumed: UnpauseAll only removes the status.
void BossControllerRules::StopAndPauseAll(const BossList& bosses, std::int32_t options) {
    if (bosses == nullptr) return;
    bosses->StartIterator();
    while (bosses->Next()) {
        if (Boss* boss = bosses->Current().Get()) {
            StopBoss(*boss, options);
            StatusUtil::AddStatus(boss->StatusComponent, EntityStatus::Paused);
        }
    }
}

void BossControllerRules::UnpauseAll(const BossList& bosses) {
    if (bosses == nullptr) return;
    bosses->StartIterator();
    while (bosses->Next()) {
        if (Boss* boss = bosses->Current().Get()) StatusUtil::RemoveStatus(boss->StatusComponent, EntityStatus::Paused);
    }
}

void BossControllerRules::StopBoss(Boss& boss, std::int32_t options) {
    auto& caster = boss.SkillCasterComponent;
    if ((options & StopOption::Skill) != 0 && caster.Casting && caster.CurrentSkill != nullptr) caster.CurrentSkill->CancelCast();
    if ((options & StopOption::Movement) != 0) MovementUtil::StopMovement(boss.MovementComponent);
    if ((options & StopOption::Animation) != 0) AnimationUtil::StopAnimation(boss.AnimationComponent, AnimationUtil::DefaultState, 0.0f);
    auto& skills = BossSkills::IBossSkillServices::Current();
    // No option bit guards the last two steps, so even options 0 drops a carried unit and leaves
    // the heal list. The drop needs a position, so without a transform it is skipped.
    if (skills.IsCarrying(boss) && boss.GetTransform() != nullptr) skills.StopCarryingEntity(boss, boss.GetTransform()->Position());
    AliveUtil::UnregisterForHeal(boss.AliveComponent);
}

// Null means either that nothing was chosen or that the chosen skill is not a boss skill, as the
// pointer cast then yields null.
Skills::IBossSkillComponent* BossControllerRules::Choose(Boss& boss, Skills::HighestPrioritySkillChooser& chooser) {
    const Skills::SkillChoosen chosen = chooser.ChooseSkill(boss, boss.SkillCasterComponent.Priorities);
    if (!chosen.HasValue) return nullptr;
    return dynamic_cast<Skills::IBossSkillComponent*>(chosen.Skill);
}

// Only clears the way; it does not start the chosen skill. While A is being cast, choosing A
// returns false and A runs on; choosing B cancels A and returns true if A's current cancelation
// type allows it, otherwise returns false with A untouched.
bool BossControllerRules::MakeRoomFor(Boss& boss, Skills::IBossSkillComponent& chosen) {
    auto& caster = boss.SkillCasterComponent;
    if (!caster.Casting || caster.CurrentSkill == nullptr) return true;
    if (caster.CurrentSkill == &chosen) return false;
    if (!SkillUtil::CanSkillBeCancelledBy(caster.CurrentSkill->GetCurrentCancelationType(), Skills::BossSkillCancelationType::BetterSkillToCast)) {
        return false;
    }
    caster.CurrentSkill->CancelCast();
    return true;
}

void BossControllerRules::Die(Boss& boss) {
    StopBoss(boss, DeathStopOptions);
    StatusUtil::AddStatus(boss.StatusComponent, EntityStatus::Dead);
    World::WorldManager::RemoveEntity(boss.WorldEntityComponent);
    AnimationUtil::PlayAnimationWithDefaultTransition(boss.AnimationComponent, boss.AliveComponent.DeathAnimationName, 1.0f);
    if (auto* gfx = boss.AliveComponent.DeathGfx.Get(); gfx != nullptr && boss.GetTransform() != nullptr) {
        IBossControllerServices::Current().PlayPooledGfxAtPosition(gfx->GetTransform(), boss.GetTransform()->Position(),
                                                                   boss.GetTransform()->LocalScale(), 1.0f);
    }
    ApplicableEffectManager::RemoveAllApplicableEffect(boss.ApplicableEffectComponent);
}

void BossControllerRules::ResetToOriginal(Boss& boss) {
    AttributeUtil::ResetAttributesToOriginal(boss.AttributeComponent);
    StatusUtil::ResetStatusToOriginal(boss.StatusComponent);
}

}  // namespace Corvane::Gameplay::Unit::Bosses
