#pragma once

#include <functional>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeBlinkMultipleAttackDefinition.h"

namespace Platform {
class Renderer;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// A chain of blinks, one per attack animation: each picks an enemy within reach of the boss (never
// the one struck just before, so A, B, A may happen), marks it for the warm-up, then the boss is
// shown at it, plays the next animation and hurts everything around it. The chain ends early when no
// new enemy is in reach. The player's boss starts at once; the AI boss first walks into reach. Only
// the renderers shown at set-up are hidden and shown again.
class BossMeleeBlinkMultipleAttackComponent final : public BossSkillComponentOf<BossMeleeBlinkMultipleAttackDefinition> {
public:
    BossMeleeBlinkMultipleAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeBlinkMultipleAttackComponent) {}
    BossMeleeBlinkMultipleAttackComponent(const BossMeleeBlinkMultipleAttackComponent& other) : BossSkillComponentOf(other) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    // The entity id of each enemy struck in the running or last chain.
    const std::vector<int>& StruckIds() const { return _struck; }

protected:
    void InnerCast() override;

private:
    void StartAttack();
    void DoDamageAndStartAttack();
    void ToggleRenderers(bool status);

    int _lastTargetId = -1;
    Platform::Vector3 _targetPos;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSeconds;
    // The strike the warm-up timer calls, made at set-up so that a cast makes no delegate.
    std::function<void()> _doDamageMethod;
    int _gizmo = 0;
    int _currentAnimationIndex = 0;
    std::vector<Platform::ObjectRef<Platform::Renderer>> _bossRenderers;
    std::vector<int> _struck;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
