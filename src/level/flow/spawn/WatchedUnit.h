#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

// A unit that a spawn point kind or option listens to, held so that a unit destroyed meanwhile is
// never touched: an engine object is checked through a weak handle before each use.
class WatchedUnit {
public:
    WatchedUnit() = default;
    explicit WatchedUnit(Unit::IEntity* entity)
        : _entity(entity), _object(dynamic_cast<Platform::Component*>(entity)), _isObject(dynamic_cast<Platform::Component*>(entity) != nullptr) {}

    // None once the unit's object is gone.
    Unit::IEntity* Get() const {
        if (_entity == nullptr) return nullptr;
        if (_isObject && _object.Get() == nullptr) return nullptr;
        return _entity;
    }
    Unit::Components::IUnitComponent* UnitComponent() const {
        Unit::IEntity* entity = Get();
        return entity != nullptr ? Unit::EntityUtil::GetUnit(*entity) : nullptr;
    }
    bool Is(const Unit::IEntity* entity) const { return _entity != nullptr && _entity == entity; }
    void Reset() { *this = WatchedUnit(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Unit::IEntity* _entity = nullptr;
    Platform::ObjectRef<Platform::Component> _object;
    bool _isObject = false;
};

}  // namespace Corvane::Gameplay::Level
