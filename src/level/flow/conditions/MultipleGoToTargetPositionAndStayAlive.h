#pragma once

#include <string>
#include <vector>

#include "level/flow/conditions/MultipleGoToTargetPositionCondition.h"
#include "level/flow/conditions/WatchedUnitHandlers.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Escorted units, one from each spawn point named in SpawnPointNames, must reach the target area;
// each one that arrives leaves the level (it does not count as a death), and at most
// (names - NumberOfUnitsToReachPosition) of them may die.
class MultipleGoToTargetPositionAndStayAlive : public MultipleGoToTargetPositionCondition {
public:
    // Where a unit that leaves the level is put.
    static constexpr float AwayCoordinate = 9999.0f;
    std::vector<std::string> SpawnPointNames;

    MultipleGoToTargetPositionAndStayAlive();
    MultipleGoToTargetPositionAndStayAlive(const MultipleGoToTargetPositionAndStayAlive& other);

    void Register() override;
    void Unregister() override;
    void Complete(bool succeed) override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "MultipleGoToTargetPositionAndStayAlive"; }
    void ReadFields(LevelConditionFields& fields) override {
        MultipleGoToTargetPositionCondition::ReadFields(fields);
        fields.StringList("SpawnPointNames", SpawnPointNames);
    }

    void OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity) override;
    virtual void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity);
    virtual void OnDeath(Unit::Components::IUnitComponent* unit);

    int UnitsThatDied() const { return _unitsThatDied; }

private:
    // Takes the unit out of play without counting a death.
    void Despawn(Unit::IEntity& entity);
    static void Kill(Unit::IEntity& entity);

    std::vector<Platform::ObjectRef<SpawnPoint>> _spawnPoints;
    WatchedUnitHandlers _units;
    int _unitsThatDied = 0;
};

}  // namespace Corvane::Gameplay::Level
