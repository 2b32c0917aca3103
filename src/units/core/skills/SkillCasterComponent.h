#pragma once

#include <cstdint>
#include <vector>

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillCasterState.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillList.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {

// The skills of a unit that is not a boss: the castable skills, its basic attacks, one priority per
// skill at the same index, the skill being cast and the one cast last. SkillUtil fills and keeps it.
class SkillCasterComponent final : public EntityComponentBase<EntityComponentIds::SkillCasterComponent, SkillCasterState> {
public:
    Unit::Skills::IUnitSkillComponent* CurrentSkill = nullptr;
    Unit::Skills::IUnitSkillComponent* LastSkill = nullptr;
    Unit::Skills::SkillList Skills;
    std::vector<Unit::Skills::IUnitSkillComponent*> BasicAttacks;
    std::vector<Unit::Skills::SkillPriority> Priorities;
    // Per skill at the same index, kept by SkillUtil with the lists: whether the battle's countdown
    // visits it (it may be cooling, or it does not report its cooldown's start; most skills sit ready
    // most frames), and the float it keeps its cooldown in (IUnitSkillComponent::CooldownCell).
    std::vector<std::uint8_t> Cooling;
    std::vector<float*> CooldownCells;

    SkillCasterComponent() = default;
    // The lists belong to the unit the caster was set up for; a copy starts empty, with room for a
    // unit's skills made with it (a pooled copy at the level's set-up, not at its first wake). Only the
    // battle's countdown reads Cooling and CooldownCells, so a level's copies make no room for them
    // (ReserveCooldownLists does, for a battle unit's copy).
    SkillCasterComponent(const SkillCasterComponent&) : EntityComponentBase() {
        Skills.reserve(CopyRoom);
        BasicAttacks.reserve(2);
        Priorities.reserve(CopyRoom);
    }
    void ReserveCooldownLists() {
        Cooling.reserve(CopyRoom);
        CooldownCells.reserve(CopyRoom);
    }
    static constexpr std::size_t CopyRoom = 6;
    SkillCasterComponent& operator=(const SkillCasterComponent&) { return *this; }
};

}  // namespace Corvane::Gameplay::Unit::Components
