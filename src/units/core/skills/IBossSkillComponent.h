#pragma once

#include <cstdint>

#include "units/core/skills/IBossSkillDefinition.h"
#include "units/core/skills/ISkillComponent.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {
class BossSkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

// A skill of a boss.
class IBossSkillComponent : public ISkillComponent {
public:
    virtual IBossSkillDefinition* GetDefinition() = 0;
    virtual SkillPriority CalculatePriority(Components::BossSkillCasterComponent& caster) = 0;
    // BossSkillCancelationType bits.
    virtual std::int32_t GetCurrentCancelationType() const = 0;
    // Preloads the skill's animations and effects.
    virtual void Bake() {}
};

}  // namespace Corvane::Gameplay::Unit::Skills
