#pragma once

#include "core/loop/ILateUpdatable.h"
#include "core/loop/IUpdatable.h"
#include "units/core/combat/IDamageCallback.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/MovementBehaviour.h"
#include "units/npc/skills/MeleeDamageAroundDefinition.h"
#include "units/npc/skills/NpcInPlaceAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// The spin: cast where the unit stands, one hit around it at each apply event.
class MeleeDamageAroundComponent final : public NpcInPlaceAttackSkill {
public:
    MeleeDamageAroundDefinition Definition;

    MeleeDamageAroundComponent() = default;
    MeleeDamageAroundComponent(const MeleeDamageAroundComponent& other) : NpcInPlaceAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::MeleeDamageAround; }

protected:
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.CastDefinition; }
    OffensiveSkillDefinitionWrapper* ScaledAttack() override { return &Definition.AttackDefinition; }
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
};

// The combo: a hit around the unit at every apply event, then at the end-apply event the last hit,
// which slows the enemies it damages and leaves alive when ApplySlow is set. While it runs the unit
// is kept on walkable ground after every frame.
class MeleeMultipleLineDamageSlowComponent final : public NpcInPlaceAttackSkill, public GameLoop::ILateUpdatable, public IDamageCallback {
public:
    MeleeMultipleLineDamageSlowDefinition Definition;

    MeleeMultipleLineDamageSlowComponent() = default;
    MeleeMultipleLineDamageSlowComponent(const MeleeMultipleLineDamageSlowComponent& other)
        : NpcInPlaceAttackSkill(other), ILateUpdatable(), IDamageCallback(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::MeleeMultipleLineDamageSlow; }
    void Bake() override;

    bool RegisteredOnLateUpdate() const override { return _registeredOnLateUpdate; }
    void SetRegisteredOnLateUpdate(bool value) override { _registeredOnLateUpdate = value; }
    void OnLateUpdate() override;
    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) override;

protected:
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.CastDefinition; }
    OffensiveSkillDefinitionWrapper* ScaledAttack() override { return &Definition.AttackDefinition; }
    void OnApply() override;
    void OnEndApply() override;
    void OnCastStarted() override;
    void OnCastEnded() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    bool _registeredOnLateUpdate = false;
};

// The timed spin: from its start event (or the cast, when the animation has none) it hits around
// the unit every DamageInterval seconds and ends on the first frame after Duration; the controller
// cannot replace it meanwhile, its target's death does not end it, and its cooldown starts at its end.
class MoveDamageIntervalComponent final : public NpcInPlaceAttackSkill, public GameLoop::IUpdatable {
public:
    MoveDamageIntervalDefinition Definition;

    MoveDamageIntervalComponent() = default;
    MoveDamageIntervalComponent(const MoveDamageIntervalComponent& other)
        : NpcInPlaceAttackSkill(other), IUpdatable(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::MoveDamageInterval; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int Hits() const { return _hits; }

protected:
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.CastDefinition; }
    OffensiveSkillDefinitionWrapper* ScaledAttack() override { return &Definition.AttackDefinition; }
    void OnApply() override {}
    void OnStartAnimation() override;
    void OnCastStarted() override;
    void OnCastEnded() override;
    bool EndsWithAnimation() const override { return false; }
    bool StartsCooldownAtCast() const override { return false; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void StartSpinning();

    bool _registeredOnUpdate = false;
    bool _spinning = false;
    // How the unit walked before the spin switched it to translating, given back at the end.
    Movement::MovementBehaviour _behaviourBefore = Movement::MovementBehaviour::RootMotion;
    float _nextShotTime = 0.0f;
    float _endTime = 0.0f;
    int _hits = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
