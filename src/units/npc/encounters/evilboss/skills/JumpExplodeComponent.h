#pragma once

#include "core/loop/IUpdatable.h"
#include "core/pools/scene/IBakeable.h"
#include "platform/math/Vector3.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/encounters/evilboss/skills/EvilBossSkillComponent.h"
#include "units/npc/encounters/evilboss/skills/JumpExplodeDefinition.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

// The evil boss's leap onto the nearest enemy within its range: the landing point is where the target
// stood when the cast began, snapped to walkable ground when the flight starts (a target that moves
// meanwhile is missed); the flight lasts from the animation's OnStartApply to its OnEndApply at speed
// 1 (none: it lands at once), and OnSkillApply hits around where the boss stands. Without an enemy in
// range nothing happens.
//
// Lifetime contract: the frame loop holds the leap only while it flies; the cast's end, a cancel and
// Release take it off.
class JumpExplodeComponent final : public EvilBossSkillComponent<EntityComponentIds::JumpExplode>,
                                   public Pool::Scene::IBakeable,
                                   public GameLoop::IUpdatable {
public:
    static constexpr int TargetQueryCapacity = 5;

    JumpExplodeDefinition Definition;

    JumpExplodeComponent() = default;
    JumpExplodeComponent(const JumpExplodeComponent& other)
        : EvilBossSkillComponent(other), IBakeable(), IUpdatable(), Definition(other.Definition) {}
    JumpExplodeComponent& operator=(const JumpExplodeComponent&) = delete;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override;
    void Bake() override;
    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    float FlightDuration() const { return _duration; }
    Platform::Vector3 LandingPoint() const { return _targetPosition; }
    bool IsCasting() const { return _casting; }

private:
    void OnAnimationEvent(int eventId);
    void StartFlight();
    void Finilize();

    float _currentCooldown = 0.0f;
    bool _registeredOnUpdate = false;
    bool _casting = false;
    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Npc::MovementSkillDataWrapper _movementSkillDataWrapper;
    Platform::Transform* _casterTransform = nullptr;
    bool _canBeCanceled = false;
    float _startTime = 0.0f;
    float _duration = 0.0f;
    Platform::Vector3 _initialPosition;
    Platform::Vector3 _targetPosition;
    float _scaledDuration = 0.0f;
    int _gfxInstance = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
