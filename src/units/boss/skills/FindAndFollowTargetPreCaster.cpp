/*
 * Walks a boss to its nearest target and hands over to the skill on arrival. Start picks the
 * target, begins the skill's cast and registers for arrival and target death; UpdatePath then
 * plans the walk again on a timer that it renews itself. The walk ends through OnReachTarget,
 * OnTargetChange or Cancel, and all three go through Finilize. It clears _following, the flag the
 * callbacks check, so one that comes late does nothing.
 */
#include "units/boss/skills/FindAndFollowTargetPreCaster.h"

#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::SkillUtil;

// The timer and both registrations call back into this object, so they have to be gone before it
// is.
FindAndFollowTargetPreCaster::~FindAndFollowTargetPreCaster() { Finilize(); }

void FindAndFollowTargetPreCaster::Setup(Skills::IBossSkillComponent& skill, std::function<void()> callback, std::function<void()> cancelCallback,
                                         Bosses::Boss& boss, float maxDistance, Skills::SkillCastPositionChooserType followType) {
    _skill = &skill;
    _callback = std::move(callback);
    _cancelCallback = std::move(cancelCallback);
    _boss = &boss;
    // Copied once: the choice of walking method in UpdatePath follows the controller the boss had
    // at Setup.
    _bossType = boss.UnitComponent.BossType;
    _maxDistance = maxDistance;
    _followType = followType;
    _onTargetDeath = Callbacks::Action<Components::CombatantComponent*>(this, &FindAndFollowTargetPreCaster::OnTargetChange);
    _onReachTarget = Callbacks::Action<>(this, &FindAndFollowTargetPreCaster::OnReachTarget);
    _updatePathMethod = [this] { UpdatePath(); };
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(4);
}

// While the target's transform exists this follows the target as it moves; afterwards it gives the
// place where the target stood on arrival.
Platform::Vector3 FindAndFollowTargetPreCaster::TargetCastVector() const {
    if (Platform::Transform* target = _targetTransform.Get()) return target->Position();
    return _reachedAt;
}

bool FindAndFollowTargetPreCaster::Start() {
    Bosses::Boss* boss = _boss.Get();
    if (boss == nullptr || _skill == nullptr || boss->GetTransform() == nullptr) return false;
    _targetTransform.Reset();
    auto& combatant = boss->CombatantComponent;
    // The search uses the combatant's range, not _maxDistance, which matters later for where to
    // stand. Without a target the result is false and the cancel callback is not called.
    if (!SkillUtil::FindNearestTarget(*boss, combatant, boss->GetTransform()->Position(), combatant.Range.CurrentValue)) return false;
    // Clears what an earlier walk left registered, so that a restart does not leave two timers or
    // two sets of listeners. It has to precede the registrations below, which it would otherwise
    // remove.
    Finilize();
    SkillUtil::StartBossSkillCast(*_skill, boss->SkillCasterComponent);
    SkillUtil::RegisterToTargetDeath(combatant, _onTargetDeath);
    boss->MovementComponent.OnReachTarget.Register(_onReachTarget);
    // Set before UpdatePath, which returns at once without it.
    _following = true;
    UpdatePath();
    return true;
}

void FindAndFollowTargetPreCaster::UpdatePath() {
    Bosses::Boss* boss = _boss.Get();
    if (!_following || boss == nullptr || !_updatePathMethod) return;
    // Armed before the position is chosen: if GetBestPosition finds the target gone, Finilize
    // cancels this new timer as well.
    _updatePathWaitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(UpdatePathInterval, _updatePathMethod);
    const Platform::Vector3 position = GetBestPosition();
    // The target may have gone while the position was chosen: the walk is then over.
    if (!_following) return;
    const auto& goTo = _bossType.Controller == Bosses::BossController::Player ? Controllers::BossController::GoToPositionMethod()
                                                                               : Controllers::AIBossController::GoToPositionMethod();
    // An installed method takes over the walking; otherwise the controller services do it.
    if (goTo) {
        goTo(*boss, position);
    } else {
        Bosses::IBossControllerServices::Current().GoToPosition(boss->MovementComponent, position);
    }
}

