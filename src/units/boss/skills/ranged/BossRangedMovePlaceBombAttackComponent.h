#pragma once

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/ranged/BossRangedMovePlaceBombAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"
#include "units/core/placeables/IBombExplosionCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A straight dash towards the aim from the animation's start-apply event to its end-apply event (at
// the cast's attack speed), the boss's position blended along the line, laying a row of bombs: the
// first on the first frame, then one each time a further 1/count of the dash has passed. The count
// is range / gap scaled by the squared ratio of the dash's length to the full range, halves to even;
// a blocked dash is shorter and lays fewer. The bombs outlive the cast and come back when done.
class BossRangedMovePlaceBombAttackComponent final : public BossSkillComponentOf<BossRangedMovePlaceBombAttackDefinition>,
                                                     public GameLoop::IUpdatable,
                                                     public Placeables::IBombExplosionCallback {
public:
    static constexpr int BakedBombs = 5;

    BossRangedMovePlaceBombAttackComponent() : BossSkillComponentOf(RangedSkillComponentIds::BossRangedMovePlaceBombAttack) {}
    BossRangedMovePlaceBombAttackComponent(const BossRangedMovePlaceBombAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable(), IBombExplosionCallback() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    void OnExplode(Placeables::Bomb& bomb) override;

    // The bombs of a dash of squared length lengthSqr out of range, gap apart at full length.
    static float BombCount(float range, float gap, float lengthSqr);
    float BombQuantity() const { return _bombQuantity; }
    float DashDuration() const;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void StartDash();
    void Finilize();

    bool _registeredOnUpdate = false;
    float _bombQuantity = 0.0f;
    int _bombsLaid = 0;
    bool _arrived = false;
    float _nextBombPlacePerc = 0.0f;
    float _startTime = 0.0f;
    float _scaledDuration = 0.0f;
    Platform::Vector3 _targetPosition;
    Platform::Vector3 _initialPosition;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
