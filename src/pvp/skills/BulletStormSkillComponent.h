#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/TickableSkillBase.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// A channelled spray of piercing shots while the caster spins: at each tick it turns, and shoots when
// its next shot is due, the gap between shots drawn anew after each.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so shots in flight end
// without calling it.
class BulletStormSkillComponent : public TickableSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 15080;

    Platform::ObjectRef<Platform::GameObject> LineProjectile;
    float ProjectileInterval = 0.0f;
    float ForwardOffset = 0.0f;
    float SpinAnglePerTick = 0.0f;
    float ProjectileTravelDistance = 10.0f;
    Platform::ObjectRef<Platform::GameObject> OnHitGfx;

    BulletStormSkillComponent() = default;
    BulletStormSkillComponent(const BulletStormSkillComponent& other)
        : TickableSkillBase(other), INpcProjectileSkill(), LineProjectile(other.LineProjectile), ProjectileInterval(other.ProjectileInterval),
          ForwardOffset(other.ForwardOffset), SpinAnglePerTick(other.SpinAnglePerTick), ProjectileTravelDistance(other.ProjectileTravelDistance),
          OnHitGfx(other.OnHitGfx) {}

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    bool CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) override;
    // The lines the channel may have in the air at once, made before the fight.
    int LinesToBake() const;

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    // The cooldown counts from the channel's end, at the storm's own attack speed.
    void SubEndSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void ApplyTick() override;

private:
    Platform::Transform* _projectileHolder = nullptr;
    float _nextShotTime = 0.0f;
    float _attackSpeed = 1.0f;
    Platform::Vector3 _lastSource;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
