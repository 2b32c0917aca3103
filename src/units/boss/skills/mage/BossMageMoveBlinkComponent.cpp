/*
 * Turns the next moves of a boss into instant jumps by putting Blink in place of the controller's
 * go-to-position method. The apply event installs it and adds to _blinksLeft; each successful jump
 * spends one, and at zero the carrier is unlocked and the walking method put back. The method slot
 * is shared by all bosses of a controller kind, so HookOwners records whose blink is in it and a
 * skill takes out only its own. The carrier lock is taken when the cast body starts, before any
 * blink is granted.
 */
#include "units/core/rules/BossControllerUtil.h"
#include "units/boss/skills/mage/BossMageMoveBlinkComponent.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "units/UnitContext.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageMoveBlinkComponent::Setup() {
    // The function captures this, so it must not stay in a controller's hook after the component
    // is gone; Release and RestoreHook see to that. The _boss test turns a call into nothing when
    // the skill holds no boss.
    _blinkMethod = [this](Bosses::Boss& boss, Platform::Vector3 target) {
        if (_boss != nullptr) Blink(boss, target);
    };
    if (!TakeBoss()) return false;
    SetupBasicWrapper(true, true, false);
    // The definition has no range for this skill, so the AI's approach distance is the boss's own
    // diameter.
    if (_bossType.Controller == Bosses::BossController::AI) SetupFindAndFollow(_boss->WorldEntityComponent.Diameter, true);
    _blinksLeft = 0;
    _applied = false;
    SetAttackSpeed();
    return true;
}

bool BossMageMoveBlinkComponent::IsAI() const { return _bossType.Controller == Bosses::BossController::AI; }

