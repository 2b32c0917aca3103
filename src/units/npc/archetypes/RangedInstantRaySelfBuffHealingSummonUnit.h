#pragma once

#include <vector>

#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/SummonHealingEntityComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// The same that buffs itself: its rays, its healing summons, then the buff, although the buff is
// declared before the summons.
class RangedInstantRaySelfBuffHealingSummonUnit final : public RangedInstantRayUnit {
public:
    SelfBuffAttackComponent Buff;
    std::vector<SummonHealingEntityComponent> HealingSummon;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        RangedInstantRayUnit::AddSkills(skills);
        for (auto& summon : HealingSummon) skills.push_back(&summon);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
