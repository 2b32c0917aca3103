#pragma once

#include "platform/math/Vector3.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit::Components {
class ApplicableEffectComponent;
class StatusComponent;
}

namespace Corvane::Multiplayer {

// The fear behaviour's constant settings: a basic attack without cooldown at the highest priority.
class FearedDefinition final : public Gameplay::Unit::Skills::ISkillDefinition {
public:
    float GetCooldown() const override { return 0.0f; }
    int GetDefaultPriority() const override { return 2147483647; }
    bool GetIsBasicAttack() const override { return true; }
    Gameplay::Unit::Skills::SkillCastPositionChooserType GetPositionChooserType() const override {
        return Gameplay::Unit::Skills::SkillCastPositionChooserType::MaxRange;
    }
};

// What a feared battle unit does instead of its skills: it picks its nearest enemy and runs to a
// standing position far from it, again at each update slot, until the fear ends. Every battle unit
// carries one, first among its skills.
//
// Lifetime contract: Release ends a run under way and releases its follower, so the follower manager
// never reaches a released behaviour.
class FearedBehaviour final : public Gameplay::Unit::Components::EntityComponentBase<17000, Gameplay::Unit::Skills::IUnitSkillComponent> {
public:
    // Distances from the arena's centre and the ranges a hexed unit flees with.
    static constexpr float HexCentreDistance = 15.0f;
    static constexpr float HexRangeNearCentre = 50.0f;
    static constexpr float HexRangeFarOut = 15.0f;
    static constexpr float HexMinimumRange = 50.0f;

    FearedDefinition Definition;

    FearedBehaviour() = default;
    FearedBehaviour(const FearedBehaviour&) = delete;
    FearedBehaviour& operator=(const FearedBehaviour&) = delete;

    Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCancelled; }
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override { return _effectiveRange; }
    void SetEffectiveRange(float range) { _effectiveRange = range; }
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override;
    float CurrentCooldown() const override { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) override { _currentCooldown = seconds; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }

    bool IsRunning() const { return _running; }
    // Where the follower runs to: the hex's flight from the current target, or the plain standing
    // position within the unit's own range.
    Platform::Vector3 GetBestPosition();

private:
    void OnReachTarget() { EndSkillCast(); }
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void EndSkillCast();

    float _effectiveRange = 0.0f;
    float _currentCooldown = 0.0f;
    bool _canBeCancelled = true;
    bool _running = false;
    Gameplay::Unit::Components::StatusComponent* status = nullptr;
    Gameplay::Unit::Components::ApplicableEffectComponent* _applicableEffectComponent = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    Gameplay::Unit::Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    Gameplay::Unit::Npc::MovementSkillDataWrapper _movementSkillDataWrapper;
};

}  // namespace Corvane::Multiplayer
