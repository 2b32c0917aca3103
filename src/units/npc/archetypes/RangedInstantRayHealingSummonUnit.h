#pragma once

#include <vector>

#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/skills/SummonHealingEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// An instant-ray unit that calls up healing totems: its rays, then its healing summons (in array order).
class RangedInstantRayHealingSummonUnit final : public RangedInstantRayUnit {
public:
    std::vector<SummonHealingEntityComponent> HealingSummon;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedInstantRayUnit::AddSkills(skills);
        for (auto& summon : HealingSummon) skills.push_back(&summon);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
