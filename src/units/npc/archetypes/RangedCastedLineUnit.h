#pragma once

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A unit whose only skill is the warmed-up line shot.
class RangedCastedLineUnit final : public NpcUnit {
public:
    RangedCastedLineAttackComponent CastedLine;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        skills.push_back(&CastedLine);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
