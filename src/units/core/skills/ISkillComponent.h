#pragma once

#include "units/core/entities/IEntityComponent.h"

namespace Corvane::Gameplay::Unit::Skills {

// A skill a unit carries as one of its components.
class ISkillComponent : public IEntityComponent {
public:
    // The skill found the components it needs.
    virtual bool Setup() = 0;
    virtual void Release() = 0;
    virtual bool IsAvailable() = 0;
    virtual float CurrentCooldown() const = 0;
    virtual void SetCurrentCooldown(float seconds) = 0;
    virtual void Cast() = 0;
    virtual void CancelCast() = 0;
};

}  // namespace Corvane::Gameplay::Unit::Skills
