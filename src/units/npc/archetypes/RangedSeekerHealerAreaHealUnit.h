#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/CastedAreaHealComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker healer with the warmed-up area heal: its seeker attacks, the ray heal, then the area heal.
class RangedSeekerHealerAreaHealUnit final : public RangedSeekerUnit {
public:
    RangedRayHealComponent Heal;
    CastedAreaHealComponent CastedHeal;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&CastedHeal);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
