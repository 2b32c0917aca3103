#pragma once

namespace Corvane::Gameplay::Unit {

class IEntity;

// A data component of a unit, stored in its entity under its numeric component id.
class IEntityComponent {
public:
    virtual ~IEntityComponent() = default;
    virtual IEntity* Entity() const = 0;
    virtual void SetEntity(IEntity* entity) = 0;
    virtual int UniqueComponentTypeId() const = 0;
};

}  // namespace Corvane::Gameplay::Unit
