#pragma once

#include <memory>
#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeLineRangeDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A shock wave: at the apply event a damage circle starts at the boss and travels straight to a point
// AttackRange ahead in Duration seconds, hurting each enemy it touches at most once. Waves outlive
// the cast and travel independently; a wave of no duration ends at its first update.
class BossMeleeLineRangeComponent final : public BossSkillComponentOf<BossMeleeLineRangeDefinition>, public GameLoop::IUpdatable {
public:
    static constexpr int WarmWaves = 2;

    struct LineRangeInstance {
        Platform::Vector3 CurrentPosition;
        Platform::Vector3 TargetPosition;
        Platform::Vector3 InitialPosition;
        float StartTime = 0.0f;
        float NextTickTime = 0.0f;
        Collections::CVHash HittedEntities{5};
    };

    BossMeleeLineRangeComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeLineRangeComponent) {}
    BossMeleeLineRangeComponent(const BossMeleeLineRangeComponent& other) : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int RunningWaves() const { return static_cast<int>(_instances.size()); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void ValidateCollisions(LineRangeInstance& wave);
    void FreeInstance(std::size_t index);

    bool _registeredOnUpdate = false;
    std::vector<std::unique_ptr<LineRangeInstance>> _instances;
    std::vector<std::unique_ptr<LineRangeInstance>> _instancePool;
    Platform::Vector3 _targetPosition;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
