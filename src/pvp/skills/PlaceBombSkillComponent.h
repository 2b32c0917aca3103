#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/placeables/IBombExplosionCallback.h"

namespace Corvane::Gameplay::Placeables {
class Bomb;
}

namespace Corvane::Multiplayer {

// A bomb put down in front of the caster at each apply event of its cast: it arms, waits for an enemy
// (or its own life) and explodes with the damage the caster's attack gave it when it was placed.
// Nothing limits how many of them lie on the ground at once.
//
// Lifetime contract: the bombs hold the skill through the callback's lifetime, which the skill's end
// expires; a bomb still on the ground then goes off without damage and takes itself back to its pool.
class PlaceBombSkillComponent final : public DefaultSkillBase, public Gameplay::Placeables::IBombExplosionCallback {
public:
    static constexpr int KindId = 15010;

    Platform::ObjectRef<Platform::GameObject> BombToPlace;
    float DistanceToPlace = 1.0f;
    float BombWarmupTime = 1.0f;
    bool HasMaximumBombLimit = false;
    int MaxSimultaneousBombs = 3;
    float TimeBeforeExplode = 0.0f;

    PlaceBombSkillComponent() = default;
    PlaceBombSkillComponent(const PlaceBombSkillComponent& other)
        : DefaultSkillBase(other), IBombExplosionCallback(), BombToPlace(other.BombToPlace), DistanceToPlace(other.DistanceToPlace),
          BombWarmupTime(other.BombWarmupTime), HasMaximumBombLimit(other.HasMaximumBombLimit), MaxSimultaneousBombs(other.MaxSimultaneousBombs),
          TimeBeforeExplode(other.TimeBeforeExplode) {}
    ~PlaceBombSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;
    void OnExplode(Gameplay::Placeables::Bomb& bomb) override;

    // The bombs of this skill still on the ground.
    int BombsOnTheGround() const { return static_cast<int>(_bombInstances.size()); }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    std::vector<Gameplay::Placeables::Bomb*> _bombInstances;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
