#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/TickableSkillBase.h"

namespace Corvane::Multiplayer {

// A channel of explosions at random points around the caster, one per tick, each damaging the enemies
// near its point.
class ExplosionAroundSkillComponent : public TickableSkillBase {
public:
    static constexpr int KindId = 14100;
    static constexpr int ExplosionsBaked = 4;

    Platform::ObjectRef<Platform::GameObject> ExplosionEffect;
    float RangeToSpawnExplosion = 0.0f;

    ExplosionAroundSkillComponent() = default;
    ExplosionAroundSkillComponent(const ExplosionAroundSkillComponent& other)
        : TickableSkillBase(other), ExplosionEffect(other.ExplosionEffect), RangeToSpawnExplosion(other.RangeToSpawnExplosion) {}

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void ApplyTick() override;

private:
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
