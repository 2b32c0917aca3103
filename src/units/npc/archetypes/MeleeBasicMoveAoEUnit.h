#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// Despite its name, a melee unit whose second skill is a self buff: its melee attacks, then the buff.
class MeleeBasicMoveAoEUnit final : public MeleeBasicUnit {
public:
    SelfBuffAttackComponent Buff;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
