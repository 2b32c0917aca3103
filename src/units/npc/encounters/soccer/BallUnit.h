#pragma once

#include <string>

#include "core/pools/scene/IBakeable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/rules/BasicUnitComponents.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The ball of a soccer level: a unit that walks about on its own skills, shies away from the player's
// boss, and flies along arcs when the boss kicks it. The ball controller holds it.
class BallUnit final : public Entity, public Pool::Scene::IBakeable {
public:
    // The unit kind the kick and the goals recognise.
    static constexpr int UnitSpecificBall = 150;

    BasicUnitComponents BasicComponents;
    std::string RollingBallAnimName;
    int MaxBallJumps = 0;
    Platform::ObjectRef<Platform::GameObject> SpawnGfx;
    Platform::ObjectRef<Platform::GameObject> ImpactGfx;
    Platform::ObjectRef<Platform::GameObject> ImpactKickGfx;
    Platform::ObjectRef<Platform::GameObject> GoalBossGfx;
    Platform::ObjectRef<Platform::GameObject> GoalPlayersGfx;
    Platform::ObjectRef<Platform::GameObject> VanishGfx;

    BallUnit() = default;
    BallUnit(const BallUnit& other);
    BallUnit& operator=(const BallUnit&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void Bake() override;

private:
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
