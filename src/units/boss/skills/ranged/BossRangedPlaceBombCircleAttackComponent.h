#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/ranged/BossRangedPlaceBombCircleAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"
#include "units/core/placeables/IBombExplosionCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A ring of bombs around the boss at the apply event: bomb i of n lies (i + 1) × 360 / n degrees
// (clockwise seen from above) from the boss's facing at the ring's distance, facing outwards; the
// last lies straight ahead and the boss keeps its facing. A player's boss lays it where it stands,
// an AI boss first walks to its target. The bombs outlive the cast and come back when done.
class BossRangedPlaceBombCircleAttackComponent final : public BossSkillComponentOf<BossRangedPlaceBombCircleAttackDefinition>,
                                                       public Placeables::IBombExplosionCallback {
public:
    BossRangedPlaceBombCircleAttackComponent() : BossSkillComponentOf(RangedSkillComponentIds::BossRangedPlaceBombCircleAttack) {}
    BossRangedPlaceBombCircleAttackComponent(const BossRangedPlaceBombCircleAttackComponent& other)
        : BossSkillComponentOf(other), IBombExplosionCallback() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    void OnExplode(Placeables::Bomb& bomb) override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    bool IsAI() const { return _bossType.Controller != Bosses::BossController::Player; }
    void LayRing();
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
