/*
 * Declares a target condition that can also fail through a unit's death; the spawn and death
 * handlers lead into the same Complete as the area trigger, so whichever comes first decides.
 */
#pragma once

#include <string>

#include "level/flow/conditions/GoToTargetPositionCondition.h"
#include "level/flow/conditions/WatchedUnitHandlers.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// As GoToTargetPositionCondition, and fails when the first unit of the spawn point named
// SpawnPointName dies before anything reached the target.
class GoToTargetPositionAndStayAlive : public GoToTargetPositionCondition {
public:
    std::string SpawnPointName;

    GoToTargetPositionAndStayAlive();
    // Takes over the base and SpawnPointName but no spawn point or watched unit, which Register
    // sets up.
    GoToTargetPositionAndStayAlive(const GoToTargetPositionAndStayAlive& other);

    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "GoToTargetPositionAndStayAlive"; }
    void ReadFields(LevelConditionFields& fields) override {
        // The base fields are read too, or the target area would have no name.
        GoToTargetPositionCondition::ReadFields(fields);
        fields.String("SpawnPointName", SpawnPointName);
    }

    virtual void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity);
    virtual void OnUnitDeath(Unit::Components::IUnitComponent* unit);

private:
    // Kept so that Unregister can take the spawn handler off; empty when the name matched nothing.
    Platform::ObjectRef<SpawnPoint> _spawnPoint;
    WatchedUnitHandlers _unit;
};

}  // namespace Corvane::Gameplay::Level
