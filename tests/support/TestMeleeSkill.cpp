/*
 * A melee attack driven by animation. Cast picks a target, starts the cooldown and plays the clip;
 * the clip's apply event deals the damage, and its end, a change of target or a cancel leads to
 * Finish. The wrapper filled by Setup holds the caster's components and the callbacks, so Setup
 * must succeed before a cast can do anything.
 */
#include "support/TestMeleeSkill.h"

#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay::Unit;
using Skills::SkillUtil;

// Only the definition and animation are carried over from the other skill. The wrapper is left out
// because its callbacks hold the original's this pointer, so a copy needs its own Setup.
TestMeleeSkill::TestMeleeSkill(const TestMeleeSkill& other) : EntityComponentBase(other), Definition(other.Definition), Animation(other.Animation) {}

bool TestMeleeSkill::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _wrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { OnAnimationFinished(); },
        Corvane::Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &TestMeleeSkill::OnTargetChange));
    // The scaled value replaces the configured one, and Cast uses it for both the target search
    // and the distance check.
    if (_wrapper.WorldEntity != nullptr) Definition.Range = SkillUtil::ScaledAttackRange(*_wrapper.WorldEntity, Definition.Range);
    return _wrapper.Combatant != nullptr && _wrapper.SkillCaster != nullptr;
}

void TestMeleeSkill::Release() {
    // The cast has to end before the wrapper is released, because Finish still works through the
    // wrapper's components.
    if (_casting) CancelCast();
    SkillUtil::ReleaseBasicSkillDataWrapper(_wrapper);
}

bool TestMeleeSkill::IsAvailable() {
    IEntity* owner = Entity();
    return owner != nullptr && SkillUtil::IsSkillAvailable(*owner, true, _cooldown);
}

Skills::SkillPriority TestMeleeSkill::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

// Falls back to 1 when the attributes or the unit are missing, so Finish can still ask for a speed
// on an incomplete wrapper.
float TestMeleeSkill::AttackSpeed() const {
    if (_wrapper.AttributeComponent == nullptr || _wrapper.Unit == nullptr) return 1.0f;
    return CombatUtil::GetCurrentAttackSpeed(*_wrapper.AttributeComponent, _wrapper.Unit->GetLevel(), _wrapper.StatusComponent);
}

void TestMeleeSkill::Cast() {
    IEntity* owner = Entity();
    if (owner == nullptr || _wrapper.Combatant == nullptr || _wrapper.WorldEntity == nullptr) return;
    const auto position = _wrapper.WorldEntity->Transform->Position();
    if (!SkillUtil::FindNearestTarget(*owner, *_wrapper.Combatant, position, Definition.Range)) return;
    IEntity* target = CombatUtil::GetCurrentTarget(*_wrapper.Combatant);
    auto* targetWorld = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent)
                                          : nullptr;
    // The chosen target is measured again from the caster's position. With a range of 3, a target
    // at distance 3 is accepted; one at 4 is dropped and the method returns with no cast or
    // cooldown started.
    if (targetWorld == nullptr || (targetWorld->Transform->Position() - position).magnitude() > Definition.Range) {
        CombatUtil::SetCurrentTarget(*_wrapper.Combatant, nullptr);
        return;
    }
    // Until this flag is set, a target-change callback does nothing, since CancelCast returns at
    // once. From here on such a change ends the attack.
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *_wrapper.SkillCaster, *_wrapper.Combatant, _wrapper.OnTargetChangeDelegate);
    _canBeCancelled = false;
    SkillUtil::LookAtTarget(*_wrapper.Combatant, *_wrapper.WorldEntity);
    const float speed = AttackSpeed();
    SkillUtil::StartSkillCooldown(*_wrapper.SkillCaster, speed, *this);
    SkillUtil::PlaySkillAnimation(_wrapper, Animation, speed);
}

// The target is read when the event arrives, not remembered from Cast. If it is gone or already
// dead the swing deals no damage and Hits stays as it was.
void TestMeleeSkill::OnAnimationEvent(int eventId) {
    if (eventId != Skills::SkillEventsIds::OnSkillApply()) return;
    IEntity* target = CombatUtil::GetCurrentTarget(*_wrapper.Combatant);
    if (target == nullptr) return;
    auto* alive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr || AliveUtil::IsDead(*target)) return;
    // A copy is changed, so the source position of one hit is not written into the shared
    // definition.
    DamageOptions options = Definition.Damage;
    options.DamageSource = _wrapper.WorldEntity->Transform->Position();
    CombatUtil::DoDamage(*_wrapper.Combatant, *alive, options);
    ++Hits;
}

void TestMeleeSkill::OnAnimationFinished() { Finish(); }

void TestMeleeSkill::OnTargetChange(Components::CombatantComponent*) { CancelCast(); }

void TestMeleeSkill::CancelCast() {
    if (!_casting) return;
    Finish();
}

// Common end for completed and cancelled casts. The flag is cleared first, so if clearing the
// target below calls back into OnTargetChange, CancelCast stops there instead of entering Finish
// again.
void TestMeleeSkill::Finish() {
    _casting = false;
    _canBeCancelled = true;
    SkillUtil::CancelBasicSkillDataWrapper(_wrapper, AttackSpeed());
    if (_wrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_wrapper.SkillCaster);
    if (_wrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_wrapper.Combatant, nullptr);
}

}  // namespace TestSupport
