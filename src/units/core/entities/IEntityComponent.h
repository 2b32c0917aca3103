#pragma once

namespace Corvane::Gameplay::Unit {

class IEntity;
namespace Skills {
class IUnitSkillComponent;
}

// A data component of a unit, stored in its entity under its numeric component id.
class IEntityComponent {
public:
    virtual ~IEntityComponent() = default;
    virtual IEntity* Entity() const = 0;
    virtual void SetEntity(IEntity* entity) = 0;
    virtual int UniqueComponentTypeId() const = 0;
    // The component as a unit skill, or none. The skill caster's set-up asks every component of a
    // unit, and a unit may join mid-fight: one virtual call where a cross cast searches the classes.
    virtual Skills::IUnitSkillComponent* AsUnitSkill() { return nullptr; }
};

}  // namespace Corvane::Gameplay::Unit
