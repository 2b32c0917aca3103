#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedRayChainHealComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A self-buffing seeker healer whose heal also jumps: its seeker attacks, the ray heal, the buff,
// then the chain heal.
class RangedSeekerHealerSelfBuffChainHealUnit final : public RangedSeekerUnit {
public:
    RangedRayHealComponent Heal;
    SelfBuffAttackComponent Buff;
    RangedRayChainHealComponent ChainHeal;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Heal);
        skills.push_back(&Buff);
        skills.push_back(&ChainHeal);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
