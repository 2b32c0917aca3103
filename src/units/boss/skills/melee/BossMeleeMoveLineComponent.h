#pragma once

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/melee/BossMeleeMoveLineDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A charge: the boss turns to the aimed direction and its charge animation carries it forward up to
// AttackRange, as far as the ground is walkable in a straight line; at intervals it hurts the enemies
// around it that this charge has not hurt yet. It ends when the distance is covered, or, should the
// boss be held in place, once the charge clip's time (divided by the attack speed) has passed.
class BossMeleeMoveLineComponent final : public BossSkillComponentOf<BossMeleeMoveLineDefinition>, public GameLoop::IUpdatable {
public:
    BossMeleeMoveLineComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeMoveLineComponent) {}
    BossMeleeMoveLineComponent(const BossMeleeMoveLineComponent& other) : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    float DistanceToMove() const;

protected:
    void OnPreCasterComplete() override;

private:
    void Finilize();

    bool _registeredOnUpdate = false;
    float _distanceToMoveSqrd = 0.0f;
    Platform::Vector3 _initialPos;
    float _nextDamageTime = 0.0f;
    float _endTime = 0.0f;
    GfxUse _gfxInstance;
    Collections::CVHash _hittedEntities{5};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