Platform::Vector3 FindAndFollowTargetPreCaster::GetBestPosition() {
    Bosses::Boss* boss = _boss.Get();
    const Platform::Vector3 own = boss != nullptr && boss->GetTransform() != nullptr ? boss->GetTransform()->Position() : Platform::Vector3{};
    IEntity* target = boss != nullptr ? CombatUtil::GetCurrentTarget(boss->CombatantComponent) : nullptr;
    if (target == nullptr) {
        // Ends the walk and tells the skill. The position returned next is not used, because
        // UpdatePath checks _following first.
        OnTargetChange(nullptr);
        return own;
    }
    const Platform::Vector3 chosen = SkillUtil::GetBestPositionToCast(*boss, *target, _maxDistance, 0.0f, _followType);
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (world == nullptr || world->Transform == nullptr) return chosen;
    // A place out of the skill's reach (the boss's own, for a chooser that casts from anywhere, when
    // the target stands far): the body would strike the air there and, with the target forced, start
    // again at once, for ever. The boss walks into reach first, on its side of the target.
    const Platform::Vector3 at = world->Transform->Position();
    Platform::Vector3 away = chosen - at;
    // Reach is measured on the flat, so a difference in height does not count.
    away.y = 0.0f;
    const float distance = away.magnitude();
    // A skill without a reach of its own (a carry) acts wherever it arrives.
    if (_maxDistance <= 0.0f || distance <= _maxDistance) return chosen;
    // Keeps the direction from the target but shortens the distance to ReachShare of the reach.
    // With a reach of 8 and the chosen place 20 away, away is scaled by ReachShare * 8 / 20, which
    // leaves ReachShare * 8. The distance exceeds a positive reach here, so the division is never
    // by zero.
    Platform::Vector3 inReach = at + away * (ReachShare * _maxDistance / distance);
    inReach.y = chosen.y;
    return inReach;
}

void FindAndFollowTargetPreCaster::OnReachTarget() {
    if (!_following) return;
    // Comes before the callbacks, so that one of them may call Start again without losing the new
    // registrations.
    Finilize();
    Bosses::Boss* boss = _boss.Get();
    IEntity* target = boss != nullptr ? CombatUtil::GetCurrentTarget(boss->CombatantComponent) : nullptr;
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent)
                                    : nullptr;
    // Arriving without a target, or at one that has no transform, counts as a cancel.
    if (world == nullptr || world->Transform == nullptr) {
        if (_cancelCallback) _cancelCallback();
        return;
    }
    _targetTransform = world->Transform;
    // Kept beside the transform because the target may disappear between arrival and the moment
    // the skill reads TargetCastVector.
    _reachedAt = world->Transform->Position();
    if (_callback) _callback();
}

// Unlike Cancel, which ends the walk silently, losing the target also reports to the skill through
// the cancel callback.
void FindAndFollowTargetPreCaster::OnTargetChange(Components::CombatantComponent*) {
    if (!_following) return;
    Finilize();
    if (_cancelCallback) _cancelCallback();
}

void FindAndFollowTargetPreCaster::Cancel() { Finilize(); }

// Runs at the end of a walk and also before one starts, so it has to cope with nothing being
// registered. The timer is cancelled ahead of the boss check, so it stops even when the boss is
// gone.
void FindAndFollowTargetPreCaster::Finilize() {
    _following = false;
    Tasks::WaitForSecondsManager::CancelInstance(_updatePathWaitForSeconds);
    _updatePathWaitForSeconds = {};
    Bosses::Boss* boss = _boss.Get();
    if (boss == nullptr) return;
    if (_onReachTarget) boss->MovementComponent.OnReachTarget.Unregister(_onReachTarget);
    SkillUtil::UnregisterFromTargetDeath(boss->CombatantComponent, _onTargetDeath);
}

void FindAndFollowTargetPreCaster::Release() {
    // Needs _boss and both delegates to unregister, so it runs before they are cleared. Afterwards
    // Start returns false until the next Setup.
    Finilize();
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    _boss.Reset();
    _skill = nullptr;
    _onTargetDeath = {};
    _onReachTarget = {};
    _updatePathMethod = nullptr;
    _callback = nullptr;
    _cancelCallback = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
