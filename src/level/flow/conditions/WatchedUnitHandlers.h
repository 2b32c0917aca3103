#pragma once

#include <cstddef>
#include <vector>

#include "core/collections/Action.h"
#include "level/flow/spawn/WatchedUnit.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Level {

// The units a condition listens to, with the handlers it put on each: the late-death handler and,
// when bound, the health-change handler. Every registration is remembered, so that the condition can
// take each handler off its own unit (never off another, never twice) when the unit dies, and off
// every unit still listed when it stops listening; a unit destroyed meanwhile is skipped.
class WatchedUnitHandlers {
public:
    using DeathHandler = Callbacks::Action<Unit::Components::IUnitComponent*>;
    using HealthHandler = Callbacks::Action<Unit::Components::AliveEntityComponent*>;

    // Made with its condition, as the level is set up (a child's ahead of its spawn), while its units
    // come in the fight: room for as many as the level holds alive at once.
    WatchedUnitHandlers() { _entries.reserve(RoomForTheLevel()); }
    // The entries are bookkeeping of registrations on live units: a copy (a cloned condition) starts empty.
    WatchedUnitHandlers(const WatchedUnitHandlers& other) : _death(other._death), _health(other._health) {
        _entries.reserve(RoomForTheLevel());
    }
    // The enemy limit of the level, and never less than 8.
    static std::size_t RoomForTheLevel();
    WatchedUnitHandlers& operator=(const WatchedUnitHandlers&) = delete;

    void Bind(DeathHandler death, HealthHandler health = HealthHandler()) {
        _death = death;
        _health = health;
    }

    // Registers the handlers on the unit once; false when it is already listed or has no unit component.
    bool Add(Unit::IEntity& entity);
    // Takes the handlers off the unit and forgets it; false when it was not listed.
    bool Remove(const Unit::Components::IUnitComponent* unit);
    bool Contains(const Unit::Components::IUnitComponent* unit) const;
    // Takes the handlers off every unit still listed and forgets them all.
    void Clear();

    std::size_t Count() const { return _entries.size(); }
    // The living entity of the index-th unit (none when its object is gone).
    Unit::IEntity* EntityAt(std::size_t index) const { return _entries[index].Unit.Get(); }

private:
    struct Entry {
        WatchedUnit Unit;
        const Unit::Components::IUnitComponent* Component;
    };
    void Detach(const Entry& entry) const;

    DeathHandler _death;
    HealthHandler _health;
    std::vector<Entry> _entries;
};

}  // namespace Corvane::Gameplay::Level
