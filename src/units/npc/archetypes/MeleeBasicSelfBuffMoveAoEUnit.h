#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/MoveChannelAoEAroundAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/TauntSkillComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee unit with a self buff, a walk-and-channel and a taunt: its melee attacks, the buff, the
// walk-and-channel, then the taunt. The unit was authored to hold the last two; a unit that held them
// without casting them would be a taunter that never taunts, so both are in its list (and so baked
// with it).
class MeleeBasicSelfBuffMoveAoEUnit final : public MeleeBasicUnit {
public:
    SelfBuffAttackComponent Buff;
    MoveChannelAoEAroundAttackComponent MoveAoe;
    TauntSkillComponent Taunt;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Buff);
        skills.push_back(&MoveAoe);
        skills.push_back(&Taunt);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
