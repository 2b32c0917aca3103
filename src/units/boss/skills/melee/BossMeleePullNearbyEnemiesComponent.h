#pragma once

#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesDefinition.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// Drags the enemies around the boss towards it while its animation plays: from the apply event on,
// every enemy that may be pulled and enters the pull range is stopped, slowed once and pulled in
// (never nearer than one unit) until the animation ends or the cast is cancelled. A unit that dies
// or goes back to its pool while it is pulled is let go.
class BossMeleePullNearbyEnemiesComponent final : public BossSkillComponentOf<BossMeleePullNearbyEnemiesDefinition>,
                                                  public GameLoop::IUpdatable {
public:
    BossMeleePullNearbyEnemiesComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleePullNearbyEnemiesComponent) {}
    BossMeleePullNearbyEnemiesComponent(const BossMeleePullNearbyEnemiesComponent& other) : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int PulledCount() const { return static_cast<int>(_pulledEntities.size()); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    struct Pulled {
        Platform::ObjectRef<Unit::Entity> Unit;
        Components::WorldEntityComponent* World = nullptr;
    };

    void ValidateCollisions();
    void Finilize();
    void Unregister();

    bool _registeredOnUpdate = false;
    float _nextTickTime = 0.0f;
    std::vector<Pulled> _pulledEntities;
    Collections::CVHash _pulledEntitiesHash;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