void BossMageMoveBlinkComponent::Cast() {
    if (_boss == nullptr) return;
    if (IsAI()) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossMageMoveBlinkComponent::InnerCast() {
    _boss->CarrierComponent.Locked = true;
    // Reset for each cast, so that CancelCast can tell a cast stopped before its apply event from
    // one that has already granted its blinks.
    _applied = false;
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMageMoveBlinkComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (Settings().GfxCast.Gfx != 0) PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        _applied = true;
        if (Definition.Blinks <= 0) {
            // Nothing granted: nothing to spend, so carrying is not held off.
            if (_blinksLeft <= 0) UnlockCarrier(*_boss);
            return;
        }
        InstallHook();
        // Added rather than assigned, so blinks left from an earlier cast are kept: with 1 left
        // and Blinks at 2 the boss has 3. Installing the hook again over this skill's own method
        // changes nothing.
        _blinksLeft += Definition.Blinks;
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

BossMageMoveBlinkComponent::HookOwners& BossMageMoveBlinkComponent::Owners() { return UnitContext::StateOf<HookOwners>(); }

// An owned hook holds a method that points at a skill of the ending fight, so it is set back to
// the walk here. A hook without an owner is left as it is.
BossMageMoveBlinkComponent::HookOwners::~HookOwners() {
    if (AI != nullptr) Controllers::AIBossController::GoToPositionMethod() = Controllers::AIBossController::GoToPositionOriginalMethod();
    if (Player != nullptr) Controllers::BossController::GoToPositionMethod() = Controllers::BossController::GoToPositionOriginalMethod();
}

// The last skill to install wins: it replaces both the method and the owner, after which
// RestoreHook on the earlier skill finds another owner and leaves the hook alone.
void BossMageMoveBlinkComponent::InstallHook() {
    HookOwners& owners = Owners();
    if (IsAI()) {
        Controllers::AIBossController::GoToPositionMethod() = _blinkMethod;
        owners.AI = this;
    } else {
        Controllers::BossController::GoToPositionMethod() = _blinkMethod;
        owners.Player = this;
    }
}

void BossMageMoveBlinkComponent::RestoreHook() {
    HookOwners& owners = Owners();
    if (IsAI()) {
        // Another skill may have taken the hook since. Resetting it here would turn that skill's
        // pending blinks into walks.
        if (owners.AI != this) return;
        Controllers::AIBossController::GoToPositionMethod() = Controllers::AIBossController::GoToPositionOriginalMethod();
        owners.AI = nullptr;
    } else {
        if (owners.Player != this) return;
        Controllers::BossController::GoToPositionMethod() = Controllers::BossController::GoToPositionOriginalMethod();
        owners.Player = nullptr;
    }
}

void BossMageMoveBlinkComponent::UnlockCarrier(Bosses::Boss& boss) { boss.CarrierComponent.Locked = false; }

void BossMageMoveBlinkComponent::Blink(Bosses::Boss& boss, Platform::Vector3 targetPosition) {
    if (_boss == nullptr || _boss->GetTransform() == nullptr) return;
    MovementUtil::StopMovement(boss.MovementComponent);
    auto& services = IBossSkillServices::Current();
    Platform::Vector3 destination;
    // In a ranked level the jump is limited to the straight line towards the target and to its
    // distance: from (0, 0, 0) to (6, 0, 8) the service gets direction (0.6, 0, 0.8) and length
    // 10. Elsewhere the walkable point nearest to the target is used, whatever lies between.
    if (services.IsRankedLevel()) {
        const Platform::Vector3 from = _boss->GetTransform()->Position();
        const Platform::Vector3 toTarget = targetPosition - from;
        // A tap on the boss itself has no direction: the boss stays, and the blink is not spent.
        if (!(toTarget.sqrMagnitude() > 0.0f)) return;
        destination = services.GetMaxPointAtStraightLine(from, toTarget.normalized(), toTarget.magnitude());
    } else {
        destination = services.GetNearestWalkablePosition(targetPosition);
    }
    // A refused jump returns before the auto-attack delay, the count and the effects, so it costs
    // no blink. The walk in progress has been stopped all the same.
    if (!MovementUtil::BlinkToPosition(boss.MovementComponent, destination)) return;
    BossSetupParts delayed;
    delayed.NextAutoAttackTime = &boss.NextAutoAttackTime;
    BossControllerUtil::DelayNextAutoAttack(delayed);
    _blinksLeft -= 1;
    if (Definition.GfxToPlayOnBlink != 0) {
        services.PlayPooledGfxAtPosition(Definition.GfxToPlayOnBlink, destination, _boss->GetTransform()->LocalScale(), 1.0f);
    }
    if (!Definition.AnimationToPlayOnBlink.empty()) {
        AnimationUtil::PlayAnimationWithDefaultTransition(boss.AnimationComponent, Definition.AnimationToPlayOnBlink, 1.0f);
    }
    // With 2 blinks pending, the first jump leaves 1 and returns here with lock and hook kept; the
    // second leaves 0 and goes on to give both back.
    if (_blinksLeft > 0) return;
    UnlockCarrier(boss);
    RestoreHook();
}

void BossMageMoveBlinkComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    // Cancelled before its apply event, the cast granted nothing: carrying is not held off for blinks
    // that will never come. Blinks already pending keep the lock until they are spent.
    if (!_applied && _blinksLeft <= 0) UnlockCarrier(*_boss);
    Finilize();
}

void BossMageMoveBlinkComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    if (Definition.GfxToPlayOnBlink != 0) IBossSkillServices::Current().AddGFXToBeBaked(Definition.GfxToPlayOnBlink, 2);
}

void BossMageMoveBlinkComponent::Release() {
    // RestoreHook chooses the hook by controller kind and the unlock needs the boss, so both run
    // before ReleaseCommon. The lock is lifted here because pending blinks will no longer be
    // spent.
    if (_boss != nullptr) {
        RestoreHook();
        if (_blinksLeft > 0) UnlockCarrier(*_boss);
    }
    _blinksLeft = 0;
    ReleaseCommon();
    Definition.Release();
    _blinkMethod = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
