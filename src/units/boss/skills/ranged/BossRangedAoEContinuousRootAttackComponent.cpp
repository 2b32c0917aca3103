/*
 * Turns each apply event into an entry of _instances and works through the entries from the frame
 * loop, independently of the cast that made them. PlaceArea adds an entry and registers for
 * updates; OnUpdate ticks or removes entries and unregisters once none is left. A tick writes the
 * root's duration into the shared Definition and deals damage, and OnDidDamage then applies that
 * root to the survivors. Damage can release the skill, so OnUpdate checks its state again after
 * each tick.
 */
#include "units/boss/skills/ranged/BossRangedAoEContinuousRootAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

namespace {
// Room for the areas of a few overlapping casts, so placing one allocates nothing.
constexpr std::size_t AreasReserved = 4;
}  // namespace

bool BossRangedAoEContinuousRootAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    // Scaled first, because both aiming setups below pass AttackRange on.
    ScaleAttackRange(damage);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    _instances.clear();
    _instances.reserve(AreasReserved);
    SetAttackSpeed();
    return true;
}

void BossRangedAoEContinuousRootAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossRangedAoEContinuousRootAttackComponent::OnPreCasterComplete() {
    // The cast counts as not cancellable from here until the can-move event sets the type to
    // Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossRangedAoEContinuousRootAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        PlaceArea();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossRangedAoEContinuousRootAttackComponent::PlaceArea() {
    if (_preCaster == nullptr || _boss->GetTransform() == nullptr) return;
    const float now = Platform::Time::time();
    // Copied at this moment, so the area stays where it was placed when the next cast aims
    // elsewhere.
    const Platform::Vector3 at = _preCaster->TargetCastVector();
    AoEContinuousRootInstance area;
    // With Duration 4, DamageInterval 1 and attack speed 2, an area placed at time 10 first ticks
    // at 10.5 and ends at 12: a faster boss gets the same ticks in less time.
    area.NextTickTime = now + Definition.DamageInterval / _attackSpeed;
    area.EndTime = now + Definition.Duration / _attackSpeed;
    area.Position = at;
    area.GfxInstance = IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.LoopGfxId, at, _boss->GetTransform()->LocalScale(), _attackSpeed);
    _instances.push_back(area);
    // The flag keeps a second overlapping area from registering the skill again.
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossRangedAoEContinuousRootAttackComponent::OnUpdate() {
    if (_boss == nullptr) {
        EndAllAreas();
        return;
    }
    // The index moves on only at the bottom of the loop, after an area that stays; removing one
    // leaves it where it is.
    for (std::size_t i = 0; i < _instances.size();) {
        AoEContinuousRootInstance& area = _instances[i];
        if (area.EndTime <= Platform::Time::time()) {
            IBossSkillServices::Current().StopGfx(area.GfxInstance, false);
            // The area behind it moves into its place and is examined next.
            _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // An area ticks at most once a frame, and its next tick is counted from the frame in which
        // this one ran. With a step of 0.5, a tick due at 10.5 but run at 10.6 is followed by one
        // at 11.1, so a long frame delays ticks and does not bunch them.
        if (area.NextTickTime <= Platform::Time::time()) {
            // The time left is above zero, since the end check has just failed: a tick at 10.5 in
            // an area ending at 12 roots for 1.5 seconds. The position is passed by value and so
            // survives changes to the list during the call.
            DoDamageAndRoot(area.Position, area.EndTime - Platform::Time::time());
            // A kill may end the level and release this skill inside the damage call.
            if (_boss == nullptr || i >= _instances.size()) return;
            // Stored back into the area itself, so the next tick waits its interval.
            _instances[i].NextTickTime = Platform::Time::time() + Definition.DamageInterval / _attackSpeed;
        }
        ++i;
    }
    if (_instances.empty() && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossRangedAoEContinuousRootAttackComponent::DoDamageAndRoot(Platform::Vector3 position, float timeLeft) {
    // OnDidDamage receives no duration, so it travels through the shared definition. It has to be
    // set before the damage call, and each tick overwrites what another area left there.
    Definition.Root.Duration = timeLeft;
    DamageInAreaWrapper wrapper = MakeArea(position, Definition.DamageSettings);
    CombatUtil::DealDamageInRadiusAndNotify(*this, wrapper);
}

void BossRangedAoEContinuousRootAttackComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult result) {
    // The boss is checked for each receiver, because the death of an earlier one in the same call
    // may have released the skill.
    if (_boss == nullptr || receiver == nullptr || result.KilledReceiver || receiver->Entity() == nullptr) return;
    auto* effects = receiver->Entity()->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects != nullptr) ApplicableEffectManager::ApplyRoot(*effects, Definition.Root);
}

void BossRangedAoEContinuousRootAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // Areas already placed live on.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossRangedAoEContinuousRootAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    if (Definition.LoopGfxId != 0) IBossSkillServices::Current().AddGFXToBeBaked(Definition.LoopGfxId, 1);
}

void BossRangedAoEContinuousRootAttackComponent::EndAllAreas() {
    for (const AoEContinuousRootInstance& area : _instances) IBossSkillServices::Current().StopGfx(area.GfxInstance, false);
    _instances.clear();
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossRangedAoEContinuousRootAttackComponent::Release() {
    // The areas end with the skill: their effects stop and the frame loop lets go of it.
    EndAllAreas();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
