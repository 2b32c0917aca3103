#pragma once

#include <functional>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeBlinkAttackDefinition.h"

namespace Platform {
class Renderer;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// One blink: the boss turns invisible where it stands, a filling gauge marks the landing point for
// the warm-up (divided by the attack speed), then the boss is shown there, plays its attack and hurts
// every enemy within the damage radius. The player aims with an area gauge; the AI boss walks up to
// its nearest enemy and blinks onto it. In a ranked level the boss lands on the last walkable point
// of the straight line towards the aimed point, elsewhere on the walkable point nearest to it.
// Renderers that were hidden at set-up stay hidden.
class BossMeleeBlinkAttackComponent final : public BossSkillComponentOf<BossMeleeBlinkAttackDefinition> {
public:
    BossMeleeBlinkAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeBlinkAttackComponent) {}
    BossMeleeBlinkAttackComponent(const BossMeleeBlinkAttackComponent& other) : BossSkillComponentOf(other) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    Platform::Vector3 TargetPosition() const { return _targetPos; }

protected:
    void OnPreCasterComplete() override;

private:
    void DoDamage();
    void ToggleRenderers(bool status);

    std::vector<Platform::ObjectRef<Platform::Renderer>> _bossRenderers;
    std::vector<bool> _originalBossRenderersStatus;
    Platform::Vector3 _targetPos;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSeconds;
    // The strike the warm-up timer calls, made at set-up so that a cast makes no delegate.
    std::function<void()> _doDamageMethod;
    int _gizmo = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
