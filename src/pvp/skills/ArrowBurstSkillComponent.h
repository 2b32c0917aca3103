#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/TickableSkillBase.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// The arrow volley: a channel whose every tick launches one seeker at the unit that was the target
// when the cast started, whatever the caster's target becomes meanwhile; only that unit can be hit.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so arrows still in
// flight end without calling it; the target is remembered by id and its point weakly.
class ArrowBurstSkillComponent final : public TickableSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 15020;
    static constexpr int OnHitGfxBaked = 4;

    Platform::ObjectRef<Platform::GameObject> Seeker;
    Platform::ObjectRef<Platform::GameObject> OnHitGfx;

    ArrowBurstSkillComponent() = default;
    ArrowBurstSkillComponent(const ArrowBurstSkillComponent& other)
        : TickableSkillBase(other), INpcProjectileSkill(), Seeker(other.Seeker), OnHitGfx(other.OnHitGfx) {}

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void ApplyTick() override;

private:
    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    int _currentTarget = 0;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
