#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "core/pools/scene/IBakeable.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/skills/INpcAnimatedSkill.h"
#include "units/npc/skills/INpcProjectiles.h"
#include "units/npc/skills/SpecialProjectilFromAboveDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// The bombardment: cast in place without a target (not cancellable until the animation's OnCanMove
// event); each OnSkillApply starts a stream that, wherever the caster is, drops a projectile from
// high above on a point around the player's boss at random intervals until the stream's end. The
// streams outlive the cast and stop shooting once the caster is dead.
//
// Lifetime contract: the frame loop holds the skill while it has streams; Release unregisters it,
// ends the cast's timeline and tells the projectile service to forget the skill.
class ProjectileFromAboveComponent final
    : public Components::EntityComponentBase<EntityComponentIds::ProjectileFromAbove, Skills::IUnitSkillComponent>,
      public Pool::Scene::IBakeable,
      public GameLoop::IUpdatable,
      public INpcProjectileSkill,
      public INpcAnimatedSkill {
public:
    static constexpr int TargetQueryCapacity = 5;
    static constexpr float StartHeight = 25.0f;
    static constexpr float StartSpread = 4.0f;

    SpecialProjectilFromAboveDefinition Definition;

    ProjectileFromAboveComponent() = default;
    ProjectileFromAboveComponent(const ProjectileFromAboveComponent& other)
        : EntityComponentBase(other), IBakeable(), IUpdatable(), INpcProjectileSkill(), INpcAnimatedSkill(), Definition(other.Definition) {}
    ProjectileFromAboveComponent& operator=(const ProjectileFromAboveComponent&) = delete;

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
    int UniqueComponentTypeId() const override { return EntityComponentIds::ProjectileFromAbove; }
    void Bake() override;
    void BakeAnimationEvents(const Platform::Animator& animator) override;
    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;

    // A random flat offset within the length, uniform over the disc, on whole-unit coordinates.
    static Platform::Vector3 RandomVector3Flat(float length);
    // One shot of a rain from above, shared by every skill that rains: from high over the caster onto
    // a point around the player's boss within the attack's range, with the gauge where it will land.
    // No player's boss (dead and gone, or not yet spawned): nothing to aim at, the shot is skipped.
    static void ShootAtPlayerBoss(INpcProjectileSkill& skill, Platform::GameObject* projectile, Platform::Transform* casterTransform,
                                  const Skills::BasicSkillDataWrapper& caster, const OffensiveSkillDefinitionWrapper& attack);
    // The blast of a landed shot around where it landed, by the attack's own options.
    static bool DamageWhereLanded(DamageInAreaWrapper& cache, const Skills::BasicSkillDataWrapper& caster,
                                  const Skills::TargetSkillDataWrapper& targets, const OffensiveSkillDefinitionWrapper& attack,
                                  Platform::Vector3 projectilePosition);

    std::size_t Streams() const { return _instances.size(); }
    bool IsCasting() const { return _casting; }

private:
    struct ProjectileFromAboveInstance {
        float NextTickTime = 0.0f;
        float EndTime = 0.0f;
    };

    void OnAnimationEvent(int eventId);
    void Finilize();
    void CancelCastOnTargetChange(Components::CombatantComponent*);
    void ShootProjectile();

    float _currentCooldown = 0.0f;
    bool _registeredOnUpdate = false;
    bool _canBeCanceled = false;
    bool _casting = false;
    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    std::vector<ProjectileFromAboveInstance> _instances;
    Platform::Transform* _casterTransform = nullptr;
    DamageInAreaWrapper _cachedDamageInArea;
};

}  // namespace Corvane::Gameplay::Unit::Npc
