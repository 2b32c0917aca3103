/*
 * A boss skill without any effect of its own: it counts its casts and cancels and drives the
 * casting state and cooldown for a test to observe.
 */
#include "support/TestBossSkill.h"

#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay::Unit;

TestBossSkill::TestBossSkill(int componentId, int activeSkillId, bool basic, int priority, float cooldown) : BossSkillComponent(componentId) {
    Definition.ActiveSkillId = activeSkillId;
    Definition.Settings.IsBasicAttack = basic;
    Definition.Settings.DefaultPriority = priority;
    Definition.Settings.Cooldown = cooldown;
}

void TestBossSkill::Cast() {
    ++Casts;
    // The call is counted even before set-up, but no cast or cooldown starts.
    if (!IsSetUp()) return;
    StartCast();
    _cancelationType = CastCancelationType;
    if (auto* caster = Caster()) Skills::SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
    // An instant skill ends here, after its cooldown was started.
    if (!StaysCasting) Finilize();
}

void TestBossSkill::CancelCast() {
    ++Cancels;
    Finilize();
}

void TestBossSkill::Finish() { Finilize(); }

}  // namespace TestSupport
