/*
 * When a hired boss is added, looks up that boss and the player's boss and gives the hired one a
 * companion skill towards the player's. Nothing is kept between events, so an event that finds
 * either boss missing has no effect and is not retried.
 */
#include "level/flow/spawn/HiredBossCompanionOption.h"

#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/movement/CompanionComponent.h"

namespace Corvane::Gameplay::Level {

namespace {
using BossAction = Callbacks::Action<>;
using Unit::Controllers::AIBossController;
using Unit::Controllers::BossController;
}  // namespace

void HiredBossCompanionOption::Awake() {
    AIBossController::OnHiredBossAdded().Register(BossAction(this, &HiredBossCompanionOption::OnHiredBossSpawned));
    _registered = true;
}

void HiredBossCompanionOption::OnHiredBossSpawned() {
    Unit::Bosses::Boss* followed = BossController::PlayerControlledBoss();
    // The controller instance is checked before GetBoss is asked for the hired boss.
    if (followed == nullptr || AIBossController::Instance() == nullptr) return;
    Unit::Bosses::Boss* follower = AIBossController::GetBoss(Unit::Bosses::IBossControllerServices::Current().BossForHireId());
    // Guards against a boss that would follow itself, should both lookups give the same one.
    if (follower == nullptr || follower == followed) return;
    using Unit::Skills::SkillUtil;
    if (auto* skill = SkillUtil::CreateCompanionSkill(*followed, *follower, Companion)) {
        SkillUtil::AddDynamicSkillToBossCaster(follower->SkillCasterComponent, *skill);
    }
}

void HiredBossCompanionOption::OnDestroy() {
    if (!_registered) return;
    AIBossController::OnHiredBossAdded().Unregister(BossAction(this, &HiredBossCompanionOption::OnHiredBossSpawned));
    _registered = false;
}

}  // namespace Corvane::Gameplay::Level
