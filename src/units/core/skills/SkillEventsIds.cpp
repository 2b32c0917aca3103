/*
 * Hashes six animation event names once, on first use, and lets each accessor read its id by
 * position in the shared array. The order of the array must match the indices in the accessors.
 * BakeAnimationEvents uses the same hash function, so baked event ids compare equal to these.
 */
#include "units/core/skills/SkillEventsIds.h"

#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Skills {

const std::array<int, 6>& SkillEventsIds::AllEvents() {
    static const std::array<int, 6> all = {SkillUtil::GetStringHash("OnStartAnimation"), SkillUtil::GetStringHash("OnStartApply"),
                                           SkillUtil::GetStringHash("OnSkillApply"),     SkillUtil::GetStringHash("OnEndApply"),
                                           SkillUtil::GetStringHash("OnCanMove"),        SkillUtil::GetStringHash("OnFootStep")};
    return all;
}

int SkillEventsIds::OnStartAnimation() { return AllEvents()[0]; }
int SkillEventsIds::OnStartApply() { return AllEvents()[1]; }
int SkillEventsIds::OnSkillApply() { return AllEvents()[2]; }
int SkillEventsIds::OnEndApply() { return AllEvents()[3]; }
int SkillEventsIds::OnCanMove() { return AllEvents()[4]; }
int SkillEventsIds::OnFootStep() { return AllEvents()[5]; }

}  // namespace Corvane::Gameplay::Unit::Skills
