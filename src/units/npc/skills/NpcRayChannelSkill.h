#pragma once

#include "core/pools/scene/IBakeable.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/LendableCooldown.h"
#include "units/core/skills/SkillCastPositionChooserType.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcTickChannel.h"
#include "units/npc/skills/SkillRayGFXCast.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The channelled ray the heal and drain rays share: the kind picks its target in Cast; the unit walks
// into range, plays its eventless cast animation, faces its target and starts the cooldown, then a
// ray joins it to the target while the channel's ticks run; each tick applies the kind's effect and
// turns the unit to the ground under its target. The target's death ends the channel.
//
// Lifetime contract: Release ends a cast under way (follower, channel timer, ray) before dropping its
// references, so neither the timer nor the follower reaches a released skill.
class NpcRayChannelSkill : public Components::EntityComponentBase<0, Skills::IUnitSkillComponent>, public Pool::Scene::IBakeable {
public:
    int SpecificComponentId = 0;

    NpcRayChannelSkill() = default;
    // A template's copy: the settings, without the running state.
    NpcRayChannelSkill(const NpcRayChannelSkill& other) : EntityComponentBase(other), IBakeable(), SpecificComponentId(other.SpecificComponentId) {}
    NpcRayChannelSkill& operator=(const NpcRayChannelSkill&) = delete;

    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _cooldown.Seconds() <= 0.0f; }
    float CurrentCooldown() const final { return _cooldown.Seconds(); }
    void SetCurrentCooldown(float seconds) final { _cooldown.Set(seconds); }
    float* PlainCooldown() final { return _cooldown.Address(); }
    Skills::LendableCooldown* CooldownToLend() final { return &_cooldown; }
    void CancelCast() override { EndSkillCast(); }
    int UniqueComponentTypeId() const override { return BaseComponentId() + SpecificComponentId; }
    void Bake() override;

    bool IsActive() const { return _active; }
    bool IsChannelling() const { return _channel.IsRunning(); }
    int TicksRan() const { return _channel.TicksRan(); }

protected:
    virtual int BaseComponentId() const = 0;
    virtual AnimationSkillDefinitionWrapper& CastWrapper() = 0;
    virtual SkillRayGFXCast& Ray() = 0;
    virtual const TicksSkillDefinitionWrapper& Ticks() = 0;
    virtual float ApproachRange() = 0;
    virtual float ApproachMinimumRange() = 0;
    virtual Skills::SkillCastPositionChooserType PositionChooser() = 0;
    // The kind's effect on the target at each tick.
    virtual void ApplyTick() = 0;
    // Once the ray joins the target, and when a channel that started ends.
    virtual void OnChannelStarted() {}
    virtual void OnChannelEnded() {}
    virtual void ReleaseDefinition() = 0;

    // The cast under way from here: the caster casts this skill and the unit walks into place.
    void StartApproach();
    void EndSkillCast();
    float CurrentAttackSpeed() const;

    Skills::LendableCooldown _cooldown;
    bool _canBeCanceled = true;
    bool _active = false;
    bool _channelStarted = false;
    Platform::Transform* _projectileHolder = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    // The channel's target while it is there: a target gone (its level unloading under the channel)
    // reads as none, and the channel's end leaves it untouched.
    Components::AliveEntityComponent* CurrentTargetAlive() const { return _target.Get() != nullptr ? _currentTargetAlive : nullptr; }
    Platform::Transform* TargetTransform() const { return _target.Get() != nullptr ? _targetTransform : nullptr; }
    float _attackSpeed = 1.0f;

private:
    Platform::ObjectRef<Platform::Component> _target;
    Components::AliveEntityComponent* _currentTargetAlive = nullptr;
    Platform::Transform* _targetTransform = nullptr;

    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }
    Platform::Vector3 GetBestPosition();
    void StartCast();
    bool RunTick();

    MovementSkillDataWrapper _movementSkillDataWrapper;
    NpcTickChannel _channel;
    int _channelGfxInstance = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
