/*
 * Works in two steps joined by _hole: OnPreCasterComplete picks the target, starts the clip and
 * the cooldown and turns the boss, and the apply event later takes the target out and reports it.
 * Cast calls the first step directly, so the strike does not wait for aiming. No target, the
 * clip's end and a cancel all lead to FinishCast.
 */
#include "units/boss/skills/minigame/MinionHammerTimeComponent.h"

#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/minigame/IHammerTimeMinigame.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/Entity.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::SkillEventsIds;

bool MinionHammerTimeComponent::Setup() {
    // A missing boss still counts as a successful setup; Cast, CancelCast and Bake then return
    // early on the null _boss.
    if (!TakeBoss()) return true;
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(1);
    return true;
}

void MinionHammerTimeComponent::Cast() {
    if (_boss == nullptr) return;
    StartCast();
    OnPreCasterComplete();
}

void MinionHammerTimeComponent::OnPreCasterComplete() {
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) {
        FinishCast();
        return;
    }
    CombatUtil::GetEnemiesInArea(*_boss, BossPosition(), Range, *found);
    // Only the first entry is considered. If it is not a Unit::Entity the cast gives null and the
    // strike ends as if nothing were in reach.
    Unit::Entity* hole = found->Data.Count > 0 ? dynamic_cast<Unit::Entity*>(found->Data[0]) : nullptr;
    found->Data.Clear();
    if (hole == nullptr) {
        // Nothing in reach: the cast ends at once, costing nothing.
        FinishCast();
        return;
    }
    _hole = hole;
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    PlayTimeline(DEFAULT_ANIMATION_SPEED);
    MovementUtil::StopMovement(_boss->MovementComponent);
    StartCooldown();
    if (_boss->GetTransform() != nullptr && hole->GetTransform() != nullptr) {
        Platform::Vector3 toHole = hole->GetTransform()->Position() - BossPosition();
        // Dropping the height keeps the boss upright: an offset of (3, -1, 4) becomes (3, 0, 4). A
        // zero offset has no direction, so the facing is then kept.
        toHole.y = 0.0f;
        if (toHole.sqrMagnitude() > 0.0f) _boss->GetTransform()->SetRotation(Platform::Quaternion::LookRotation(toHole));
    }
}

void MinionHammerTimeComponent::OnAnimationEvent(int eventId) {
    if (eventId != SkillEventsIds::OnSkillApply()) return;
    Unit::Entity* hole = _hole.Get();
    // Emptied before the report, so a further apply event in the same clip strikes nothing.
    _hole = {};
    IHammerTimeMinigame* minigame = IHammerTimeMinigame::Instance;
    HammerTimeMoleType mole = HammerTimeMoleType::NONE;
    // A hole without a mole (or a unit that is no hole) is struck in vain.
    if (hole != nullptr && minigame != nullptr && minigame->MoleIn(*hole, mole) && mole != HammerTimeMoleType::NONE) minigame->OnTakeHit(*hole);
}

void MinionHammerTimeComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(DEFAULT_ANIMATION_SPEED);
    _hole = {};
    FinishCast();
}

void MinionHammerTimeComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void MinionHammerTimeComponent::Release() {
    _hole = {};
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
