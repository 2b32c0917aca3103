#pragma once

#include "units/core/entities/IEntityComponent.h"

namespace Corvane::Gameplay::Unit::Components {

// The owner link every data component keeps; ComponentId is its numeric id and Interface the
// component contract it implements. A copy (a cloned unit's settings) starts without an owner: its
// entity's set-up adds it.
template <int ComponentId, class Interface = IEntityComponent>
class EntityComponentBase : public Interface {
public:
    EntityComponentBase() = default;
    EntityComponentBase(const EntityComponentBase&) : Interface() {}
    EntityComponentBase& operator=(const EntityComponentBase&) { return *this; }

    IEntity* Entity() const override { return _entity; }
    void SetEntity(IEntity* entity) override { _entity = entity; }
    int UniqueComponentTypeId() const override { return ComponentId; }

private:
    IEntity* _entity = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Components
