#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/CompanionDefinition.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Components {
class BossSkillCasterComponent;
class IUnitComponent;
class SkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// Keeps its unit near a followed unit: chosen exactly when the unit has fallen farther behind than
// MaxDistance, it runs to a random spot between twice the followed unit's diameter and half
// MaxDistance from it. It serves an NPC through its skill caster and a hired boss through the boss's.
//
// Each follower holds its own copy of the definition. Added at spawn time, it lives on the follower's
// scene object and leaves it (removed from the caster and destroyed) when either unit dies; the
// followed unit is held as a weak handle, so a follower never reaches one that has gone.
class CompanionComponent final : public Platform::Component, public Skills::IUnitSkillComponent, public Skills::IBossSkillComponent {
public:

    CompanionDefinition Definition;

    CompanionComponent() = default;
    CompanionComponent(const CompanionComponent& other) : Platform::Component(other), IUnitSkillComponent(), IBossSkillComponent(), Definition(other.Definition) {}
    CompanionComponent& operator=(const CompanionComponent&) = delete;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<CompanionComponent>(*this); }

    IEntity* Entity() const override { return _entity; }
    void SetEntity(IEntity* entity) override { _entity = entity; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::CompanionComponent; }

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return true; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override;
    CompanionDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return true; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent&) override;
    Skills::SkillPriority CalculatePriority(Components::BossSkillCasterComponent&) override;
    std::int32_t GetCurrentCancelationType() const override;
    float EffectiveRange() const override { return 1.0f; }
    void Bake() override {}
    bool IsBasicAttack() const { return false; }
    void OnDestroy() override;

    bool IsFollowing() const { return _active; }
    Platform::Vector3 LastDestination() const { return _lastPos; }

private:
    float Priority() const;
    Platform::Vector3 GetBestPosition();
    void OnReachTarget() { EndCast(); }
    void EndCast();
    void OnUnitDeath(Components::IUnitComponent*);
    void Unhook();
    Components::IUnitComponent* CompanionUnit() const;

    IEntity* _entity = nullptr;
    float _currentCooldown = 0.0f;
    Platform::Transform* _casterTransform = nullptr;
    float _maxDistSqr = 0.0f;
    Components::SkillCasterComponent* _skillCaster = nullptr;
    Components::BossSkillCasterComponent* _bossSkillCaster = nullptr;
    MovementSkillDataWrapper _movementSkillDataWrapper;
    Components::IUnitComponent* _casterUnit = nullptr;
    bool _deathRegistered = false;
    Platform::Vector3 _lastPos;
    Platform::Vector3 _lastCompanionPosition;
    bool _hasDestination = false;
    bool _active = false;
    bool _isBossSkill = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
