#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/CastedAreaHealComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A self-buffing seeker healer with the warmed-up area heal: its seeker attacks, the ray heal, the
// buff, then the area heal.
class RangedSeekerHealerSelfBuffAreaHealUnit final : public RangedSeekerUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;
    CastedAreaHealComponent CastedHeal;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
        skills.push_back(&CastedHeal);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
