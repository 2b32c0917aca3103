#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/npc/skills/INpcProjectiles.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/SeekerSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The attack skills that shoot from the unit's projectile point: the cast sequence of NpcAttackSkill,
// the target's shooting point fixed when the unit reaches its place, the cast effect at speed 1
// without a quality check, and the return to "Movement" in 0.25 s.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so projectiles still in
// flight end without calling it; the aimed-at point is held weakly.
class NpcRangedAttackSkill : public NpcAttackSkill, public INpcProjectileSkill {
public:
    NpcRangedAttackSkill() = default;
    NpcRangedAttackSkill(const NpcRangedAttackSkill& other) : NpcAttackSkill(other), INpcProjectileSkill() {}

    bool Setup() override;
    void Release() override;

    Platform::Transform* TargetTransform() const { return _targetTransform.Get(); }

protected:
    float CastGfxSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    float EndSpeed() const override { return 1.0f; }
    void OnAttackStarted() override;
    // Launches the straight and the arcing homing projectile that are set, from the projectile point
    // at the target's shooting point.
    void LaunchSeekers(const SeekerSkillDefinitionWrapper& projectile);
    // The cast effect and one of each set projectile into their pools.
    void BakeSeekers(const AnimationSkillDefinitionWrapper& cast, const SeekerSkillDefinitionWrapper& projectile);

    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
};

}  // namespace Corvane::Gameplay::Unit::Npc
