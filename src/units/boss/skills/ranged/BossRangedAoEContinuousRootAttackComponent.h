#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/ranged/BossRangedAoEContinuousRootAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Places a lasting area on the aimed ground point at the apply event. One interval after it is
// placed and then every interval (both divided by the attack speed) the area hurts the enemies in it
// once and roots each one it does not kill until the area ends; when a tick and the end fall in one
// frame, the end wins. Areas of several casts run side by side, each with its own clock and effect;
// the skill is on the frame loop exactly while one lives. Releasing the skill ends its areas.
class BossRangedAoEContinuousRootAttackComponent final : public BossSkillComponentOf<BossRangedAoEContinuousRootAttackDefinition>,
                                                         public GameLoop::IUpdatable,
                                                         public IDamageCallback {
public:
    struct AoEContinuousRootInstance {
        float NextTickTime = 0.0f;
        float EndTime = 0.0f;
        Platform::Vector3 Position;
        GfxUse GfxInstance;
    };

    BossRangedAoEContinuousRootAttackComponent() : BossSkillComponentOf(RangedSkillComponentIds::BossRangedAoEContinuousRootAttackComponent) {}
    BossRangedAoEContinuousRootAttackComponent(const BossRangedAoEContinuousRootAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable(), IDamageCallback() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult result) override;

    const std::vector<AoEContinuousRootInstance>& Areas() const { return _instances; }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void PlaceArea();
    void DoDamageAndRoot(Platform::Vector3 position, float timeLeft);
    void EndAllAreas();

    bool _registeredOnUpdate = false;
    std::vector<AoEContinuousRootInstance> _instances;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
