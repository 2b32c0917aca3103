#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/combat/DamageOptions.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// What the seeker shots share: a homing projectile launched from the caster's projectile point at a
// point of the target, which only the target of the last launch can take (others near the seeker are
// never struck), the hit with the skill's options, and the seeker ending on the struck unit's torso.
// A concrete shot chooses when it launches and what a strike adds.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so seekers still in
// flight end without calling it; the target is remembered by id, never by address.
class SeekerShotBase : public DefaultSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    // The projectile's template (a seeker projectile).
    Platform::ObjectRef<Platform::GameObject> Seeker;

    SeekerShotBase() = default;
    SeekerShotBase(const SeekerShotBase& other) : DefaultSkillBase(other), INpcProjectileSkill(), Seeker(other.Seeker) {}

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    // The seeker that struck ends on its target's torso (its own position when it has none).
    bool CheckSeekerCollision(Platform::Vector3 projectilePosition, Platform::Vector3& landAt) override;

protected:
    void SubSetup() override;
    // Forgets the flights and gives back what BakeShot added to the scene's pools.
    void SubRelease() override;
    // The bake of a shot: its seeker and `count` instances of its own effect (none when unset).
    void BakeShot(Platform::GameObject* effect, int count);
    // The point of the current target to shoot at, kept for the cast's launches (none without a target).
    void RecordTargetTransform();
    // One seeker at `at`; `target` becomes the only unit a seeker of this skill can strike.
    void Launch(Platform::Transform* at, Gameplay::Unit::IEntity& target);
    // The skill's own change to the hit options (the basic attack's origin).
    virtual void AdjustHit(Gameplay::Unit::DamageOptions& options) { (void)options; }
    // Whether a strike deals the skill's hit (a marking shot deals none).
    virtual bool StrikeDamages() const { return true; }
    // What a strike adds once its damage is dealt.
    virtual void OnStruck(Gameplay::Unit::IEntity& target) = 0;

    Platform::ObjectRef<Platform::Transform> _targetTransform;

private:
    // The target struck at that position, or none.
    Gameplay::Unit::IEntity* Strike(Platform::Vector3 projectilePosition);

    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Platform::GameObject> _bakedEffect;
    int _bakedCount = 0;
    // The id of the target of the last launch (0: none).
    int _currentTarget = 0;
};

}  // namespace Corvane::Multiplayer
