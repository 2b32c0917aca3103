#pragma once

#include <functional>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/RangedBlinkAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Components {
class ApplicableEffectComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks into range of its nearest enemy, remembers where the target stands and casts; the
// apply event makes it vanish (when the skill hides it: renderers and shadow off, out of the world
// grid), unable to move, while a gauge fills on the spot; then it comes out there, strikes everything
// around and the cast ends. A cancel during the warm-up brings it back where it stands, without a
// strike. A cast animation without its apply event ends with the animation.
//
// Lifetime contract: every end of the cast (Release included) cancels the strike timer and undoes the
// stealth; the renderers and the shadow are held weakly.
class RangedBlinkAttackComponent final : public NpcAttackSkill {
public:
    RangedBlinkAttackDefinition Definition;

    RangedBlinkAttackComponent() = default;
    RangedBlinkAttackComponent(const RangedBlinkAttackComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    void Bake() override;

    bool IsBlinking() const { return _currentWaitForSeconds.InstanceId != 0; }
    bool IsInStealth() const { return _isInStealth; }
    Platform::Vector3 TargetPosition() const { return _targetPosition; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedBlinkExplodeOnTargetAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnAttackStarted() override;
    void OnAnimationEvent(int eventId) override;
    void OnAnimationEnded() override;
    void OnApply() override { StartBlinking(); }
    void OnCastEnded() override;
    float EndSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void StartBlinking();
    void BlinkExplode();
    // Hides or shows the model and shadow, and takes the unit off or puts it back on the grid (onGrid).
    void SetStealth(bool hidden, bool onGrid);
    void SetShouldMove(bool value);

    Components::ApplicableEffectComponent* _applicableEffectComponent = nullptr;
    bool _isInStealth = false;
    std::vector<Platform::ObjectRef<Platform::Renderer>> _meshRenderers;
    Platform::ObjectRef<Platform::Transform> _shadow;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
    // The strike the warm-up timer calls, made at set-up (none once released).
    std::function<void()> _explosionMethod;
    Platform::Vector3 _targetPosition;
};

}  // namespace Corvane::Gameplay::Unit::Npc
