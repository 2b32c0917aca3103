#pragma once

#include <string>
#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/WatchedUnitHandlers.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Watches the units of the spawn point named SpawnPointName: their health and their deaths. An
// ordinary point counts as one watched unit from registration on; a conditional point counts each
// unit it spawns. Subclasses turn the counts into a result.
class SpawnPointWatcherCondition : public LevelCondition {
public:
    std::string SpawnPointName;
    std::vector<Unit::IEntity*> AliveWatchedUnits;

    SpawnPointWatcherCondition();
    SpawnPointWatcherCondition(const SpawnPointWatcherCondition& other);

    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "SpawnPointWatcherCondition"; }
    void ReadFields(LevelConditionFields& fields) override { fields.String("SpawnPointName", SpawnPointName); }

    virtual void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity);
    virtual void OnNpcHealthChange(Unit::Components::AliveEntityComponent* alive);
    virtual void OnNpcDeath(Unit::Components::IUnitComponent* unit);

    bool HasSpawned() const { return _watchedUnits > 0 || _deadWatchedUnits > 0; }
    int WatchedUnits() const { return _watchedUnits; }
    int DeadUnits() const { return _deadWatchedUnits; }

protected:
    // Run at the end of registration and after the base step of each watched death.
    virtual void AfterRegister() {}
    virtual void OnWatchedDeath() {}

    int _watchedUnits = 0;
    int _deadWatchedUnits = 0;

private:
    void Bind();
    bool IsConditional() const;

    Platform::ObjectRef<SpawnPoint> _spawnPoint;
    WatchedUnitHandlers _units;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Level
