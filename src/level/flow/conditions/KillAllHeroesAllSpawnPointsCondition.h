#pragma once

#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/WatchedUnitHandlers.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Succeeds when every enemy spawn point of the level has lost its unit and every unit of its
// conditional points has died. An ordinary point counts as one unit to kill however many it spawns;
// every death of a unit it listens to counts one. Points of allies and of the ball are left out.
class KillAllHeroesAllSpawnPointsCondition : public LevelCondition {
public:
    KillAllHeroesAllSpawnPointsCondition();
    KillAllHeroesAllSpawnPointsCondition(const KillAllHeroesAllSpawnPointsCondition& other);

    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "KillAllHeroesAllSpawnPointsCondition"; }

    virtual void OnUnitDeath(Unit::Components::IUnitComponent* unitComponent);
    virtual void OnConditionalUnitDeath(Unit::Components::IUnitComponent* unitComponent);
    virtual void ValidateCompletion();

    int TotalUnitsToSpawn() const { return _totalUnitsToSpawn; }
    int KilledUnits() const { return _killedUnits; }

private:
    void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnConditionalUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void BindHandlers();

    std::vector<Platform::ObjectRef<SpawnPoint>> _spawnPoints;
    int _totalUnitsToSpawn = 0;
    int _killedUnits = 0;
    int _conditionalUnitsKilled = 0;
    int _conditionalUnitsSpawned = 0;
    WatchedUnitHandlers _units;
    WatchedUnitHandlers _conditionalUnits;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Level
