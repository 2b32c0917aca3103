#pragma once

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/ranged/BossRangedJumpExplodeAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A leap to the aimed point and a blast on landing. The boss glides in a straight line from the
// animation's start-apply event to its end-apply event (at the cast's attack speed); without both
// events it arrives at once. On a ranked level it lands at the farthest walkable point on the line
// towards the aim, elsewhere on the walkable point nearest to the aim. At the apply event every enemy
// around the boss is hurt. A cancel in the air leaves the boss where it is, with no blast.
class BossRangedJumpExplodeAttackComponent final : public BossSkillComponentOf<BossRangedJumpExplodeAttackDefinition>,
                                                   public GameLoop::IUpdatable {
public:
    BossRangedJumpExplodeAttackComponent() : BossSkillComponentOf(RangedSkillComponentIds::BossRangedJumpExplodeAttack) {}
    BossRangedJumpExplodeAttackComponent(const BossRangedJumpExplodeAttackComponent& other) : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    float LeapDuration() const;
    Platform::Vector3 LandingPoint() const { return _targetPosition; }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void TakeOff();
    void Blast();
    void Finilize();

    bool _registeredOnUpdate = false;
    float _startTime = 0.0f;
    float _scaledDuration = 0.0f;
    Platform::Vector3 _targetPosition;
    Platform::Vector3 _initialPosition;
    GfxUse _gfxInstance;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
