#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/NpcTickChannel.h"
#include "units/npc/skills/RangedRayHealDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// A channelled heal ray: the healer picks the wounded ally the heal-request table scores best (a
// forced target only when it needs and may take a heal), walks into range, then heals it on every
// tick of its channel while a ray joins them. The ally counts one more healer while the channel runs;
// its death ends the channel.
//
// Lifetime contract: Release ends a cast under way (follower, channel timer, ray) before dropping its
// references.
class RangedRayHealComponent final : public Components::EntityComponentBase<EntityComponentIds::RangedInstantRayAttackComponent, Skills::IUnitSkillComponent>,
                                     public Pool::Scene::IBakeable {
public:
    int SpecificComponentId = 0;
    RangedRayHealDefinition Definition;

    RangedRayHealComponent() = default;
    RangedRayHealComponent(const RangedRayHealComponent& other)
        : EntityComponentBase(other), IBakeable(), SpecificComponentId(other.SpecificComponentId), Definition(other.Definition) {}
    RangedRayHealComponent& operator=(const RangedRayHealComponent&) = delete;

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
    int UniqueComponentTypeId() const override { return EntityComponentIds::RangedInstantRayAttackComponent + SpecificComponentId; }
    void Bake() override;

    bool IsActive() const { return _active; }
    bool IsHealing() const { return _startedHealing; }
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
    IEntity* _currentTarget = nullptr;
    Components::AliveEntityComponent* _currentTargetAlive = nullptr;
    int _channelGfxInstance = 0;
    bool _startedHealing = false;
    float _attackSpeed = 1.0f;
    bool _hasTargetToHeal = false;
    bool _active = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
