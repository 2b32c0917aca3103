#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Gameplay::Collections {
class CVHash;
}

namespace Corvane::Multiplayer {

// What the straight shots share: the line template shot from the caster's projectile point, its bake,
// and the piercing hit that strikes each enemy at most once per line.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so lines in flight end
// without calling it.
class LineShotBase : public DefaultSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    Platform::ObjectRef<Platform::GameObject> LineProjectile;
    Platform::ObjectRef<Platform::GameObject> OnHitGfx;

    LineShotBase() = default;
    LineShotBase(const LineShotBase& other)
        : DefaultSkillBase(other), INpcProjectileSkill(), LineProjectile(other.LineProjectile), OnHitGfx(other.OnHitGfx) {}

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;

protected:
    void SubSetup() override;
    void SubRelease() override;
    // The lines and the hit effect the casts need, made before the fight.
    void BakeLines(int lines, int hitEffects);
    // One line from the projectile point along the direction.
    void Shoot(Platform::Vector3 direction, float range);
    Platform::Vector3 ShotSource() const;
    // Every enemy within the attack's radius of the centre not yet struck by this line, from `source`.
    bool Pierce(Platform::Vector3 centre, Platform::Vector3 source, Gameplay::Collections::CVHash& hitByThisLine);

    Platform::Transform* _projectileHolder = nullptr;

private:
    Platform::ObjectRef<Platform::GameObject> _bakedEffect;
    int _bakedEffects = 0;
};

}  // namespace Corvane::Multiplayer
