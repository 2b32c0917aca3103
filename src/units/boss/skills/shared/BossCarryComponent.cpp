#include "units/boss/skills/shared/BossCarryComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

bool BossCarryComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(true, true, true);
    SetupFindAndFollow(0.0f, false);
    return true;
}

void BossCarryComponent::Cast() { StartPreCasterAndCast(false); }

void BossCarryComponent::OnPreCasterComplete() {
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    if (target == nullptr) {
        // The target went during the approach: nothing to look at or lift.
        EndSkillCast();
        return;
    }
    if (!target->HasFlag(EntityContraint::CanBeCarried)) {
        // The player's boss stays on the skill until a tap or a cancel ends it; a boss the AI drives
        // hears no tap, so its cast ends here rather than holding it for the rest of the level.
        if (_boss->UnitComponent.BossType.Controller != Bosses::BossController::Player) EndSkillCast();
        return;
    }
    LookAtCurrentTarget();
    MovementUtil::StopMovement(_boss->MovementComponent);
    auto& services = IBossSkillServices::Current();
    services.HideWeaponsInstant(*_boss);
    AnimationUtil::StopAnimationAndGoToDefaults(_boss->AnimationComponent, 1.0f);
    services.StartCarryingEntity(*_boss, *target);
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    EndSkillCast();
}

void BossCarryComponent::EndSkillCast() { FinishCast(); }

void BossCarryComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(1.0f);
    EndSkillCast();
}

void BossCarryComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossCarryComponent::Release() { ReleaseCommon(); }

}  // namespace Corvane::Gameplay::Unit::BossSkills
