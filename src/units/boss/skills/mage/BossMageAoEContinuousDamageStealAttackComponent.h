#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageAoEContinuousDamageStealAttackDefinition.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A life-stealing area on the aimed point (the player's ground gauge, or the AI's target once in
// reach): it ticks one interval after it is placed and then every interval at the attack speed the
// skill last cast with, at most once a frame, until it ends; the end comes before the tick. Areas
// outlive their cast and its cancel; several run side by side, and the skill is on the frame loop
// exactly while one runs. A release stops their effects and leaves the frame loop.
class BossMageAoEContinuousDamageStealAttackComponent final : public BossSkillComponentOf<BossMageAoEContinuousDamageStealAttackDefinition>,
                                                              public GameLoop::IUpdatable,
                                                              public IDamageCallback {
public:
    static constexpr int WarmAreas = 4;

    struct AoEContinuousDotStealInstance {
        float NextTickTime = 0.0f;
        float EndTime = 0.0f;
        Platform::Vector3 Position;
        GfxUse GfxInstance;
    };

    BossMageAoEContinuousDamageStealAttackComponent()
        : BossSkillComponentOf(BossSkillComponentIds::BossMageAoEContinuousDamageStealAttackComponent) {}
    BossMageAoEContinuousDamageStealAttackComponent(const BossMageAoEContinuousDamageStealAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable(), IDamageCallback() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) override;

    const std::vector<AoEContinuousDotStealInstance>& Areas() const { return _instances; }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void PlaceArea(Platform::Vector3 at);
    void DoDamage(Platform::Vector3 position);
    void StopAreas();

    bool _registeredOnUpdate = false;
    std::vector<AoEContinuousDotStealInstance> _instances;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
