#pragma once

#include <vector>

#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/SummonEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// An instant-ray summoner that buffs itself: its rays, its summons (in array order), then the buff,
// although the buff is declared before the summons.
class RangedInstantRaySelfBuffSummonUnit final : public RangedInstantRayUnit {
public:
    SelfBuffAttackComponent Buff;
    std::vector<SummonEntityComponent> Summons;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedInstantRayUnit::AddSkills(skills);
        for (auto& summon : Summons) skills.push_back(&summon);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
