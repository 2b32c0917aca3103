#pragma once

#include "core/loop/IUpdatable.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/JumpExplodeDefinition.h"
#include "units/npc/skills/NpcAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks into range of its nearest enemy and leaps onto the ground under it: the flight runs
// from the animation's OnStartApply to its OnEndApply (the unscaled span, whatever the attack speed),
// the landing point is the nearest walkable point to the target at height 0, and OnSkillApply hits
// around the unit. The target's death ends the skill until the leap begins; from then on it runs to
// the animation's end.
class JumpExplodeComponent final : public NpcAttackSkill, public GameLoop::IUpdatable {
public:
    JumpExplodeDefinition Definition;

    JumpExplodeComponent() = default;
    JumpExplodeComponent(const JumpExplodeComponent& other) : NpcAttackSkill(other), IUpdatable(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    float FlightDuration() const { return _duration; }
    Platform::Vector3 LandingPoint() const { return _targetPosition; }
    bool IsFlying() const { return _registeredOnUpdate; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::JumpExplodeComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnApply() override;
    bool EndsOnTargetDeathWhileAttacking() const override { return true; }
    void OnAnimationEvent(int eventId) override;
    void OnCastEnded() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void OnStartAnimation();
    void StartFlight();
    void Land();

    bool _registeredOnUpdate = false;
    int _gfxInstance = 0;
    float _startTime = 0.0f;
    Platform::Vector3 _initialPosition;
    Platform::Vector3 _targetPosition;
    float _duration = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
