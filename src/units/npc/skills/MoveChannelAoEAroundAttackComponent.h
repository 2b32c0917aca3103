#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/MovementBehaviour.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/MoveChannelAoEAroundAttackDefinition.h"
#include "units/npc/skills/NpcSkillComponent.h"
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
class MoveChannelAoEAroundAttackComponent final : public NpcSkillComponent<EntityComponentIds::MoveChannelAoEAroundAttackComponent, MoveChannelAoEAroundAttackDefinition> {
public:
    static constexpr int TargetQueryCapacity = 5;

    MoveChannelAoEAroundAttackComponent() = default;
    MoveChannelAoEAroundAttackComponent(const MoveChannelAoEAroundAttackComponent& other) : NpcSkillComponent(other) {}

    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    void Bake() override;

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
    // How the unit walked before the channel switched it to translating: the end gives it back, so
    // that a unit made to translate is not left on a root motion its walk does not have.
    bool _translating = false;
    Movement::MovementBehaviour _behaviourBefore = Movement::MovementBehaviour::RootMotion;
};

}  // namespace Corvane::Gameplay::Unit::Npc
