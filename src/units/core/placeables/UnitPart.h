#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Placeables {

// A component pointer of a unit, reached only while the unit is there.
template <class T>
class UnitPart {
public:
    UnitPart() = default;
    explicit UnitPart(T* part) : _part(part), _unit(part != nullptr ? dynamic_cast<Gameplay::Unit::Entity*>(part->Entity()) : nullptr) {}
    T* Get() const { return _part != nullptr && (_unit.InstanceID() == 0 || _unit.Get() != nullptr) ? _part : nullptr; }
    void Reset() { *this = UnitPart(); }

private:
    T* _part = nullptr;
    Platform::ObjectRef<Gameplay::Unit::Entity> _unit;
};

}  // namespace Corvane::Gameplay::Placeables
