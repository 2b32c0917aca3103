#pragma once

#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/skills/RangedSeekerMultipleAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A seeker unit that also shoots volleys: its seeker attacks, then the volley.
class RangedSeekerMultipleUnit final : public RangedSeekerUnit {
public:
    RangedSeekerMultipleAttackComponent Multiple;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedSeekerUnit::AddSkills(skills);
        skills.push_back(&Multiple);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
