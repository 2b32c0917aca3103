#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A rain of lobbed shots: each apply event starts a rain that lives Duration / attack speed seconds,
// whatever happens to the cast; each rain shoots at most once a frame, ProjectileInterval / attack
// speed after its start and then 0.5 to 1.5 intervals apart, from 25 units up near the boss onto a
// random point within AttackRange, under a filling ground marker. Rains from several casts run side
// by side; the skill is on the frame loop exactly while one runs.
class BossMageProjectileFromAboveAttackComponent final : public BossSkillComponentOf<BossMageProjectileFromAboveAttackDefinition>,
                                                         public GameLoop::IUpdatable,
                                                         public IBossProjectileSkill {
public:
    static constexpr float StartHeight = 25.0f;
    static constexpr float StartSpread = 4.0f;
    static constexpr int WarmRains = 3;

    struct ProjectileFromAboveInstance {
        float NextTickTime = 0.0f;
        float EndTime = 0.0f;
    };

    BossMageProjectileFromAboveAttackComponent()
        : BossSkillComponentOf(BossSkillComponentIds::BossMageProjectileFromAboveAttackComponent) {}
    BossMageProjectileFromAboveAttackComponent(const BossMageProjectileFromAboveAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable(), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

    const std::vector<ProjectileFromAboveInstance>& Rains() const { return _instances; }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    void ShootProjectile();

    bool _registeredOnUpdate = false;
    std::vector<ProjectileFromAboveInstance> _instances;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
