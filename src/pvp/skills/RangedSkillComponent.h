#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/INpcProjectiles.h"
#include "units/npc/skills/RangedSeekerAttackDefinition.h"

namespace Corvane::Multiplayer {

// The ranged basic attack: it finds an enemy within range, walks into place without a time-out, plays
// its one cast animation and at its apply event launches a straight and/or an arcing homing projectile;
// a projectile hits the first enemy the area query lists around it, for the definition's own damage.
//
// Lifetime contract: Release ends a cast under way and tells the projectile service to forget the
// skill, so neither the timeline, the follower nor a flight reaches a released skill.
class RangedSkillComponent : public MultiplayerSkillComponent, public IBakeableMultiplayerSkill, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 110;

    Gameplay::Unit::Npc::RangedSeekerAttackDefinition Definition;

    RangedSkillComponent() = default;
    RangedSkillComponent(const RangedSkillComponent& other)
        : MultiplayerSkillComponent(other), IBakeableMultiplayerSkill(), INpcProjectileSkill(), Definition(other.Definition) {}

    Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return CurrentCooldown() <= 0.0f; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    void Bake(const MultiplayerModelInfo* modelInfo) override;
    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    // Its description's row: its cooldowns, its damage as the multiplier and one damage value.
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool IsBasicAttack() const { return Definition.Basic.IsBasicAttack; }
    bool IsCasting() const { return _casting; }

protected:
    // The kind id counts the specific id too, so the component key counts it twice: two ranged skills
    // of specific ids 0 and 1 sit at 110 and 112.
    int TypeId() const override { return KindId + SpecificComponentId; }
    virtual bool FindTarget(Gameplay::Unit::IEntity& owner, Gameplay::Unit::Components::CombatantComponent& combatant, Platform::Vector3 position);
    virtual float CastGfxSpeed() const { return 1.0f; }
    virtual bool Hit(Gameplay::Unit::DamageOptions& options, Platform::Vector3 projectilePosition);

    Gameplay::Unit::Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Gameplay::Unit::Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    float _attackSpeed = 1.0f;

private:
    void OnReachTarget();
    Platform::Vector3 GetBestPosition();
    void OnAnimationEvent(int eventId);
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void EndSkillCast();

    bool _canBeCanceled = true;
    bool _casting = false;
    bool _animating = false;
    // Whether this copy's bake added its cast effect, which its release gives back.
    bool _baked = false;
    Platform::Transform* _projectileHolder = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    Gameplay::Unit::Npc::MovementSkillDataWrapper _movementSkillDataWrapper;
};

// The same shot, aimed at where most enemies stand, hitting every enemy in a circle where it lands.
class RangedAreaSkillComponent final : public RangedSkillComponent {
public:
    RangedAreaSkillComponent() = default;
    RangedAreaSkillComponent(const RangedAreaSkillComponent&) = default;

protected:
    bool FindTarget(Gameplay::Unit::IEntity& owner, Gameplay::Unit::Components::CombatantComponent& combatant, Platform::Vector3 position) override;
    float CastGfxSpeed() const override { return _attackSpeed; }
    bool Hit(Gameplay::Unit::DamageOptions& options, Platform::Vector3 projectilePosition) override;
};

}  // namespace Corvane::Multiplayer
