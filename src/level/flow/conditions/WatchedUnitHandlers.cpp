/*
 * Pairs each watched unit with the handlers put on it, so that every registration can be undone.
 * Add lists a unit and registers on it; Remove and Clear drop the entry first and then let Detach
 * unregister. Units are matched by component address, while Detach reaches them through the weak
 * entity reference.
 */
#include "level/flow/conditions/WatchedUnitHandlers.h"

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Gameplay::Level {

namespace {
Unit::Components::AliveEntityComponent* AliveOf(Unit::IEntity& entity) {
    return entity.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
}
}  // namespace

std::size_t WatchedUnitHandlers::RoomForTheLevel() {
    const int limit = Unit::UnitRegister::EnemiesCountLimit();
    // Compared as int before the cast, so a negative limit also gives 8; a limit of 40 gives 40.
    return limit > 8 ? static_cast<std::size_t>(limit) : 8u;
}

bool WatchedUnitHandlers::Add(Unit::IEntity& entity) {
    Unit::Components::IUnitComponent* unit = Unit::EntityUtil::GetUnit(entity);
    if (unit == nullptr || Contains(unit)) return false;
    _entries.push_back(Entry{WatchedUnit(&entity), unit});
    if (_death) unit->GetOnLateDeathCallback().Register(_death);
    if (_health) {
        // A unit without an alive component stays listed, watched for its death only.
        if (auto* alive = AliveOf(entity)) alive->OnHealthChange.Register(_health);
    }
    return true;
}

bool WatchedUnitHandlers::Contains(const Unit::Components::IUnitComponent* unit) const {
    for (const auto& e : _entries) {
        if (e.Component == unit) return true;
    }
    return false;
}

void WatchedUnitHandlers::Detach(const Entry& entry) const {
    Unit::IEntity* entity = entry.Unit.Get();
    if (entity == nullptr) return;
    // Looked up afresh from the living entity, as the stored Component pointer serves only for
    // comparison.
    Unit::Components::IUnitComponent* unit = Unit::EntityUtil::GetUnit(*entity);
    if (unit == nullptr) return;
    if (_death) unit->GetOnLateDeathCallback().Unregister(_death);
    if (_health) {
        if (auto* alive = AliveOf(*entity)) alive->OnHealthChange.Unregister(_health);
    }
}

bool WatchedUnitHandlers::Remove(const Unit::Components::IUnitComponent* unit) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].Component != unit) continue;
        // Copied because the erase invalidates references into the vector, and Detach still needs
        // the entry.
        const Entry entry = _entries[i];
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        Detach(entry);
        return true;
    }
    return false;
}

void WatchedUnitHandlers::Clear() {
    while (!_entries.empty()) {
        const Entry entry = _entries.back();
        _entries.pop_back();
        Detach(entry);
    }
}

}  // namespace Corvane::Gameplay::Level
