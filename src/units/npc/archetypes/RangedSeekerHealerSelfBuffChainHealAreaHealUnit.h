#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/CastedAreaHealComponent.h"
#include "units/npc/skills/RangedRayChainHealComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// The same with the warmed-up area heal last: its seeker attacks, the ray heal, the buff, the chain
// heal, then the area heal.
class RangedSeekerHealerSelfBuffChainHealAreaHealUnit final : public RangedSeekerUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;
    RangedRayChainHealComponent ChainHeal;
    CastedAreaHealComponent CastedHeal;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
        skills.push_back(&ChainHeal);
        skills.push_back(&CastedHeal);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
