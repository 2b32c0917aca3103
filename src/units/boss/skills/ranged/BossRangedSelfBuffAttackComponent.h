#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/ranged/BossRangedHotSelfBuffAttackDefinition.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's buff of itself: at the apply event its attribute effects go on the boss, in order (and,
// for the healing kind, then its heal over time). A player's boss casts it at once; an AI boss first
// walks to its target. It neither aims nor turns the boss; cancelling before the apply puts nothing on.
template <class D, int BaseId>
class BossRangedSelfBuffComponentOf : public BossSkillComponentOf<D> {
public:
    BossRangedSelfBuffComponentOf() : BossSkillComponentOf<D>(BaseId) {}
    BossRangedSelfBuffComponentOf(const BossRangedSelfBuffComponentOf& other) : BossSkillComponentOf<D>(other) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { this->Finilize(); }
    void InnerCast() override;
};

using BossRangedSelfBuffAttackComponent =
    BossRangedSelfBuffComponentOf<BossRangedSelfBuffAttackDefinition, BossSkillComponentIds::BossRangedSelfBuffAttack>;
using BossRangedHotSelfBuffAttackComponent =
    BossRangedSelfBuffComponentOf<BossRangedHotSelfBuffAttackDefinition, BossSkillComponentIds::BossRangedHotSelfBuff>;

extern template class BossRangedSelfBuffComponentOf<BossRangedSelfBuffAttackDefinition, BossSkillComponentIds::BossRangedSelfBuffAttack>;
extern template class BossRangedSelfBuffComponentOf<BossRangedHotSelfBuffAttackDefinition, BossSkillComponentIds::BossRangedHotSelfBuff>;

}  // namespace Corvane::Gameplay::Unit::BossSkills
