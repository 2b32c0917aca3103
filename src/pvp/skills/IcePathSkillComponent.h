#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/StunEffect.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// A line of ice thrown straight along the caster's facing: it passes through every enemy on its way,
// damaging and stunning each once; a stun already running is left as it is.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so lines in flight end
// without calling it.
class IcePathSkillComponent final : public DefaultSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 12060;
    // How much farther than its range the ice flies.
    static constexpr float ExtraRange = 3.0f;

    Platform::ObjectRef<Platform::GameObject> Projectile;
    Gameplay::Unit::StunEffect StunEffect;

    IcePathSkillComponent() = default;
    IcePathSkillComponent(const IcePathSkillComponent& other)
        : DefaultSkillBase(other), INpcProjectileSkill(), Projectile(other.Projectile), StunEffect(other.StunEffect) {}

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    // Each line in flight brings the units it already passed, so two lines of one caster hit apart.
    bool CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
