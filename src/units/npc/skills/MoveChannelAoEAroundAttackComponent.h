#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/MoveChannelAoEAroundAttackDefinition.h"
#include "units/npc/skills/NpcTickChannel.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks to its nearest enemy, then channels damage ticks around itself while it keeps
// following the target (within half the attack radius). The target's death while approaching ends
// the skill; while channelling the nearest enemy in range takes over, and with none the channel ends
// (its cooldown, started when the channel began, stays).
//
// Lifetime contract: Release ends a cast under way (follower, channel timer, held effect) before it
// drops its references, so no timer or follower reaches a released skill.
class MoveChannelAoEAroundAttackComponent final
    : public Components::EntityComponentBase<EntityComponentIds::MoveChannelAoEAroundAttackComponent, Skills::IUnitSkillComponent>,
      public Pool::Scene::IBakeable {
public:
    static constexpr int TargetQueryCapacity = 5;

    int SpecificComponentId = 0;
    MoveChannelAoEAroundAttackDefinition Definition;

    MoveChannelAoEAroundAttackComponent() = default;
    MoveChannelAoEAroundAttackComponent(const MoveChannelAoEAroundAttackComponent& other)
        : EntityComponentBase(other), IBakeable(), SpecificComponentId(other.SpecificComponentId), Definition(other.Definition) {}
    MoveChannelAoEAroundAttackComponent& operator=(const MoveChannelAoEAroundAttackComponent&) = delete;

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
    int UniqueComponentTypeId() const override { return EntityComponentIds::MoveChannelAoEAroundAttackComponent + SpecificComponentId; }
    void Bake() override;
    bool IsBasicAttack() const { return Definition.Basic.IsBasicAttack; }

    bool IsActive() const { return _active; }
    bool IsChannelling() const { return _isCasting; }
    int TicksRan() const { return _channel.TicksRan(); }
    IEntity* CurrentTarget() const { return _currentTarget; }

private:
    Platform::Vector3 GetBestPosition();
    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent*);
    bool RunTick();
    void EndSkillCast();
    float CurrentAttackSpeed() const;

    float _currentCooldown = 0.0f;
    bool _canBeCanceled = true;
    Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    MovementSkillDataWrapper _movementSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    NpcTickChannel _channel;
    bool _isCasting = false;
    Platform::Transform* _casterTransform = nullptr;
    IEntity* _currentTarget = nullptr;
    int _channelGfxInstance = 0;
    float _attackSpeed = 1.0f;
    bool _active = false;
    bool _watchingTarget = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
