#pragma once

#include "core/collections/Callback.h"
#include "units/core/entities/IEntityComponent.h"

namespace Corvane::Gameplay::Unit::Skills {
class ISkillComponent;
}

namespace Corvane::Gameplay::Unit::Components {

class ISkillCasterComponent;
using CastEvent = Callback<ISkillCasterComponent*, Skills::ISkillComponent*>;

// What both caster kinds offer: the cast events and the casting flag.
class ISkillCasterComponent : public IEntityComponent {
public:
    virtual CastEvent& OnCastSkill() = 0;
    virtual CastEvent& OnCastActiveSkill() = 0;
    virtual bool IsCasting() const = 0;
    virtual void SetIsCasting(bool casting) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Components
