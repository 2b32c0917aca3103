#pragma once

#include <vector>

#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/RangedRayDrainAttackComponent.h"
#include "units/npc/skills/RangedSeekerAttackComponent.h"
#include "units/npc/skills/SummonEntityComponent.h"
#include "units/npc/skills/WarmupAoEInstantDamageComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// The necromancer: its seeker attacks, the warmed-up line shot, the summon, the warmed-up circle and
// the drain, in that order of its skill list (which is not the order of its fields).
class NecromancerBoss final : public NpcUnit {
public:
    std::vector<RangedSeekerAttackComponent> SeekerAttack;
    WarmupAoEInstantDamageComponent WarmupInstantDamage;
    SummonEntityComponent SummonEntity;
    RangedCastedLineAttackComponent WarmupLineProjectile;
    RangedRayDrainAttackComponent Drain;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        for (auto& attack : SeekerAttack) skills.push_back(&attack);
        skills.push_back(&WarmupLineProjectile);
        skills.push_back(&SummonEntity);
        skills.push_back(&WarmupInstantDamage);
        skills.push_back(&Drain);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
