#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// The seeker shot: each apply event launches one homing projectile at the point of the target chosen
// when the cast started; only the target of the last launch can be hit, and only while it lives.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so seekers still in
// flight end without calling it; the target is remembered by id, never by address.
class BasicSkillProjectileComponent final : public DefaultSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 15000;

    // The projectile's template (a seeker projectile).
    Platform::ObjectRef<Platform::GameObject> Seeker;
    Gameplay::Unit::ReparentedGFX OnHitGFX;

    BasicSkillProjectileComponent() = default;
    BasicSkillProjectileComponent(const BasicSkillProjectileComponent& other)
        : DefaultSkillBase(other), INpcProjectileSkill(), Seeker(other.Seeker), OnHitGFX(other.OnHitGFX) {}

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    // The seeker that struck ends on its target's torso (its own position when it has none).
    bool CheckSeekerCollision(Platform::Vector3 projectilePosition, Platform::Vector3& landAt) override;

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void Apply() override;

private:
    // The target struck at that position, or none.
    Gameplay::Unit::IEntity* Strike(Platform::Vector3 projectilePosition);

    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    // The id of the target of the last launch (0: none).
    int _currentTarget = 0;
};

}  // namespace Corvane::Multiplayer
