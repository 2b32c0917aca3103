#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/NpcTickChannel.h"
#include "units/npc/skills/RangedRayDrainAttackDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// A drain: walks into range of the nearest enemy, then channels a ray on it; every tick of its channel
// hits the enemy and heals the caster by DrainPercentage of the damage dealt. The enemy's death ends
// the channel, also once it runs; the controller cannot replace it meanwhile.
//
// Lifetime contract: Release ends a channel under way (follower, tick timer, ray) before dropping its
// references.
class RangedRayDrainAttackComponent final : public Components::EntityComponentBase<EntityComponentIds::RangedRayDrainAttackComponent, Skills::IUnitSkillComponent>,
                                            public Pool::Scene::IBakeable {
public:
    int SpecificComponentId = 0;
    RangedRayDrainAttackDefinition Definition;

    RangedRayDrainAttackComponent() = default;
    RangedRayDrainAttackComponent(const RangedRayDrainAttackComponent& other)
        : EntityComponentBase(other), IBakeable(), SpecificComponentId(other.SpecificComponentId), Definition(other.Definition) {}
    RangedRayDrainAttackComponent& operator=(const RangedRayDrainAttackComponent&) = delete;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const override { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) override { _currentCooldown = seconds; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    int UniqueComponentTypeId() const override { return EntityComponentIds::RangedRayDrainAttackComponent + SpecificComponentId; }
    void Bake() override;

    bool IsActive() const { return _active; }
    bool IsChannelling() const { return _channel.IsRunning(); }
    int TicksRan() const { return _channel.TicksRan(); }

private:
    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }
    Platform::Vector3 GetBestPosition();
    void StartCast();
    bool RunTick();
    void EndSkillCast();
    float CurrentAttackSpeed() const;

    float _currentCooldown = 0.0f;
    bool _canBeCanceled = true;
    Platform::Transform* _projectileHolder = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    Platform::Transform* _targetTransform = nullptr;
    Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    MovementSkillDataWrapper _movementSkillDataWrapper;
    NpcTickChannel _channel;
    Components::AliveEntityComponent* _currentTargetAlive = nullptr;
    int _channelGfxInstance = 0;
    float _attackSpeed = 1.0f;
    bool _active = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
