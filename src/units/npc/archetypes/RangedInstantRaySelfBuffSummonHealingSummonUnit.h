#pragma once

#include <vector>

#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/SummonEntityComponent.h"
#include "units/npc/skills/SummonHealingEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// An instant-ray unit with both summons that buffs itself: its rays, its summons, its healing
// summons, then the buff, although the buff is declared before the summons.
class RangedInstantRaySelfBuffSummonHealingSummonUnit final : public RangedInstantRayUnit {
public:
    SelfBuffAttackComponent Buff;
    std::vector<SummonEntityComponent> Summons;
    std::vector<SummonHealingEntityComponent> HealingSummon;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedInstantRayUnit::AddSkills(skills);
        for (auto& summon : Summons) skills.push_back(&summon);
        for (auto& summon : HealingSummon) skills.push_back(&summon);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
