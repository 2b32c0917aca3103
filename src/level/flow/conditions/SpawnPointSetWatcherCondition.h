#pragma once

#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/WatchedUnitHandlers.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// The shared rules of the watchers of several spawn points (a group under one object, or a list of
// names): an ordinary point counts one watched unit from registration on, a conditional point each
// unit it spawns, and every death of a watched unit counts one. The subclass says which points.
class SpawnPointSetWatcherCondition : public LevelCondition {
public:
    SpawnPointSetWatcherCondition();
    SpawnPointSetWatcherCondition(const SpawnPointSetWatcherCondition& other);

    void Register() override;
    void Unregister() override;

    virtual void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity);
    virtual void OnDeath(Unit::Components::IUnitComponent* unit);

    bool HasSpawned() const { return _watchedUnits > 0 || _deadWatchedUnits > 0; }
    int WatchedUnits() const { return _watchedUnits; }
    int DeadUnits() const { return _deadWatchedUnits; }
    int AliveUnits() const { return _watchedUnits > _deadWatchedUnits ? _watchedUnits - _deadWatchedUnits : _deadWatchedUnits - _watchedUnits; }

protected:
    virtual std::vector<SpawnPoint*> CollectSpawnPoints() = 0;
    virtual void AfterRegister() {}
    virtual void OnWatchedDeath() {}

    int _watchedUnits = 0;
    int _deadWatchedUnits = 0;

private:
    void Bind();

    struct Watched {
        Platform::ObjectRef<SpawnPoint> Point;
        bool Conditional;
    };
    std::vector<Watched> _spawnPoint;
    WatchedUnitHandlers _units;
    bool _listening = false;
};

// The rules of the "must die" watchers: they succeed when every watched unit has died.
template <class Base>
class SpawnPointSetMustDie : public Base {
protected:
    void AfterRegister() override { Validate(); }
    void OnWatchedDeath() override {
        this->CallOnStateChange(true);
        Validate();
    }

private:
    void Validate() {
        if (this->_watchedUnits == this->_deadWatchedUnits) {
            this->Complete(true);
        } else {
            this->CallOnStateChange(false);
        }
    }
};

}  // namespace Corvane::Gameplay::Level
