#pragma once

#include <vector>

#include "core/loop/IUpdatable.h"
#include "core/loop/WaitForSecondsManager.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/encounters/evilboss/skills/EvilBossSpecialSkill.h"
#include "units/npc/encounters/evilboss/skills/SpecialProjectilFromAboveDefinition.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

// The meteor storm: at the arena centre the boss calls SpawnAmount guards (each after the spawn
// configuration's Delay when set), leaps away and, while any guard lives, drops explosive arcs from
// 25 units above the spot it left onto the player's boss, each announced by a ground gauge that fills
// while it flies. The last guard's death brings it back.
//
// Lifetime contract: each delayed guard keeps its own timer and offset, cancelled by a cancel and by
// Release; Release also takes the skill off the frame loop and tells the projectile service to forget
// it, so neither a timer nor an arc in flight reaches a released skill.
class SpecialProjectileFromAboveComponent final : public EvilBossSpecialSkill, public GameLoop::IUpdatable, public Npc::INpcProjectileSkill {
public:
    static constexpr int TargetQueryCapacity = 5;
    static constexpr float GuardSpread = 60.0f;

    SpecialProjectilFromAboveDefinition Definition;

    SpecialProjectileFromAboveComponent() = default;
    SpecialProjectileFromAboveComponent(const SpecialProjectileFromAboveComponent& other)
        : EvilBossSpecialSkill(other), IUpdatable(), INpcProjectileSkill(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::SpecialProjectileFromAbove; }
    bool Setup() override;
    void Bake() override;
    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;
    bool CheckProjectileCollision(Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;

    // A random flat offset within the length, uniform over the disc, on whole-unit coordinates.
    static Platform::Vector3 RandomVector3Flat(float length);

    std::size_t PendingSummons() const { return _pending.size(); }
    std::size_t Streams() const { return _instances.size(); }

protected:
    Npc::AnimationSkillDefinitionWrapper& CastAnimation() override { return Definition.SummonMultipleCastDefinition; }
    Npc::AnimationSkillDefinitionWrapper& JumpAnimation() override { return Definition.JumpAnimationDefinition; }
    Npc::AnimationSkillDefinitionWrapper& FallAnimation() override { return Definition.FallAnimationDefinition; }
    std::vector<Npc::NpcSummonConfig*> SpawnConfigurations() override { return {&Definition.SpawnPointBaseConfig}; }
    void ReleaseDefinition() override { Definition.Release(); }
    void Summon() override;
    int SummonedByACast() const override { return Definition.SpawnAmount; }
    void OnAway() override;
    void OnCancel() override { CancelPending(); }
    void OnRelease() override;

private:
    struct ProjectileFromAboveInstance {
        float NextTickTime = 0.0f;
    };
    struct Pending {
        int Key = 0;
        Platform::Vector3 Offset;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance Timer;
    };

    void SummonUnit(Platform::Vector3 offset);
    void InnerSummonUnit(Platform::Vector3 offset);
    void OnDelayedSummon(int key);
    void CancelPending();
    void ShootProjectile();

    bool _registeredOnUpdate = false;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    std::vector<ProjectileFromAboveInstance> _instances;
    DamageInAreaWrapper _cachedDamageInArea;
    std::vector<Pending> _pending;
    int _nextKey = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
